/*
 * Describes the parts of an animator graph to the type system and prepares a loaded graph for use.
 * OnLoaded turns the names in transitions and conditions into references and indices, so an
 * animator does not search by name as it steps. Lookups from outside go by hash, through GetState
 * and IndexOfParameter.
 */
#include "platform/motion/animator_graph.h"

#include "base/digest.h"
#include "platform/motion/authored_lists.h"

namespace parlour {
namespace {

template <class T>
size_t IndexOfHash(const std::vector<Ref<T>>& list, int hash, std::string_view kind) {
  // Hashes each name in turn and takes the first that matches, so of two entries with the same
  // name the later one is not reached.
  const auto found = std::ranges::find(list, hash, [](const Ref<T>& entry) { return NameHash(entry->name); });
  if (found == list.end()) throw Error("the animator has no such {}", kind);
  return found - list.begin();
}

}  // namespace

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter, Object>& type) {
  type.Field("name", &AnimatorParameter::name, kSaved)
      .Field("value", &AnimatorParameter::value, kSaved)
      .Field("isTrigger", &AnimatorParameter::isTrigger, kSaved);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState, Object>& type) {
  type.Field("name", &AnimatorState::name, kSaved)
      .Field("clip", &AnimatorState::clip, kSaved)
      .Field("speed", &AnimatorState::speed, kSaved);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition, Object>& type) {
  type.Field("parameter", &AnimatorCondition::parameter, kSaved)
      .Field("test", &AnimatorCondition::test, kSaved)
      .Field("value", &AnimatorCondition::value, kSaved);
}

bool AnimatorCondition::Holds(double actual) const {
  if (test == Test::Above) return actual > value;
  if (test == Test::Below) return actual < value;
  // For Equals and Differs. With the defaults, Differs and 0, an actual 1 gives false == false, so
  // the condition holds; an actual 0 gives true == false, so it does not.
  return (actual == value) == (test == Test::Equals);
}

// `source` and `target` are not described, as OnLoaded derives them from `from` and `to`. The same
// goes for a condition's parameterIndex.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition, Object>& type) {
  type.Field("from", &AnimatorTransition::from, kSaved)
      .Field("to", &AnimatorTransition::to, kSaved)
      .Field("conditions", &AnimatorTransition::conditions, kSaved)
      .Field("exitProgress", &AnimatorTransition::exitProgress, kSaved)
      .Field("duration", &AnimatorTransition::duration, kSaved);
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph, Asset>& type) {
  type.Field("parameters", &AnimatorGraph::parameters, kSaved)
      .Field("states", &AnimatorGraph::states, kSaved)
      .Field("transitions", &AnimatorGraph::transitions, kSaved);
}

void AnimatorGraph::OnLoaded() {
  // Null entries are refused first, because the name searches below read every entry up to the
  // match.
  RequireEntries(parameters, "parameters");
  RequireEntries(states, "states");
  RequireEntries(transitions, "transitions");
  for (const auto& transition : transitions) {
    // An empty `from` leaves `source` null, which Animator::IsDue takes as any state but the
    // target.
    if (!transition->from.empty()) transition->source = states[IndexOfName(states, transition->from, "state")];
    transition->target = states[IndexOfName(states, transition->to, "state")];
    RequireEntries(transition->conditions, "conditions");
    for (const auto& condition : transition->conditions) {
      condition->parameterIndex = IndexOfName(parameters, condition->parameter, "parameter");
    }
  }
}

AnimatorState& AnimatorGraph::GetState(int hash) const { return *states[IndexOfHash(states, hash, "state")]; }

size_t AnimatorGraph::IndexOfParameter(int hash) const { return IndexOfHash(parameters, hash, "parameter"); }

}  // namespace parlour
