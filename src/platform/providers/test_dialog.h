#pragma once

#include "platform/meta/function.h"
#include "platform/scene/scene_object.h"

namespace parlour {

struct TestChoice {
  /// Of the button's object.
  std::string name;
  std::string label;
  Action then;
};

/// Covers the screen with a dialog that says it is only a test. Each choice closes it.
SceneObject& OpenTestDialog(std::string name, const std::string& title, const std::string& text,
                            const std::vector<TestChoice>& choices);

}  // namespace parlour
