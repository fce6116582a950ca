#include "platform/render/render_system.h"

#include <GLES3/gl3.h>

#include "base/files.h"
#include "base/log.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/camera_events.h"
#include "platform/render/drawable.h"
#include "platform/render/painter.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

/// Whether the screen's buffer holds this frame's picture.
bool frameIsDrawn = false;

void DrawSeenBy(const Camera* camera, Painter& painter) {
  for (Drawable* drawable : Drawable::SeenBy(camera)) Guarded([&] { drawable->Draw(painter); });
}

void PaintView(const Camera& camera) {
  Painter painter(camera);
  if (camera.clearFlags == CameraClearFlags::Color) painter.Clear(camera.backgroundColor);
  if (camera.clearFlags != CameraClearFlags::Nothing) painter.ClearDepth();
  DrawSeenBy(&camera, painter);
}

void DrawCamera(Camera& camera) {
  if (!camera.IsDestroyed()) CameraEvents::Raise(CameraEvents::BeforeDraw(), camera);
  if (camera.IsDestroyed()) return;
  PaintView(camera);
  CameraEvents::Raise(CameraEvents::AfterDraw(), camera);
}

void DrawFrame() {
  Painter blank(nullptr);
  blank.Clear(Color::Black());
  blank.ClearDepth();
  for (Camera* camera : Camera::All()) Guarded([&] { DrawCamera(*camera); });
  Painter overlay(nullptr);
  DrawSeenBy(nullptr, overlay);
}

}  // namespace

RenderSystem::RenderSystem(World& world) {
  GpuObject::SetContextAvailable(true);
  _drawing = world.On(FramePhase::Draw).Connect([] {
    // Off screen nothing else waits for the last frame, and the driver would queue dozens, each with its memory.
    glFinish();
    DrawFrame();
    frameIsDrawn = true;
  });
  _presenting = world.On(FramePhase::Present).Connect([] { frameIsDrawn = false; });
}

RenderSystem::~RenderSystem() { GpuObject::SetContextAvailable(false); }

Signal<>& RenderSystem::DrawingEarly() {
  static Signal<> signal;
  return signal;
}

Bitmap RenderSystem::ReadScreen(PixelRect region) {
  if (!frameIsDrawn) {
    DrawingEarly().Emit();
    DrawFrame();
  }
  Bitmap picture = Painter(nullptr).Read(region);
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Bitmap RenderSystem::ReadScreen() { return ReadScreen({0, 0, Screen::Width(), Screen::Height()}); }

void RenderSystem::SaveScreen(const std::string& path) { WriteFileAtomically(path, ReadScreen().EncodePng()); }

void RenderSystem::DrawNow(Camera& camera) {
  DrawingEarly().Emit();
  DrawCamera(camera);
}

}  // namespace parlour
