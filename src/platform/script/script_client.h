#pragma once

#include "base/signal.h"
#include "platform/script/script_file_loader.h"
#include "platform/script/script_looper.h"

namespace parlour {

/// Owns a script state and takes it through a fixed start sequence, whose steps a subclass may replace. As it stands it
/// starts when it wakes, shows the scripts every class of the catalogue, and runs `mainModule`.
class ScriptClient : public ScriptComponent {
  PARLOUR_CLASS(ScriptClient, ScriptComponent, "Binding.Client");

  /// The client that started last, until it shuts down.
  static ScriptClient* Instance();
  /// Empty before the start and after the shutdown.
  const Ref<ScriptState>& State() const { return _state; }

  /// Shuts the scripts down, once; it comes at quit and when the component is destroyed. The component itself stays:
  /// that is EngineObject::Destroy.
  virtual void Destroy();

  std::string searchFolder;
  std::string mainModule = "main";

 protected:
  /// The start sequence: GetLoader, the state with its search folder, OpenLibs, Bind, LoadScriptFiles, and from then on
  /// the scene loads. A state that is running is shut down first.
  void StartScripts();

  virtual ScriptFileLoader& GetLoader() { return ScriptFileLoader::Instance(); }
  virtual void LoadScriptFiles() { OnLoadFinished(); }
  /// Opens "pb", "struct" and "lpeg".
  virtual void OpenLibs();
  /// Calls the global "Main", if the scripts have one.
  virtual void CallMain();
  virtual void StartMain();
  /// Registers the classes. The script routines are added after it.
  virtual void Bind();
  /// Starts the state, adds the looper and runs StartMain.
  virtual void OnLoadFinished();

  /// Warns when the scripts have no such function.
  Ref<Function> TakeFunction(std::string_view path);

  void Wake() override { StartScripts(); }
  void OnQuit() override { Destroy(); }
  void OnDestroy() override { Destroy(); }

  /// Called with the scene's index after every scene load.
  Ref<Function> _levelLoaded;

 private:
  Ref<ScriptState> _state;
  Ref<ScriptLooper> _looper;
  Connection _sceneLoads;
};

}  // namespace parlour
