/*
 * Passes arbitrary bytes through the client's readers, and where a reader accepts them, often
 * carries the result a step further, by writing it back, running it or measuring it. A table pairs
 * each reader with a name, and callers go through Feed, which takes a thrown standard exception as
 * a refusal and then collects garbage. The readers that run Lua share one script state, set up on
 * first use and kept until exit.
 */
#include "hostile/targets/fuzz_targets.h"

#include <nlohmann/json.hpp>

#include "client/game/map_file.h"
#include "client/host/core/server_list_manager.h"
#include "client/host/startup/lua_binder.h"
#include "client/host/startup/start_config.h"
#include "client/resources/version_list.h"
#include "client/services/wav_utility.h"
#include "client/ui/text/emoji_util.h"
#include "client/util/binary_value.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/template_reader.h"
#include "platform/gui/text/text_generator.h"
#include "platform/scene/world.h"
#include "platform/script/script_file_loader.h"
#include "platform/script/script_state.h"

namespace parlour {
namespace {

// Used around a single step, it lets the steps after it run although that one threw. Anything not
// derived from std::exception passes through.
void Try(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception&) {
    // Refusing an input is a sound answer.
  }
}

/// A Lua function of `bytes`, with the given body, in a state that has the registry.
Ref<Function> Script(std::string_view body) {
  // Closed at exit, so that what the script's heap holds on to is released.
  static const struct Holder {
    Holder() {
      for (const auto module : {NativeModule::Pb, NativeModule::Struct}) state->OpenModule(module);
      LuaBinder::Bind(*state);
    }
    // Each caller's static function is complete only after this holder is, so at exit it is
    // destroyed first, while the state is still open.
    ~Holder() {
      state->Close();
      Object::Collect();
    }
    const Ref<ScriptState> state = New<ScriptState>(ScriptFileLoader::Instance());
  } holder;
  // The body goes in as an argument, so the braces of its Lua tables are not read as format
  // fields.
  return Unbox<Ref<Function>>(holder.state->RunText(fmt::format("return function(bytes) {} end", body)));
}

void ReadVersionLists(std::string_view bytes) {
  VersionList remote, local;
  ReadVersionList(bytes, remote);
  // One input yields two differing lists: of 9 bytes, the local one gets the last 5. Empty input
  // gives an empty view.
  ReadLocalVersionList(bytes.substr(bytes.size() / 2), local);
  // As a run goes on: the changed records go, and each download comes back.
  const VersionDifference difference = CompareVersionLists(remote, local);
  for (const std::string& name : difference.outdated) local.Remove(name);
  for (const FileStat& record : difference.downloads) {
    record.Admits(bytes);
    local.Put(record);
  }
  WriteLocalVersionList(local);
}

void ReadDocuments(std::string_view bytes) {
  // A refusal here must not keep the start config from being read.
  Try([&] { ServerList::Read(bytes); });
  JudgeVersions(StartConfigDocument::Read(bytes).ver, "1.0.0");
}

void ReadMap(std::string_view bytes) {
  if (const auto map = ReadMapStream(bytes)) ReadMapStream(WriteMapStream(*map));
}

void ReadTaggedValue(std::string_view bytes) {
  if (const auto value = Binary::Parser::Decode(ByteView(bytes))) value->Size();
}

void ReadWav(std::string_view bytes) {
  if (const auto clip = WavUtility::ToClip(ByteView(bytes), 0, "wav")) WavUtility::FromClip(*clip);
}

void ReadBundle(std::string_view bytes) {
  const auto bundle = AssetBundle::Open(BundleArchive(std::string(bytes)));
  Try([&] { bundle->LoadAllAssets(); });
  bundle->Unload(true);
}

void ReadAndRunTemplate(std::string_view bytes) {
  SceneObject& root = SceneObject::CreateTemplate("Root");
  Try([&] {
    ReadTemplate(root, ParseJson(bytes));
    // These two would go on to the network and to files.
    for (const char* host : {"Binding.Client", "GameInit"}) {
      // Leaves only the lambda, so the cleanup below still runs.
      if (root.GetComponentInChildren(Unbox<const TypeInfo&>(Box(host)), true)) return;
    }
    root.Instantiate();
  });
  root.DestroyNow();
  World::Current().Step();
  World::Current().LoadScene("empty", [] {});
}

void ReadRichText(std::string_view bytes) {
  TextSettings settings;
  // Lengths 0, 7, 14 and so on turn it on, so the same input repeats the same layout.
  settings.bestFit = bytes.size() % 7 == 0;
  TextGenerator(bytes, settings, {0, 0, 120, 300}).CharacterAt({40, 250});
  EmojiUtil::SplitEmoji(bytes);
  EmojiUtil::getLength(std::string(bytes));
}

void ReadPb(std::string_view bytes) {
  // A decoder's error is caught by its pcall, while one from decode_tag or skip ends the walk.
  static const auto script = Script(R"(
    local position = 1
    while position <= #bytes do
      local _, kind, start = pb.decode_tag(bytes, position)
      for _, decode in ipairs { pb.decode_signed_varint, pb.decode_bytes, pb.decode_double, pb.decode_sfixed64 } do
        pcall(decode, bytes, start)
      end
      position = pb.skip(bytes, start, kind)
    end)");
  script->Call(bytes);
}

void ReadStruct(std::string_view bytes) {
  // The first line is the format and the rest the data: "i4\nabcd" gives "i4" and "abcd". Without
  // a newline the data is empty.
  static const auto script = Script(R"(
    local format, data = bytes:match "^([^\n]*)\n?(.*)$"
    pcall(struct.size, format)
    struct.pack(format, struct.unpack(format, data)))");
  script->Call(bytes);
}

constexpr FuzzTarget kTargets[] = {
    {"version_list", ReadVersionLists},
    {"documents", ReadDocuments},
    {"map", ReadMap},
    {"tagged_value", ReadTaggedValue},
    {"wav", ReadWav},
    {"bundle", ReadBundle},
    {"template", ReadAndRunTemplate},
    {"rich_text", ReadRichText},
    {"pb", ReadPb},
    {"struct", ReadStruct},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

void Feed(const FuzzTarget& target, std::string_view bytes) {
  Try([&] { target.read(bytes); });
  // Outside Try, so that a refused input is cleared up too.
  Object::Collect();
}

}  // namespace parlour
