/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. A world point goes through View into the camera's space, through Projection into clip
 * space, and then into shares of the viewport and pixels. The way back goes through LineOfSight,
 * which inverts the projection and so also works with one that was set by hand.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/device/screen.h"
#include "platform/render/camera_events.h"
#include "platform/render/render_system.h"

namespace parlour {
namespace {

// Plain pointers in the order of enabling. OnEnable adds and OnDisable removes, so a camera must
// be disabled before it is destroyed.
std::vector<Camera*> liveCameras;

}  // namespace

void Camera::Describe(TypeBuilder<Camera, Behaviour>& type) {
  // Scripts see a matrix as its sixteen numbers, row by row.
  const auto projection = [](const Camera& self) {
    // glm indexes columns first, so the transposed matrix is read instead: number 7 is then row 1,
    // column 3.
    const Matrix4 rows = glm::transpose(self.Projection());
    std::vector<float> numbers;
    for (int i = 0; i < 16; ++i) numbers.push_back(rows[i / 4][i % 4]);
    return numbers;
  };
  const auto setProjection = [](Camera& self, const std::vector<float>& numbers) {
    if (numbers.size() != 16) throw Error("a matrix has 16 numbers, not {}", numbers.size());
    Matrix4 rows;
    for (int i = 0; i < 16; ++i) rows[i / 4][i % 4] = numbers[i];
    self.SetProjection(glm::transpose(rows));
  };

  type.StaticProperty("main", &Main)
      .StaticProperty("all", &All)
      .StaticProperty("onBeforeDraw", &CameraEvents::BeforeDraw)
      .StaticProperty("onAfterDraw", &CameraEvents::AfterDraw)
      .Field("isMain", &Camera::isMain, kSaved | kScript)
      .Field("orthographic", &Camera::orthographic, kSaved | kScript)
      .Field("orthographicSize", &Camera::orthographicSize, kSaved | kScript)
      .Field("fieldOfView", &Camera::fieldOfView, kSaved | kScript)
      .Field("nearPlane", &Camera::nearPlane, kSaved | kScript)
      .Field("farPlane", &Camera::farPlane, kSaved | kScript)
      .Field("depth", &Camera::depth, kSaved | kScript)
      .Field("clearFlags", &Camera::clearFlags, kSaved | kScript)
      .Field("backgroundColor", &Camera::backgroundColor, kSaved | kScript)
      .Field("cullingMask", &Camera::cullingMask, kSaved | kScript)
      .Field("rect", &Camera::rect, kSaved | kScript)
      .Field("targetTexture", &Camera::targetTexture, kSaved | kScript)
      .Property("aspect", &Camera::Aspect)
      .Property("projection", projection, setProjection, kScript)
      .Method("ResetProjection", &Camera::ResetProjection)
      .Method("ScaleProjection", &Camera::ScaleProjection)
      .Names("scale")
      .Method("WorldToScreen", &Camera::WorldToScreen)
      .Names("point")
      .Method("ScreenToWorld", &Camera::ScreenToWorld)
      .Names("point")
      .Method("WorldToViewport", &Camera::WorldToViewport)
      .Names("point")
      .Method("ViewportToWorld", &Camera::ViewportToWorld)
      .Names("point")
      .Method("RayThrough",
              [](const Camera& self, Vector2 screenPoint) {
                const Ray ray = self.RayThrough(screenPoint);
                return std::pair(ray.origin, ray.direction);
              })
      .Names("screenPoint")
      .Method("Render", &Camera::Render);
}

void Camera::OnEnable() { liveCameras.push_back(this); }
void Camera::OnDisable() { std::erase(liveCameras, this); }

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = liveCameras;
  // Those that fill textures come first, so that the screen shows this frame's pictures.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
    // False sorts before true, which puts cameras with a texture first. A NaN depth counts as 0,
    // because NaN would break the ordering that the sort needs. Equal depths keep the order of
    // enabling.
    return std::pair(!camera->targetTexture, std::isnan(camera->depth) ? 0 : camera->depth);
  });
  return cameras;
}

Camera* Camera::Main() {
  const std::vector<Camera*> cameras = All();
  auto found = std::ranges::find(cameras, true, &Camera::isMain);
  // A camera marked as main wins even if it fills a texture; only this fallback asks for one
  // without.
  if (found == cameras.end()) found = std::ranges::find_if(cameras, [](Camera* each) { return !each->targetTexture; });
  return found == cameras.end() ? nullptr : *found;
}

PixelRect Camera::Viewport() const {
  const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
  // Edges are rounded, not sizes, so viewports that share an edge meet without gap or overlap.
  // Shares from 0.25 to 1.5 of 800 pixels give 200 to 800, a width of 600.
  const auto edge = [&](Vector2 shares, int axis) { return RoundToInt(Clamp01(shares[axis]) * size[axis]); };
  const int x = edge(rect.Min(), 0);
  const int y = edge(rect.Min(), 1);
  return {x, y, std::max(edge(rect.Max(), 0) - x, 0), std::max(edge(rect.Max(), 1) - y, 0)};
}

float Camera::Aspect() const {
  const PixelRect viewport = Viewport();
  return viewport.IsEmpty() ? 1 : static_cast<float>(viewport.width) / viewport.height;
}

Matrix4 Camera::View() const {
  // The inverse of turning and then moving: the negated position is turned back as well. A camera
  // at (0, 0, -10), not turned, sees the world's origin at (0, 0, 10).
  const Quaternion unturn = Inverse(GetTransform().Rotation());
  return ComposeMatrix(unturn * -GetTransform().Position(), unturn, Vector3(1));
}

Matrix4 Camera::Projection() const {
  if (_projection) return *_projection;
  // In these variants z points ahead and clip depth runs from -1 at the near plane to 1 at the far
  // one; LineOfSight relies on the -1.
  if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, Aspect(), nearPlane, farPlane);
  const float halfWidth = orthographicSize * Aspect();
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

// The result is stored as a set projection, so later changes to the field of view, the planes or
// the aspect have no effect until ResetProjection. Repeated calls multiply.
void Camera::ScaleProjection(Vector3 scale) { _projection = glm::scale(Projection(), scale); }

Vector3 Camera::WorldToViewport(Vector3 point) const {
  const Vector4 seen = View() * Vector4(point, 1);
  const Vector4 clip = Projection() * seen;
  // Clip positions from -1 to 1 become 0 to 1. In perspective w is 0 level with the camera, where
  // no position exists, so 0 stands in. The z is the distance ahead, which ViewportToWorld takes
  // back; behind the camera it is negative.
  return {clip.w != 0 ? (Vector2(clip) / clip.w + 1.0f) / 2.0f : Vector2(0), seen.z};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
  const PixelRect viewport = Viewport();
  return WorldToViewport(point) * Vector3(viewport.width, viewport.height, 1) + Vector3(viewport.x, viewport.y, 0);
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
  const PixelRect viewport = Viewport();
  // An empty viewport divides by 1 instead of 0.
  return (point - Vector2(viewport.x, viewport.y)) / glm::max(Vector2(viewport.width, viewport.height), 1.0f);
}

Ray Camera::LineOfSight(Vector2 viewportPoint) const {
  const Matrix4 unproject = Inverse(Projection());
  const auto at = [&](float clipDepth) {
    const Vector4 point = unproject * Vector4(viewportPoint * 2.0f - 1.0f, clipDepth, 1);
    return point.w != 0 ? Vector3(point) / point.w : Vector3(0, 0, clipDepth);
  };
  return {at(-1), glm::normalize(at(0) - at(-1))};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
  const Ray sight = LineOfSight(point);
  // The z is a depth, not a length along the ray, so it is divided by the direction's z: from 0.3
  // to depth 10 at a direction z of 0.8 is 9.7 / 0.8 = 12.125.
  const Vector3 seen = sight.PointAt((point.z - sight.origin.z) / sight.direction.z);
  return GetTransform().Position() + GetTransform().Rotation() * Vector3(seen.x, seen.y, point.z);
}

Vector3 Camera::ScreenToWorld(Vector3 point) const { return ViewportToWorld({ScreenToViewport(point), point.z}); }

Ray Camera::RayThrough(Vector2 screenPoint) const {
  const Ray sight = LineOfSight(ScreenToViewport(screenPoint));
  const Quaternion rotation = GetTransform().Rotation();
  // Both parts are turned into the world, but only the origin is moved; the object's scale is left
  // out, as in View.
  return {GetTransform().Position() + rotation * sight.origin, rotation * sight.direction};
}

void Camera::Render() { RenderSystem::DrawNow(*this); }

}  // namespace parlour
