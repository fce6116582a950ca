#pragma once

#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace parlour {

/// A shader with values for its properties. They are read whenever it draws, so a change needs no notice.
class Material final : public Asset {
  PARLOUR_CLASS(Material, Asset, "Engine.Material");

  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kMainColor = "_Color";

  Material() : Material(*Shader::Find(Shader::kGraphic)) {}
  explicit Material(Shader& shader) : shader(&shader) {}
  Ref<Material> Copy() const;

  /// Whether it is set here or declared by the shader.
  bool HasProperty(const std::string& name) const;
  // A property that is not set gives the shader's default, or else zero.
  float GetFloat(const std::string& name) const { return GetVector(name).x; }
  Color GetColor(const std::string& name) const;
  Vector4 GetVector(const std::string& name) const;
  Texture* GetTexture(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(const std::string& name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
  void SetVector(const std::string& name, Vector4 value) { _values[name] = value; }
  void SetTexture(const std::string& name, Texture* texture) { _textures[name] = texture; }

  Ref<Shader> shader;

 private:
  std::map<std::string, Vector4> _values;
  std::map<std::string, Ref<Texture>> _textures;
};

}  // namespace parlour
