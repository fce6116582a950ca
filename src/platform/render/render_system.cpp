#include "platform/render/render_system.h"

#include <GLES3/gl3.h>

#include <array>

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
/// The last frames handed to the driver, the oldest first.
std::array<GLsync, 2> framesInFlight{};

void WaitFor(GLsync& frame) {
  if (!frame) return;
  constexpr GLuint64 kSecond = 1'000'000'000;
  while (glClientWaitSync(frame, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) == GL_TIMEOUT_EXPIRED) {
  }
  glDeleteSync(std::exchange(frame, nullptr));
}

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
    // Off screen nothing else paces the frames, and the driver would queue dozens, each with its memory. Waiting for
    // the frame before the last instead lets the driver draw the last one while this one is made.
    WaitFor(framesInFlight[0]);
    framesInFlight[0] = std::exchange(framesInFlight[1], nullptr);
    DrawFrame();
    framesInFlight[1] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    frameIsDrawn = true;
  });
  _presenting = world.On(FramePhase::Present).Connect([] { frameIsDrawn = false; });
}

RenderSystem::~RenderSystem() {
  for (GLsync& frame : framesInFlight) WaitFor(frame);
  GpuObject::SetContextAvailable(false);
}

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
