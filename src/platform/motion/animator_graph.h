#pragma once

#include "platform/motion/animation_clip.h"

// An animator's states as they are authored; docs/content.md has the format.

namespace parlour {

class AnimatorParameter final : public Object {
  PARLOUR_CLASS(AnimatorParameter, Object, "Engine.AnimatorParameter");

  std::string name;
  double value = 0;
  bool isTrigger = false;
};

class AnimatorState final : public Object {
  PARLOUR_CLASS(AnimatorState, Object, "Engine.AnimatorState");

  std::string name;
  Ref<AnimationClip> clip;
  float speed = 1;
};

/// By default it holds while the parameter is set.
class AnimatorCondition final : public Object {
  PARLOUR_CLASS(AnimatorCondition, Object, "Engine.AnimatorCondition");

  enum class Test { Differs, Equals, Above, Below };

  bool Holds(double actual) const;

  std::string parameter;
  Test test = Test::Differs;
  double value = 0;
  size_t parameterIndex = 0;
};

PARLOUR_ENUM(AnimatorCondition::Test, "Engine.AnimatorCondition.Test", {"Differs", Differs}, {"Equals", Equals},
             {"Above", Above}, {"Below", Below});

class AnimatorTransition final : public Object {
  PARLOUR_CLASS(AnimatorTransition, Object, "Engine.AnimatorTransition");

  /// Empty for any state but the one that it leads to.
  std::string from;
  std::string to;
  std::vector<Ref<AnimatorCondition>> conditions;
  /// The share of its clip that the state plays first.
  float exitProgress = 0;
  /// Of the fade, in seconds.
  float duration = 0;
  Ref<AnimatorState> source;
  Ref<AnimatorState> target;
};

class AnimatorGraph final : public Asset {
  PARLOUR_CLASS(AnimatorGraph, Asset, "Engine.AnimatorGraph");

  void OnLoaded() override;
  // By the NameHash of a name. Both throw for an unknown one.
  AnimatorState& GetState(int hash) const;
  size_t IndexOfParameter(int hash) const;

  std::vector<Ref<AnimatorParameter>> parameters;
  /// An animator starts in the first.
  std::vector<Ref<AnimatorState>> states;
  /// The first that is due is taken, and only one in a frame.
  std::vector<Ref<AnimatorTransition>> transitions;
};

}  // namespace parlour
