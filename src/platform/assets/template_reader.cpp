/*
 * Builds a tree of template objects from JSON. ReadNode goes down the tree, creates each object
 * with its components and transform, and queues every component with a pointer to its JSON. Read
 * then fills the queue, when each node that a reference may name exists. The queue points into the
 * caller's JSON, which must stay alive and unchanged until Read returns.
 */
#include "platform/assets/template_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/layers.h"

namespace parlour {
namespace {

// ReadOwnParts refuses a node with a key outside this list, so a new key has to be entered here as
// well as read there.
constexpr std::array<std::string_view, 6> kNodeKeys{"name", "active", "layer", "transform", "components", "children"};

template <class T>
T Get(const Json& json, const char* key, T fallback) {
  // The fallback is also the variable that is read into, so it comes back as it was when nothing
  // is read.
  ReadKey(json, key, fallback);
  return fallback;
}

int LayerOf(const Json& node, int fallback) {
  // Only a string is looked up as a layer's name; a number or a missing key goes through Get.
  if (!node.contains("layer") || !node["layer"].is_string()) return Get(node, "layer", fallback);
  const int layer = Layers::Find(node["layer"].get<std::string>());
  if (layer < 0) throw Error("there is no layer {}", node["layer"].dump());
  return layer;
}

bool HasRectField(const Json& transform) {
  // Asks only for the fields that RectTransform declares itself, so a "transform" with nothing but
  // inherited fields does not call for a rectangle.
  return std::ranges::any_of(TypeOf<RectTransform>().Own().fields,
                             [&](const Field& field) { return transform.contains(field.name); });
}

/// Reads in two passes, first the objects and then the components' fields, so that references may point anywhere.
class TemplateReader {
 public:
  TemplateReader(SceneObject& root, const JsonReader::Resolver& resolveAsset)
      : _root(root), _resolveAsset(resolveAsset) {}

  void Read(const Json& json) {
    ReadNode(_root, json);
    const JsonReader reader(
        [this](const Json& reference, const TypeInfo& wanted) { return Resolve(reference, wanted); });
    for (const auto& [component, fields] : _unfilled) {
      AtPlace(fmt::format("{}, {}", PlaceOf(component->Owner()), component->Type().Name()),
              [&] { reader.ReadFields(*component, *fields, "type"); });
    }
  }

 private:
  static std::string PathOf(const SceneObject& object) {
    // Begins with the topmost object's name, as in "Menu/Icon", whereas the paths in references
    // start below the root.
    const Transform* parent = object.GetTransform().Parent();
    return parent ? PathOf(parent->Owner()) + "/" + object.Name() : object.Name();
  }

  static std::string PlaceOf(const SceneObject& object) { return fmt::format("node \"{}\"", PathOf(object)); }

  void ReadNode(SceneObject& object, const Json& node) {
    // The name is set in a step of its own, so that the place built for the next step already
    // shows it.
    AtPlace(PlaceOf(object), [&] { object.SetName(Get(node, "name", object.Name())); });
    std::span<const Json> children;
    AtPlace(PlaceOf(object), [&] {
      ReadOwnParts(object, node);
      children = ElementsAt(node, "children");
    });
    // Stands outside AtPlace, so that an error in a child is reported at the child's place and not
    // wrapped again by each ancestor.
    for (const Json& child : children) ReadNode(SceneObject::CreateTemplate("", &object.GetTransform()), child);
  }

  void ReadOwnParts(SceneObject& object, const Json& node) {
    for (const auto& [key, ignored] : node.items()) {
      if (std::ranges::count(kNodeKeys, key) == 0) throw Error("a node has no \"{}\"", key);
    }
    const Transform* parent = object.GetTransform().Parent();
    object.SetActive(Get(node, "active", true));
    // Parents are read first, so a layer passes down: under a parent on layer 5, a child without
    // one gets 5. A root without one gets 0.
    object.SetLayer(LayerOf(node, parent ? parent->Owner().Layer() : 0));
    for (const Json& fields : ElementsAt(node, "components")) {
      // Only created here; its fields may refer to nodes that are not read yet.
      _unfilled.emplace_back(&object.AddComponent(TypeNamedIn(fields, TypeOf<Component>())), &fields);
    }

    const auto transform = node.find("transform");
    // Must precede ReadFields, or the rectangle's fields would have nowhere to go.
    if (transform != node.end() && HasRectField(*transform)) object.MakeRectTransform();
    // Set before the fields are read, so that a position in the file replaces it.
    if (RectTransform* rect = object.GetTransform().AsRect()) rect->SetAnchoredPosition({0, 0});
    if (transform != node.end())
      AtPlace("transform", [&] { JsonReader().ReadFields(object.GetTransform(), *transform); });
  }

  Ref<EngineObject> Resolve(const Json& reference, const TypeInfo& wanted) const {
    if (!reference.is_string() && !reference.contains("node")) {
      if (!_resolveAsset) throw Error("a reference to an asset cannot stand here");
      return _resolveAsset(reference, wanted);
    }
    const auto path = reference.is_string() ? reference.get<std::string>() : Get<std::string>(reference, "node", "");
    const Transform* node = _root.GetTransform().Find(path);
    if (!node) throw Error("there is no node \"{}\"", path);

    const TypeInfo* kind = &wanted;
    // For a reference that is a plain string, contains is false and the wanted type stands.
    if (reference.contains("component")) kind = &JsonReader().Read<const TypeInfo&>(reference["component"]);
    // The node itself goes before its components, so a field that takes any EngineObject receives
    // the object.
    if (node->Owner().Type().IsA(*kind)) return &node->Owner();
    if (!kind->IsA(TypeOf<Component>()))
      throw Error("\"{}\" is a node; an asset is named as {{\"asset\": name}}", path);
    Component* component = node->Owner().GetComponent(*kind);
    if (!component) throw Error("the node \"{}\" has no {}", path, kind->Name());
    return component;
  }

  SceneObject& _root;
  // Held by reference, so the reader must not outlive the call that received the resolver.
  // ReadTemplate uses it up within one statement.
  const JsonReader::Resolver& _resolveAsset;
  std::vector<std::pair<Component*, const Json*>> _unfilled;
};

}  // namespace

void ReadTemplate(SceneObject& root, const Json& json, const JsonReader::Resolver& resolveAsset) {
  TemplateReader(root, resolveAsset).Read(json);
}

const TypeInfo& TypeNamedIn(const Json& json, const TypeInfo& base) {
  if (!json.contains("type")) throw Error("\"type\" is missing");
  const TypeInfo& type = JsonReader().Read<const TypeInfo&>(json["type"]);
  // Callers create an object of the result and treat it as a `base` without checking again.
  if (!type.IsA(base)) throw Error("{} is not an {}", type.Name(), base.Name());
  return type;
}

}  // namespace parlour
