#pragma once

#include "platform/scene/script_component.h"

namespace parlour {

/// The components that are due one step of the frame, in the order in which they joined.
class StepList {
 public:
  explicit StepList(FrameStep step) : _step(step) {}

  void SetListed(ScriptComponent& component, bool listed);
  /// One that leaves during the run is skipped, and one that joins waits for the next run.
  void Run();
  bool IsEmpty() const { return _components.size() == _gaps; }

 private:
  int& PlaceOf(ScriptComponent& component) const { return component._places[static_cast<size_t>(_step)]; }
  void Take(ScriptComponent& component) const;
  void CloseGaps();

  FrameStep _step;
  /// Null where one has left.
  std::vector<ScriptComponent*> _components;
  size_t _gaps = 0;
};

}  // namespace parlour
