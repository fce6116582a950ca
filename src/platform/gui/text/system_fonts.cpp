/*
 * Finds a face for a character among the installed fonts, which fontconfig lists in order of
 * preference. The listing runs once on a background thread and publishes its result through a
 * pointer; lookups wait for its future before they read that pointer. A lookup walks the list in
 * order, checks the recorded character sets, and opens a font file only when its set has the
 * character.
 */
#include "platform/gui/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <span>
#include <vector>

#include "base/error.h"
#include "base/log.h"

namespace parlour {
namespace {

// The deleter is part of the type, so it needs no constructor argument and stores no function
// pointer.
template <class T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

struct SystemFont {
  std::string path;
  int faceIndex;
  /// Null once the file has failed to open.
  Owned<FcCharSet, FcCharSetDestroy> characters;
  std::unique_ptr<Typeface> face;
};

/// The outline fonts, the best for Chinese interface text first.
std::vector<SystemFont> ListFonts() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")));
  if (!config || !wanted) return {};
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  // FcFalse keeps fonts that add no characters to those before them; they can still stand in when
  // an earlier file fails to open.
  const Owned<FcFontSet, FcFontSetDestroy> sorted(FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result));
  if (!sorted) return {};

  std::vector<SystemFont> fonts;
  for (const FcPattern* font : std::span(sorted->fonts, sorted->nfont)) {
    FcBool hasOutlines = FcFalse;
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    int faceIndex = 0;
    FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex);
    if (!hasOutlines || !path || !characters) continue;
    fonts.push_back({reinterpret_cast<const char*>(path), faceIndex});
    // The path and the set belong to the pattern, which is freed with the sorted list. The string
    // was copied above, and this takes a reference of its own to the set.
    fonts.back().characters.reset(FcCharSetCopy(characters));
  }
  return fonts;
}

/// Set by the listing, and then never freed.
std::vector<SystemFont>* listed = nullptr;

/// Waited for at exit, should it still be at work then.
const std::shared_future<void>& Listing() {
  // The last future of a std::async task blocks in its destructor until the task is done.
  static const auto listing = std::async(std::launch::async, [] { listed = new std::vector(ListFonts()); }).share();
  return listing;
}

}  // namespace

void ListSystemFontsAhead() { Listing(); }

Typeface& DefaultSystemFace() {
  Typeface* face = SystemFaceWith(U'a');
  if (!face) throw Error("the device has no font to show text with");
  return *face;
}

Typeface* SystemFaceWith(char32_t character) {
  // The wait also makes the other thread's write to the pointer visible here.
  static auto& fonts = (Listing().wait(), *listed);
  for (SystemFont& font : fonts) {
    if (!font.characters || !FcCharSetHasChar(font.characters.get(), character)) continue;
    try {
      if (!font.face) font.face = Typeface::FromFile(font.path, font.faceIndex);
      return font.face.get();
    } catch (const Error& error) {
      Log::Warning("{}: {}", font.path, error.what());
      // Without its set the font is passed over from now on, so the file is neither tried nor
      // logged again. The search goes on with the next font.
      font.characters.reset();
    }
  }
  return nullptr;
}

}  // namespace parlour
