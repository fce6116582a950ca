#pragma once

#include <cstdint>

namespace parlour {

class Graphic;
class RectTransform;

/// What is dirty on the canvases. It is rebuilt before they are drawn: layouts first, then meshes. Main thread only.
class RebuildQueue {
 public:
  struct Counts {
    uint64_t layouts = 0;
    uint64_t meshes = 0;
  };
  using LayoutStep = void (*)(RectTransform& root);

  /// Has `rebuild` called once with the root, however often that is added. Outer roots come before inner ones.
  static void AddLayout(RectTransform& root, LayoutStep rebuild);

  /// Rebuilds now. What the rebuilding makes dirty is rebuilt too, for a few rounds; what is dirty even then waits for
  /// the next call. A call from inside does nothing, and what a rebuild throws is logged.
  static void Flush();
  /// How many have been rebuilt since the program began.
  static Counts Rebuilt();

 private:
  friend class Graphic;

  static void AddMesh(Graphic& graphic);
  static void RebuildMeshes();
};

}  // namespace parlour
