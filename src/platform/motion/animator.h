#pragma once

#include "base/signal.h"
#include "platform/motion/animator_graph.h"
#include "platform/scene/behaviour.h"

namespace parlour {

/// Walks a graph of states, in the animation phase, and shows their clips on its object. States and parameters go by
/// the NameHash of their names, and scripts may give either; an unknown one is an error. It starts afresh whenever it
/// comes to life.
class Animator final : public Behaviour {
  PARLOUR_CLASS(Animator, Behaviour, "Engine.Animator");

  AnimatorGraph* Graph() const { return _graph.Get(); }
  void SetGraph(Ref<AnimatorGraph> graph);

  /// `progress` is a share of the clip's length.
  void Play(int state, float progress);
  void CrossFade(int state, float seconds);
  /// Null without a graph.
  const AnimatorState* CurrentState() const { return _current.state.Get(); }

  /// A flag or a trigger is 0 or 1. A trigger goes back to 0 when a transition uses it.
  double GetParameter(int parameter) const { return _values[_graph->IndexOfParameter(parameter)]; }
  void SetParameter(int parameter, double value) { _values[_graph->IndexOfParameter(parameter)] = value; }

  float speed = 1;

 private:
  struct Playing {
    float Progress() const;
    void Advance(float seconds);
    void Show(SceneObject& root, float weight) const;

    Ref<AnimatorState> state;
    float time = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Restart();
  void Step();
  bool IsDue(const AnimatorTransition& transition) const;
  void Enter(AnimatorState& state, float fadeSeconds);

  Ref<AnimatorGraph> _graph;
  std::vector<double> _values;
  Playing _current;
  /// Has a state only while that fades out.
  Playing _previous;
  float _fadeSeconds = 0;
  float _fadedSeconds = 0;
  Connection _stepping;
};

}  // namespace parlour
