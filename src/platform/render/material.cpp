/*
 * Holds a shader and the values for its properties, and exposes both to saved files and scripts.
 * Numbers of each kind end up in one map of vectors, textures in a second. A lookup asks the
 * material's own map first and, for numbers, the shader's declared default next, so a numeric
 * lookup yields a value for any name.
 */
#include "platform/render/material.h"

namespace parlour {
namespace {

// Setting an unknown shaderName throws here, before the material's shader is touched.
Shader& ShaderNamed(const std::string& name) {
  Shader* shader = Shader::Find(name);
  if (!shader) throw Error("there is no shader \"{}\"", name);
  return *shader;
}

}  // namespace

void Material::Describe(TypeBuilder<Material, Asset>& type) {
  // A file sorts the values by kind. Once read they are all vectors.
  using Floats = std::map<std::string, float>;
  using Colors = std::map<std::string, Color>;
  const auto setFloats = [](Material& self, const Floats& floats) {
    for (const auto& [name, value] : floats) self.SetFloat(name, value);
  };
  const auto setColors = [](Material& self, const Colors& colors) {
    for (const auto& [name, color] : colors) self.SetColor(name, color);
  };

  // The getters of floats and colors return empty maps, as the vectors field already holds their
  // values; the setters add what a file lists under those kinds to the same map.
  type.Constructor<Shader&>()
      .Names("shader")
      .Factory([](const Material& original) { return original.Copy(); })
      .Names("original")
      .Field("shader", &Material::shader, kSaved | kScript)
      .Property(
          "shaderName", [](const Material& self) { return self.shader ? self.shader->Name() : ""; },
          [](Material& self, const std::string& name) { self.shader = &ShaderNamed(name); }, kSaved | kScript)
      .Field("vectors", &Material::_values, kSaved)
      .Property(
          "floats", [](const Material&) { return Floats(); }, setFloats, kSaved)
      .Property(
          "colors", [](const Material&) { return Colors(); }, setColors, kSaved)
      .Field("textures", &Material::_textures, kSaved)
      .Property(
          "color", [](const Material& self) { return self.GetColor(kMainColor); },
          [](Material& self, Color color) { self.SetColor(kMainColor, color); }, kScript)
      .Property(
          "mainTexture", [](const Material& self) { return self.GetTexture(kMainTexture); },
          [](Material& self, Texture* texture) { self.SetTexture(kMainTexture, texture); }, kScript)
      .Method("HasProperty", &Material::HasProperty)
      .Names("name")
      .Method("GetFloat", &Material::GetFloat)
      .Names("name")
      .Method("SetFloat", &Material::SetFloat)
      .Names("name, value")
      .Method("GetColor", &Material::GetColor)
      .Names("name")
      .Method("SetColor", &Material::SetColor)
      .Names("name, color")
      .Method("GetVector", &Material::GetVector)
      .Names("name")
      .Method("SetVector", &Material::SetVector)
      .Names("name, value")
      .Method("GetTexture", &Material::GetTexture)
      .Names("name")
      .Method("SetTexture", &Material::SetTexture)
      .Names("name, texture");
}

// The copy has maps of its own but refers to the same shader and textures, so setting a value on
// one leaves the other as it is.
Ref<Material> Material::Copy() const {
  const auto copy = New<Material>();
  copy->SetName(Name());
  copy->shader = shader;
  copy->_values = _values;
  copy->_textures = _textures;
  return copy;
}

bool Material::HasProperty(const std::string& name) const {
  return _values.contains(name) || _textures.contains(name) || (shader && shader->DefaultOf(name));
}

Vector4 Material::GetVector(const std::string& name) const {
  if (const auto found = _values.find(name); found != _values.end()) return found->second;
  const Vector4* declared = shader ? shader->DefaultOf(name) : nullptr;
  return declared ? *declared : Vector4(0);
}

// The kinds share their storage: after SetFloat with 0.5 this gives 0.5, 0, 0, 0, alpha included.
Color Material::GetColor(const std::string& name) const {
  const Vector4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

// Gives null both for a name without an entry and for one set to null; the shader's defaults are
// not asked.
Texture* Material::GetTexture(const std::string& name) const {
  const auto found = _textures.find(name);
  return found == _textures.end() ? nullptr : found->second.Get();
}

}  // namespace parlour
