/*
 * Parses the class notes of the Lua reference into three maps and checks the types that some
 * dotted names lead to. The constructor fills the maps in one pass, then TypeOf finds the class at
 * the start of a chain and follows its fields through FieldOf.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <sstream>

#include "base/files.h"
#include "support/test_app.h"

namespace parlour {
namespace {

/// The classes of docs/reference.lua as a language server reads them: their fields' types, their bases, and the
/// script paths that stand for them.
class Reference {
 public:
  explicit Reference(const std::string& text) {
    // Captures the first base and skips any others after a comma.
    static const std::regex classLine(R"(---@class ([^:\s]+)(?:: ([^,\s]+))?.*)");
    static const std::regex fieldLine(R"(---@field (\S+) (\S+).*)");
    static const std::regex pathLine(R"((\S+) = (\S+))");
    std::istringstream lines(text);
    std::string line, current;
    std::smatch match;
    // The order of the lines matters: fields and an empty table belong to the class line last
    // read. Lines of another form are skipped.
    while (std::getline(lines, line)) {
      if (std::regex_match(line, match, classLine)) {
        current = match[1];
        // A class without a base gets an empty text, which ends the climb in FieldOf.
        _bases[current] = match[2];
      } else if (std::regex_match(line, match, fieldLine)) {
        _fields[current][match[1]] = match[2];
      } else if (std::regex_match(line, match, pathLine)) {
        // A path set to another path takes over its class, so the other one must come earlier in
        // the text.
        _classes[match[1]] = match[2] == "{}" ? current : _classes[match[2]];
      }
    }
  }

  /// The type of the last name of a dotted chain such as `HttpClient.gameinit.downpanel`, or what stops it.
  std::string TypeOf(const std::string& chain) const {
    // Cuts names off the end until a known path is left, so the longest known start wins.
    size_t end = chain.size();
    while (end != chain.npos && !_classes.contains(chain.substr(0, end))) end = chain.rfind('.', end - 1);
    if (end == chain.npos) return "no class at the start of " + chain;
    std::string type = _classes.at(chain.substr(0, end));
    while (end < chain.size()) {
      // For the last name find gives npos, and min turns that into the end of the chain.
      const size_t next = std::min(chain.find('.', end + 1), chain.size());
      const std::string name = chain.substr(end + 1, next - end - 1);
      const std::string* field = FieldOf(type, name);
      if (!field) return type + " has no field " + name;
      // The question mark of an optional type is dropped, since the maps hold the bare name.
      type = field->ends_with('?') ? field->substr(0, field->size() - 1) : *field;
      end = next;
    }
    return type;
  }

 private:
  // Looks in the class itself before its bases, so a field declared again in a derived class wins.
  // Null means that none of them has it.
  const std::string* FieldOf(std::string type, const std::string& name) const {
    for (; !type.empty(); type = _bases.contains(type) ? _bases.at(type) : "") {
      const auto fields = _fields.find(type);
      if (fields == _fields.end()) continue;
      if (const auto found = fields->second.find(name); found != fields->second.end()) return &found->second;
    }
    return nullptr;
  }

  std::map<std::string, std::map<std::string, std::string>> _fields;
  std::map<std::string, std::string> _bases;
  // From a script path to the name of its class.
  std::map<std::string, std::string> _classes;
};

TEST(ReferenceTest, ItTypesWhatTheFirstGameReaches) {
  const Reference reference(ReadFile(SourcePath("docs/reference.lua")));
  const std::pair<const char*, const char*> cases[] = {
      {"HttpClient.gameinit.downpanel.UpdateWnd", "Engine.SceneObject"},
      {"LuaBridge.AssetBundleManager.instance.loadAssetBundleCheckInManifest", "boolean"},
      {"Engine.InputFeed.isDrained", "boolean"},
      {"GameInit.obj_block", "Engine.SceneObject"},
  };
  // TypeOf returns its failures as text, so a mismatch shows where the chain broke.
  for (const auto& [chain, type] : cases) EXPECT_EQ(reference.TypeOf(chain), type) << chain;
}

}  // namespace
}  // namespace parlour
