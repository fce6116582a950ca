#pragma once

#include <map>

#include "platform/assets/asset.h"
#include "platform/render/gpu_object.h"

namespace parlour {

/// A GLSL program with the drawing state that goes with it; docs/content.md has the format. It is compiled when it is
/// first drawn with. One that does not compile logs why, once, and draws magenta.
class Shader final : public Asset {
  PARLOUR_CLASS(Shader, Asset, "Engine.Shader");

  static constexpr std::string_view kFileSuffix = ".shader";

  // The built-in shaders.
  static constexpr const char* kGraphic = "Built-in/Graphic";
  static constexpr const char* kAdditive = "Built-in/Additive";
  static constexpr const char* kMesh = "Built-in/Mesh";
  static constexpr const char* kCopy = "Built-in/Copy";
  static constexpr const char* kMask = "Built-in/Mask";

  enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
  enum class Depth { Off, Test, Write };
  enum class Cull { Off, Back, Front };

  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  /// Throws for a malformed directive.
  explicit Shader(std::string_view source);
  ~Shader() override;
  /// Among the built-in shaders, those that are loaded, and the built-in resources. Null when there is none.
  static Shader* Find(const std::string& name);

  Blend GetBlend() const { return _blend; }
  Depth GetDepth() const { return _depth; }
  Cull GetCull() const { return _cull; }
  /// The value of a property that the material does not set. Null for one that the shader does not declare.
  const Vector4* DefaultOf(std::string_view property) const;

  /// Makes the program current.
  std::span<const Uniform> Use();

 private:
  void ReadDirective(std::string_view text);
  void Link(const std::string& source);

  std::string _source;
  Blend _blend = Blend::Alpha;
  Depth _depth = Depth::Off;
  Cull _cull = Cull::Off;
  std::map<std::string, Vector4, std::less<>> _defaults;
  GpuObject _program{GpuObject::Kind::Program};
  std::vector<Uniform> _uniforms;
};

}  // namespace parlour
