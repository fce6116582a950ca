#pragma once

namespace parlour {

/// What something asks of a layout along one axis. A negative size means that it has no wish.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
};

/// A component that has a say in the size of its object.
class LayoutSource {
 public:
  /// Axis 0 is the width. The height, axis 1, is asked for when the widths have been set.
  virtual LayoutSizes Measure(int axis) = 0;
  /// Among the sources on one object, the highest priority that has a wish wins.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

}  // namespace parlour
