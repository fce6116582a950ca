/*
 * Rescales by drawing the source into a temporary render texture of the wanted size and reading
 * the pixels back into the result. Both public methods run _gpu_scale under Guarded, one with a
 * new texture and one with the same texture as source and result.
 */
#include "client/ui/texture_scaler.h"

#include "base/log.h"
#include "platform/render/render_texture.h"

namespace parlour {
namespace {

/// A render texture that is the active one for as long as this lives.
class TemporaryTarget {
 public:
  TemporaryTarget(int width, int height) : _target(New<RenderTexture>(width, height)) {
    RenderTexture::SetActive(_target.Get());
  }
  // The former target comes back first, so the released one is no longer active.
  ~TemporaryTarget() {
    RenderTexture::SetActive(_before.Get());
    _target->Release();
  }

  RenderTexture* operator->() const { return _target.Get(); }

 private:
  // Read before the constructor's body makes the new target the active one.
  const Ref<RenderTexture> _before = RenderTexture::Active();
  const Ref<RenderTexture> _target;
};

}  // namespace

void TextureScaler::Describe(TypeBuilder<TextureScaler>& type) {
  type.Static("scaled", &scaled, Defaults(FilterMode::Bilinear))
      .Names("source, width, height, format, mode")
      .Static("scale", &scale, Defaults(FilterMode::Bilinear))
      .Names("texture, width, height, mode");
}

Ref<Texture2D> TextureScaler::scaled(Ref<Texture2D> source, int width, int height, TextureFormat format,
                                     FilterMode mode) {
  Ref<Texture2D> result;
  const bool done =
      Guarded([&] { _gpu_scale(*source, *(result = New<Texture2D>(1, 1, format, true)), width, height, mode); });
  return done ? result : nullptr;
}

void TextureScaler::scale(Ref<Texture2D> texture, int width, int height, FilterMode mode) {
  Guarded([&] { _gpu_scale(*texture, *texture, width, height, mode); });
}

void TextureScaler::_gpu_scale(Texture2D& source, Texture2D& result, int width, int height, FilterMode mode) {
  source.filterMode = mode;
  const TemporaryTarget target(width, height);
  target->DrawTexture(source);
  // Only after the drawing, because the result may be the source, whose old pixels are needed
  // until then. `target` must still be active for ReadPixels.
  result.Resize(width, height);
  result.ReadPixels(Rect::Between({0, 0}, result.Size()));
  result.Apply();
}

}  // namespace parlour
