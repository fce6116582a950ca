/*
 * Gathers what the render code offers to the engine: the list of its types, and a table that leads
 * from a file suffix to the function that imports such files.
 */
#include "platform/render/render_types.h"

#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_import.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace parlour {
namespace {

// A malformed directive throws here, but an error in the GLSL shows only when the shader is first
// used.
void ImportShader(AssetImport& file) { file.Add(New<Shader>(file.bytes)); }

// Pictures name two types because ImportPicture adds both a texture and sprites.
constexpr Importer kImporters[] = {
    {".png", kTypeList<Texture2D, Sprite>, &ImportPicture},
    {".jpg", kTypeList<Texture2D, Sprite>, &ImportPicture},
    {".jpeg", kTypeList<Texture2D, Sprite>, &ImportPicture},
    {Shader::kFileSuffix, kTypeList<Shader>, &ImportShader},
};

}  // namespace

TypeList RenderTypes() {
  return kTypeList<FilterMode, TextureWrap, TextureFormat, RenderTextureFormat, Texture, Texture2D, RenderTexture,
                   Sprite, Shader, Material, Mesh, CameraClearFlags, Camera, SortingLayers, Drawable, Renderer,
                   MeshHolder, MeshRenderer, ParticleSystem, ParticleSystemRenderer, RenderSettings, QualitySettings,
                   ColorUtility>;
}

// The table has static storage, so the span stays valid throughout.
std::span<const Importer> RenderImporters() { return kImporters; }

}  // namespace parlour
