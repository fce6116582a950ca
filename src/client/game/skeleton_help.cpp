/*
 * Starts skeleton animations for scripts and ties callbacks to their completion or to named
 * events. SetAnim and SetResAnim initialise the graphic first and share CallAtCompletion;
 * SetLimitAnim plays on the graphic as it stands.
 */
#include "client/game/skeleton_help.h"

namespace parlour {
namespace {

void CallAtCompletion(TrackEntry& entry, const SkeletonHelp::TableCallback& callback, const Ref<Table>& table) {
  // Without a callback no listener is added. The lambda holds its own copies of the callback and
  // the table reference, since both parameters are gone by the time it runs.
  if (callback) entry.onComplete->AddListener([=] { callback(table); });
}

}  // namespace

void SkeletonHelp::Describe(TypeBuilder<SkeletonHelp>& type) {
  type.Static("SetAnim", &SetAnim)
      .Names("graphic, name, loop, callback(table), table")
      .Static("SetAnimEvent", &SetAnimEvent)
      .Names("graphic, eventName, callback")
      .Static("SetLimitAnim", &SetLimitAnim)
      .Names("graphic, name, loop, time, callback")
      .Static("SetResAnim", &SetResAnim)
      .Names("graphic, position, callback(table), table");
}

void SkeletonHelp::SetAnim(SkeletonGraphic& graphic, const std::string& name, bool loop, TableCallback callback,
                           Ref<Table> table) {
  graphic.Initialize(true);
  CallAtCompletion(*graphic.SetAnimation(0, name, loop), callback, table);
}

void SkeletonHelp::SetAnimEvent(SkeletonGraphic& graphic, const std::string& eventName, Action callback) {
  // Each call adds one more listener, which hears all events of the graphic and picks its own by
  // name.
  graphic.onEvent->AddListener([=](const std::string& name) {
    if (name == eventName) callback();
  });
}

void SkeletonHelp::SetLimitAnim(SkeletonGraphic& graphic, const std::string& name, bool loop, float time,
                                Action callback) {
  const Ref<TrackEntry> entry = graphic.SetAnimation(0, name, loop);
  // The length is set on the animation that the entry points to, not on the entry.
  entry->animation->SetDuration(time);
  entry->onComplete->AddListener(callback);
}

void SkeletonHelp::SetResAnim(SkeletonGraphic& graphic, Vector3 position, TableCallback callback, Ref<Table> table) {
  graphic.Initialize(true);
  // Placed after the graphic is initialised and before its object is activated. The z of the
  // position is dropped.
  graphic.GetBone("point")->position = Vector2(position) / SkeletonGraphic::kUnit;
  graphic.Owner().SetActive(true);
  CallAtCompletion(*graphic.SetAnimation(0, "animation", false), callback, table);
}

}  // namespace parlour
