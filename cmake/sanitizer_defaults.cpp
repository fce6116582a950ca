// Built into every program of a sanitized build, so that each one reads the same defaults. What is listed here is the
// system libraries' own doing, which the sanitizers cannot see into.

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps memory for the life of the process, which would look leaked once SDL had unloaded it.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) { return 0; }
// SDL leaves a block of the desktop message bus behind when it has had a real window. The browser keeps its pointers
// in a heap of its own, where the sanitizer does not look.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libWPE\nleak:libglib-2.0.so\n"; }
#endif

#ifdef __SANITIZE_THREAD__
// Mesa's and the browser's threads synchronise in ways that the sanitizer cannot see, and so do fontconfig's caches
// and the C library's time zone, which it guards with a lock of its own.
extern "C" const char* __tsan_default_suppressions() {
  return "race:_dri.so\nmutex:_dri.so\ndeadlock:_dri.so\n"
         "race:libWPE\nmutex:libWPE\ndeadlock:libWPE\nrace:libglib-2.0.so\nrace:libgio-2.0.so\nrace:libgobject-2.0.so\n"
         "race:libfontconfig.so\nrace:tzset_internal\n";
}
#endif
