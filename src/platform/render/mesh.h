#pragma once

#include "platform/assets/asset.h"
#include "platform/render/gpu_mesh.h"

namespace parlour {

/// Triangles in space, whose front faces go round clockwise. A list of coordinates or colours that is shorter than the
/// vertices is filled up with zero or white.
class Mesh final : public Asset {
  PARLOUR_CLASS(Mesh, Asset, "Engine.Mesh");

  std::vector<Vector3> Vertices() const { return _vertices; }
  void SetVertices(std::vector<Vector3> vertices) { Change(_vertices, std::move(vertices)); }
  std::vector<Vector2> Uv() const { return _uv; }
  void SetUv(std::vector<Vector2> uv) { Change(_uv, std::move(uv)); }
  std::vector<Vector2> Uv2() const { return _uv2; }
  void SetUv2(std::vector<Vector2> uv) { Change(_uv2, std::move(uv)); }
  std::vector<Color> Colors() const { return _colors; }
  void SetColors(std::vector<Color> colors) { Change(_colors, std::move(colors)); }
  std::vector<int> Triangles() const { return _triangles; }
  /// Throws unless they come in threes and name vertices that it has. A triangle that later loses one is not drawn.
  void SetTriangles(std::vector<int> indices);

  /// Brings the graphics card's copy up to date.
  std::pair<GpuMesh&, IndexRange> Uploaded();

 private:
  template <class T>
  void Change(T& list, T content) {
    list = std::move(content);
    _changed = true;
  }
  void Upload();

  std::vector<Vector3> _vertices;
  std::vector<Vector2> _uv;
  std::vector<Vector2> _uv2;
  std::vector<Color> _colors;
  std::vector<int> _triangles;
  bool _changed = true;
  GpuMesh _gpuMesh;
  IndexRange _range;
};

}  // namespace parlour
