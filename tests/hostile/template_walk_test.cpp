#include <nlohmann/json.hpp>

#include "base/files.h"
#include "platform/assets/asset.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/gui/text/font.h"
#include "platform/media/sound_clip.h"
#include "platform/media/video/video_player.h"
#include "platform/meta/event.h"
#include "platform/meta/type_catalog.h"
#include "platform/motion/tween_system.h"
#include "platform/render/bitmap.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "support/scratch_folder.h"
#include "support/screen_test.h"

// Loads every component class from a template that gives each of its saved fields a value other than its default, and
// copies the tree. The component must hold what the template said, and its copy the same, with the references into
// the tree led to the copy's own nodes and components and those to assets shared. Neither may crash or complain.

namespace parlour {
namespace {

using namespace std::string_literals;
using testing::IsEmpty;

constexpr int kShares = 4;
/// How deep records inside records are filled.
constexpr int kRecordDepth = 4;

/// Two samples of silence.
const std::string kWave =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x04\0\0\0\0\0\0\0"s;

/// Assets that cannot be written as data assets, and the files of the bundle that yield them. A film is not read
/// until it plays.
struct AssetFile {
  const TypeInfo& type;
  std::string_view suffix;
};
const AssetFile kAssetFiles[] = {{TypeOf<Texture2D>(), ".png"},
                                 {TypeOf<Sprite>(), ".png"},
                                 {TypeOf<Font>(), ".ttf"},
                                 {TypeOf<SoundClip>(), ".wav"},
                                 {TypeOf<VideoClip>(), ".mp4"}};

/// What a class needs beyond the generated values: fields given by hand, and the components that it works with.
struct Needs {
  Json fields = Json::object();
  std::vector<std::string_view> companions;
};
const std::map<std::string_view, Needs> kNeeds{
    // With whole numbers, a value between the bounds stays as it is.
    {"Engine.UI.Slider", {Json{{"maxValue", 4}, {"value", 2}}}},
    // With three steps, a value on one.
    {"Engine.UI.Scrollbar", {Json{{"value", 0.5}}}},
    // Digits, which an integer field admits, within the limit of three characters.
    {"Engine.UI.InputField", {Json{{"text", "12"}}}},
    // The index of one of its two options.
    {"Engine.UI.Dropdown", {Json{{"value", 1}}}},
    // Each of these works with a component beside it.
    {"GameInit", {{}, {"GameConfigProject"}}},
    {"ToggleCtrl", {{}, {"Engine.UI.Toggle"}}},
    {"ToggleObjects", {{}, {"Engine.UI.Toggle"}}},
    {"UIImageAnimation", {{}, {"Engine.UI.Image"}}},
    {"UIWrapContent", {{}, {"Engine.UI.GridLayoutGroup"}}},
};

/// What classes log, as they say they do, when the generated values, or a tree without their surroundings, give them
/// nothing to work on; whichever node of the tree holds them.
const std::map<std::string_view, std::string_view> kRefusals{
    {"Binding.Client", "cannot open mainModule walked"},
    {"GameInit", "can't request redirect resouce"},
    {"GameRoot", "the UI root has no"},
    {"LoopScrollView", "lies in no scroll view with a content"},
    {"quenfold.UI.QuickGrid", "has no QuickGridContent"},
    {"Skeleton.SkeletonGraphic", "there is no animation \"startingAnimation walked\""},
};

/// The subject's node, and a node of its own for each reference, which holds a component of the class referred to.
class Sketch {
 public:
  /// Files for the bundle that hold the assets referred to.
  std::map<std::string, std::string> files;
  Json targets = Json::array();

  /// A value for a field of the type that differs from `fallback`; none when the kind cannot take one.
  std::optional<Json> Sample(const ValueType& type, const Value& fallback, std::string_view name, int depth) {
    switch (type.kind) {
      case ValueKind::Bool: return !(fallback == Value(true));
      case ValueKind::Integer: return Integer(type, fallback);
      case ValueKind::Number: return fallback == Value(0.625) ? 0.375 : 0.625;
      case ValueKind::Text:
      case ValueKind::Bytes: return fmt::format("{} walked", name);
      case ValueKind::Compound: return Parts(*type.type, fallback);
      case ValueKind::Type: return "Engine.UI.Image";
      case ValueKind::Any: return 7;
      case ValueKind::List: return Elements(type, name, depth);
      case ValueKind::Map: {
        const auto element = Sample(*type.element, {}, name, depth);
        if (!element) return std::nullopt;
        return Json{{type.key->kind == ValueKind::Integer ? "3" : "walk", *element}};
      }
      case ValueKind::Object: return Object(*type.type, depth);
    }
    return std::nullopt;
  }

  /// The components that the class works with on its object.
  static void AddCompanions(const TypeInfo& type, Json& node) {
    if (const auto needs = kNeeds.find(type.Name()); needs != kNeeds.end()) {
      for (const std::string_view companion : needs->second.companions)
        node["components"].push_back({{"type", companion}});
    }
  }

  /// A reference to a node, or to a component on one, as the template reads it.
  Json Target(const TypeInfo& wanted) {
    const std::string name = fmt::format("Target{}", targets.size());
    Json node{{"name", name}, {"transform", {{"sizeDelta", {8, 8}}}}};
    if (wanted.IsA(TypeOf<Component>()) && !wanted.IsA(TypeOf<Transform>())) {
      node["components"] = {{{"type", ConcreteOf(wanted).Name()}}};
      AddCompanions(ConcreteOf(wanted), node);
    }
    targets.push_back(std::move(node));
    return name;
  }

 private:
  static std::optional<Json> Integer(const ValueType& type, const Value& fallback) {
    if (type.type) {
      for (const Constant& constant : type.type->Own().constants) {
        if (!(fallback == Value(constant.value))) return constant.name;
      }
      return std::nullopt;
    }
    // Beyond the next narrower range, so that a field kept or copied in one shows it. A plain int mostly counts
    // things that cost time or memory, and gets a small number.
    const uint64_t half = type.max / 2 + 1;
    for (const uint64_t number : type.max == INT32_MAX ? std::array<uint64_t, 2>{3, 2} : std::array{half, half - 1}) {
      if (!(fallback == Value(number)) && number <= type.max) return number;
    }
    return std::nullopt;
  }

  static Json Parts(const TypeInfo& type, const Value& fallback) {
    // A rotation must be of unit length to be kept as it is.
    if (&type == &TypeOf<Quaternion>()) return {0, 0, 0.6, 0.8};
    const auto* given = fallback.If<Compound>();
    Json parts = Json::array();
    for (size_t i = 0; i < type.Parts().size(); ++i) {
      const float part = 0.25f + 0.125f * float(i);
      parts.push_back(given && given->parts[i] == part ? part + 0.0625f : part);
    }
    return parts;
  }

  std::optional<Json> Elements(const ValueType& type, std::string_view name, int depth) {
    Json elements = Json::array();
    for (int i = 0; i < 2; ++i) {
      const auto element = Sample(*type.element, {}, name, depth);
      if (!element) return std::nullopt;
      elements.push_back(*element);
    }
    return elements;
  }

  std::optional<Json> Object(const TypeInfo& type, int depth) {
    if (type.IsA(TypeOf<SceneObject>()) || type.IsA(TypeOf<Component>())) return Target(type);
    if (type.IsA(TypeOf<Asset>()) || &type == &TypeOf<parlour::Object>()) return AssetReference(type);
    if (&type == &TypeOf<WiredCall>()) {
      // At the root, as events mostly are.
      return Json{{"target", ""}, {"method", "SetActive"}, {"argument", true}};
    }
    if (!type.Own().create || depth == 0) return std::nullopt;
    const Ref<parlour::Object> blank = type.Create();
    Json record = Json::object();
    for (const Field* field : type.SavedFields()) {
      if (auto value = Sample(field->Type(), field->Get(blank.Get()), field->name, depth - 1))
        record[field->name] = *value;
    }
    return record;
  }

  /// A new file that yields an asset of the class, or else a data asset of it. Each reference has its own, so that
  /// the elements of a list differ.
  Json AssetReference(const TypeInfo& wanted) {
    const std::string name = fmt::format("Asset{}", files.size());
    for (const AssetFile& each : kAssetFiles) {
      if (!each.type.IsA(wanted)) continue;
      files[name + std::string(each.suffix)];
      Json reference{{"asset", name}};
      if (&each.type != &wanted) reference["type"] = each.type.Name();
      return reference;
    }
    const TypeInfo& type = &wanted == &TypeOf<parlour::Object>() ? TypeOf<Material>() : wanted;
    files[name + ".asset.json"] = Json{{"type", type.Name()}}.dump();
    return {{"asset", name}};
  }

  /// The class itself, or the first one in the catalogue that derives from it, when it has no instances of its own.
  static const TypeInfo& ConcreteOf(const TypeInfo& type) {
    for (const TypeInfo* each : TypeCatalog::All()) {
      if (each->IsA(type) && each->Own().create) return *each;
    }
    throw Error("nothing can stand for {}", type.Name());
  }
};

class TemplateWalkTest : public ScreenTest, public testing::WithParamInterface<int> {
 protected:
  TemplateWalkTest() : ScreenTest(32, 32) {
    Application::SetFolders(_folder.Path(), _folder.Path());
    _canvas = &SpawnCanvas("");
  }

  void Walk(const TypeInfo& type) {
    SCOPED_TRACE(type.Name());
    Log::Info("walking {}", type.Name());
    const bool isTransform = type.IsA(TypeOf<Transform>());

    Sketch sketch;
    Json fields{{"type", type.Name()}};
    SceneObject& blank = SceneObject::CreateTemplate("blank");
    if (&type == &TypeOf<RectTransform>()) blank.MakeRectTransform();
    Object* defaults = isTransform ? &blank.GetTransform() : &blank.AddComponent(type);
    for (const Field* field : type.SavedFields()) {
      if (auto value = sketch.Sample(field->Type(), field->Get(defaults), field->name, kRecordDepth))
        fields[field->name] = *value;
    }
    blank.DestroyNow();
    if (const auto needs = kNeeds.find(type.Name()); needs != kNeeds.end() && needs->second.fields.is_object())
      fields.update(needs->second.fields);

    // Inactive, so that the copy can be compared before it wakes.
    Json tree{{"name", "Subject"}, {"active", false}, {"children", sketch.targets}};
    if (isTransform) {
      fields.erase("type");
      tree["transform"] = fields;
    } else {
      tree["transform"] = {{"sizeDelta", {16, 16}}};
      tree["components"] = {fields};
      Sketch::AddCompanions(type, tree);
    }
    Fill(sketch.files);
    sketch.files["Subject.template.json"] = tree.dump();
    const Ref<AssetBundle> bundle = OpenBundle("walk", sketch.files);

    Ref<SceneObject> original;
    const std::string error = ErrorOf([&] { original = bundle->LoadAsset<SceneObject>("Subject"); });
    ASSERT_EQ(error, "") << tree.dump();
    Object* subject = isTransform ? &original->GetTransform() : original->Components()[1];
    ASSERT_EQ(&subject->Type(), &type);
    for (const Field* field : type.SavedFields()) {
      if (fields.contains(field->name))
        ExpectHolds(field->Get(subject), fields[field->name], field->Type(), *original, *bundle,
                    std::string(field->name));
    }

    SceneObject& copy = original->Instantiate();
    ExpectCopied(type, *original, copy);

    // The canvas lays out the copy's rectangle anew. Once it has run, a copy of it is the same.
    copy.GetTransform().SetParent(&_canvas->GetTransform(), false);
    copy.SetActive(true);
    Step(3);
    copy.SetActive(false);
    SceneObject& again = copy.Instantiate(copy.GetTransform().Parent());
    ExpectCopied(type, copy, again);
    again.DestroyNow();
    copy.DestroyNow();
    original->DestroyNow();
    bundle->Unload(true);
    Step(2);
    std::vector<std::string> problems = log.TakeProblems();
    std::erase_if(problems, [](const std::string& problem) {
      return std::ranges::any_of(kRefusals,
                                 [&](const auto& refusal) { return problem.find(refusal.second) != problem.npos; });
    });
    EXPECT_THAT(problems, IsEmpty()) << tree.dump();
    log.TakeMessages();
  }

 private:
  /// The assets that the sketch refers to, as files.
  void Fill(std::map<std::string, std::string>& files) {
    for (auto& [name, bytes] : files) {
      if (name.ends_with(".png")) bytes = Bitmap(4, 4, {9, 99, 199, 255}).EncodePng();
      if (name.ends_with(".ttf")) bytes = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
      if (name.ends_with(".wav")) bytes = kWave;
      if (name.ends_with(".mp4")) bytes = "a film";
    }
  }

  /// Compares what a field holds with the JSON that the template gave it.
  void ExpectHolds(const Value& actual, const Json& said, const ValueType& type, SceneObject& root, AssetBundle& bundle,
                   const std::string& where) {
    SCOPED_TRACE(where);
    switch (type.kind) {
      case ValueKind::Integer:
        if (said.is_string()) {
          EXPECT_TRUE(actual == Value(*type.type->FindConstant(said.get<std::string>()))) << actual.ToString();
          return;
        }
        [[fallthrough]];
      case ValueKind::Bool:
      case ValueKind::Number:
      case ValueKind::Any:
        EXPECT_TRUE(actual == JsonReader().Read(said, type)) << actual.ToString() << " for " << said;
        return;
      case ValueKind::Text:
      case ValueKind::Bytes:
      case ValueKind::Type: EXPECT_EQ(actual.ToString(), said.get<std::string>()); return;
      case ValueKind::Compound: {
        const auto* compound = actual.If<Compound>();
        ASSERT_TRUE(compound) << actual.KindName();
        // A colour may be kept in eight bits a channel.
        const float tolerance = compound->type == &TypeOf<Color>() ? 0.51f / 255 : 1e-6f;
        for (size_t i = 0; i < said.size(); ++i) EXPECT_NEAR(compound->parts[i], said[i].get<float>(), tolerance) << i;
        return;
      }
      case ValueKind::List: {
        const auto* list = Cast<List>(actual.AsObject());
        ASSERT_TRUE(list) << actual.KindName();
        const auto elements = list->Elements();
        ASSERT_EQ(elements.size(), said.size());
        for (size_t i = 0; i < said.size(); ++i)
          ExpectHolds(elements[i], said[i], *type.element, root, bundle, fmt::format("{}[{}]", where, i));
        return;
      }
      case ValueKind::Map: {
        const auto entries = EntriesOf(actual);
        ASSERT_EQ(entries.size(), said.size());
        EXPECT_EQ(entries[0].first.ToString(), said.begin().key());
        ExpectHolds(entries[0].second, said.front(), *type.element, root, bundle, where + "[]");
        return;
      }
      case ValueKind::Object: break;
    }
    Object* object = actual.AsObject();
    ASSERT_TRUE(object) << "nothing, for " << said.dump();
    if (said.is_string()) {
      SceneObject& owner = root.GetTransform().Find(said.get<std::string>())->Owner();
      EXPECT_EQ(object, owner.Type().IsA(*type.type) ? &owner : static_cast<Object*>(owner.GetComponent(*type.type)));
    } else if (said.contains("asset")) {
      const auto named = said.find("type");
      const TypeInfo& kind = named == said.end() ? *type.type : *TypeCatalog::Find(named->get<std::string>());
      EXPECT_EQ(object, bundle.LoadAsset(said["asset"], kind).Get());
    } else {
      for (const auto& [name, value] : said.items()) {
        const Field* field = object->Type().FindField(name);
        ExpectHolds(field->Get(object), value, field->Type(), root, bundle, where + "." + name);
      }
    }
  }

  static std::vector<Entry> EntriesOf(const Value& value) {
    if (const auto* map = Cast<Map>(value.AsObject())) return map->Entries();
    if (const auto* table = Cast<Table>(value.AsObject())) return table->Entries();
    return {};
  }

  void ExpectCopied(const TypeInfo& type, SceneObject& original, SceneObject& copy) {
    std::map<const Object*, const Object*> counterparts;
    Pair(original, copy, counterparts);
    const bool isTransform = type.IsA(TypeOf<Transform>());
    Object* subject = isTransform ? &original.GetTransform() : original.Components()[1];
    Object* copied = isTransform ? &copy.GetTransform() : copy.Components()[1];
    std::set<const Object*> seen;
    for (const Field* field : type.SavedFields()) {
      ExpectCopied(field->Get(subject), field->Get(copied), counterparts, seen, std::string(field->name));
    }
  }

  /// The nodes and components of the copy, by those of the original.
  static void Pair(const SceneObject& original, const SceneObject& copy,
                   std::map<const Object*, const Object*>& counterparts) {
    counterparts[&original] = &copy;
    ASSERT_EQ(original.Components().size(), copy.Components().size()) << original.Name();
    for (size_t i = 0; i < original.Components().size(); ++i)
      counterparts[original.Components()[i]] = copy.Components()[i];
    const auto& children = original.GetTransform().Children();
    ASSERT_EQ(children.size(), copy.GetTransform().Children().size()) << original.Name();
    for (size_t i = 0; i < children.size(); ++i)
      Pair(children[i]->Owner(), copy.GetTransform().Children()[i]->Owner(), counterparts);
  }

  /// A record is copied along, and an engine object is its counterpart in the copy or else itself.
  static void ExpectCopied(const Value& original, const Value& copy,
                           const std::map<const Object*, const Object*>& counterparts, std::set<const Object*>& seen,
                           const std::string& where) {
    SCOPED_TRACE(where);
    Object* object = original.AsObject();
    if (!object) {
      EXPECT_TRUE(original == copy) << original.ToString() << " became " << copy.ToString();
      return;
    }
    Object* copied = copy.AsObject();
    ASSERT_TRUE(copied) << "nothing, for " << object->Type().Name();
    if (Cast<EngineObject>(object)) {
      const auto counterpart = counterparts.find(object);
      EXPECT_EQ(copied, counterpart == counterparts.end() ? object : counterpart->second);
    } else if (Cast<List>(object) || Cast<Table>(object) || Cast<Map>(object)) {
      const auto originals = Cast<List>(object) ? Cast<List>(object)->Elements() : std::vector<Value>();
      const auto copies = Cast<List>(copied) ? Cast<List>(copied)->Elements() : std::vector<Value>();
      ASSERT_EQ(originals.size(), copies.size());
      for (size_t i = 0; i < originals.size(); ++i)
        ExpectCopied(originals[i], copies[i], counterparts, seen, fmt::format("{}[{}]", where, i));
      const auto originalEntries = EntriesOf(original);
      const auto copiedEntries = EntriesOf(copy);
      ASSERT_EQ(originalEntries.size(), copiedEntries.size());
      for (size_t i = 0; i < originalEntries.size(); ++i) {
        EXPECT_EQ(originalEntries[i].first, copiedEntries[i].first);
        ExpectCopied(originalEntries[i].second, copiedEntries[i].second, counterparts, seen, where + "[]");
      }
    } else if (seen.insert(object).second) {
      EXPECT_NE(copied, object) << "a record is shared";
      ASSERT_EQ(&copied->Type(), &object->Type());
      for (const Field* field : object->Type().SavedFields())
        ExpectCopied(field->Get(object), field->Get(copied), counterparts, seen,
                     where + "." + std::string(field->name));
    }
  }

  ScratchFolder _folder;
  TweenSystem _tweens{world};
  Preferences _preferences{_folder / "preferences.json"};
  SceneObject* _canvas = nullptr;
};

TEST_P(TemplateWalkTest, EveryComponentLoadsAndCopies) {
  std::vector<const TypeInfo*> types;
  std::ranges::copy_if(TypeCatalog::All(), std::back_inserter(types), [](const TypeInfo* type) {
    return type->IsA(TypeOf<Component>()) && (type->Own().create || type->IsA(TypeOf<Transform>()));
  });
  for (size_t i = GetParam(); i < types.size(); i += kShares) Walk(*types[i]);
  world.Quit();
  log.TakeProblems();
}

INSTANTIATE_TEST_SUITE_P(Share, TemplateWalkTest, testing::Range(0, kShares));

}  // namespace
}  // namespace parlour
