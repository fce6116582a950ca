#pragma once

#include "platform/gui/graphic.h"

namespace parlour {

/// Takes a graphic's tint to a colour, in unscaled time. It costs nothing while it rests.
class TintFade {
 public:
  /// Takes the place of the fade under way. The graphic may be none.
  void To(Graphic* graphic, Color tint, float seconds);

 private:
  Ref<Coroutine> _routine;
};

}  // namespace parlour
