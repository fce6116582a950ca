#pragma once

#include "platform/motion/tween.h"

namespace parlour {

/// Tweens, pauses and calls on one time line. It is filled before it starts or joins another sequence. A tween in it
/// keeps the delay and the loops that it has when it is added; when its target is destroyed the others go on, and the
/// sequence ends quietly with the last of its tweens' targets.
class Sequence final : public Tween {
  PARLOUR_CLASS(Sequence, Tween, "Tweening.Sequence");

  /// After everything so far.
  Sequence& Append(Tween& tween);
  /// Together with what was appended last.
  Sequence& Join(Tween& tween) { return Place(_lastAppended, tween); }
  /// Throws for a tween that is endless, has started or is in a sequence already.
  Sequence& Insert(float seconds, Tween& tween) { return Place(UsableTime(seconds), tween); }
  Sequence& AppendInterval(float seconds);
  /// The call is made whenever the sequence passes that time going forwards.
  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(float seconds, Action callback);

 private:
  friend class Tweens;

  struct Entry {
    double start;
    Ref<Tween> tween;
  };

  Sequence() : Tween(nullptr, 0, Ease::Linear) {}

  void CheckOpen() const;
  Sequence& Place(double start, Tween& tween);
  void Show(std::optional<float> share) override;
  void LeaveLoop(bool atEnd, bool startsOver) override;
  void OnEnd(bool withHooks) override;
  bool IsOrphaned() const override;

  /// In the order of their starts.
  std::vector<Entry> _entries;
  double _lastAppended = 0;
  double _shownTime = kBefore;
  /// How many sequences lie inside each other in it.
  int _depth = 1;
};

}  // namespace parlour
