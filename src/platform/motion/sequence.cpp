/*
 * Keeps tweens on one time line, sorted by start, and shows a moment by moving each of them to its
 * own local time. The methods that add a tween go through Place, which checks it, marks it as
 * taken and stretches the duration. A callback is a tween of no length, so it needs no path of its
 * own. Entries can run callbacks that move the sequence again, so loops over them watch
 * _moveCount.
 */
#include "platform/motion/sequence.h"

#include <algorithm>

namespace parlour {
namespace {

constexpr int kMaxDepth = 32;

/// A moment of a sequence at which a call is made.
class Cue final : public Tween {
 public:
  explicit Cue(Action callback) : Tween(nullptr, 0, Ease::Linear) { OnComplete(std::move(callback)); }

 private:
  void Show(std::optional<float>) override {}
};

}  // namespace

void Sequence::Describe(TypeBuilder<Sequence, Tween>& type) {
  type.Method("Append", &Sequence::Append)
      .Names("tween")
      .Method("Join", &Sequence::Join)
      .Names("tween")
      .Method("Insert", &Sequence::Insert)
      .Names("seconds, tween")
      .Method("AppendInterval", &Sequence::AppendInterval)
      .Names("seconds")
      .Method("AppendCallback", &Sequence::AppendCallback)
      .Names("callback")
      .Method("InsertCallback", &Sequence::InsertCallback)
      .Names("seconds, callback");
}

Sequence& Sequence::Append(Tween& tween) {
  // Read before Place stretches the duration. A tween joined later starts here too, without the
  // delay of this one.
  const double start = _duration;
  Place(start, tween);
  _lastAppended = start;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  CheckOpen();
  // A tween joined after a pause starts together with the pause, not behind it.
  _lastAppended = _duration;
  _duration += UsableTime(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) { return Append(*New<Cue>(std::move(callback))); }

Sequence& Sequence::InsertCallback(float seconds, Action callback) {
  return Insert(seconds, *New<Cue>(std::move(callback)));
}

void Sequence::CheckOpen() const {
  if (_started || _inSequence) throw Error("nothing can be added to a sequence that has started or is in another");
}

Sequence& Sequence::Place(double start, Tween& tween) {
  // A killed sequence does not throw; it kills the tween that it is offered.
  if (_killed) {
    tween.Kill();
    return *this;
  }
  CheckOpen();
  if (&tween == this || tween._inSequence) throw Error("a tween can be in one sequence only, and not in itself");
  if (tween._started) throw Error("a tween that has started cannot join a sequence");
  if (!std::isfinite(tween.Length())) throw Error("an endless tween cannot join a sequence");
  if (const auto* inner = Cast<Sequence>(&tween)) {
    if (inner->_depth >= kMaxDepth) throw Error("sequences are nested too deeply");
    // An inner depth of 3 makes this at least 4. The inner depth can no longer change, since
    // CheckOpen refuses additions to a sequence that is inside another.
    _depth = std::max(_depth, inner->_depth + 1);
  }

  tween._inSequence = true;
  start += tween._delay;
  // upper_bound puts a tween behind those with the same start, so they run in the order in which
  // they were added. Inserted at 2 with a delay of 0.5 and a length of 3, a tween starts at 2.5
  // and the sequence lasts at least 5.5.
  _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, &tween});
  _duration = std::max(_duration, start + tween.Length());
  return *this;
}

// Going back, the later tweens are undone first, so that of several on one value the earliest has the last word.
void Sequence::Show(std::optional<float> share) {
  const double time = share ? Clamp01(*share) * _duration : kBefore;
  const bool forwards = std::exchange(_shownTime, time) <= time;
  const uint64_t move = _moveCount;
  for (size_t i = 0; i != _entries.size() && move == _moveCount; ++i) {
    const Entry& entry = _entries[forwards ? i : _entries.size() - 1 - i];
    // At the very end each tween gets its exact length, as the subtraction could round to just
    // short of it.
    entry.tween->MoveTo(share == 1.0f ? entry.tween->Length() : time - entry.start);
  }
}

void Sequence::LeaveLoop(bool atEnd, bool startsOver) {
  const uint64_t move = _moveCount;
  Show(atEnd ? std::optional(1.0f) : std::nullopt);
  // Rewinding puts the entries back before their start, so that the next loop passes them forwards
  // again.
  if (startsOver && move == _moveCount) Show(std::nullopt);
}

void Sequence::OnEnd(bool withHooks) {
  for (const Entry& entry : _entries) entry.tween->End(withHooks && !entry.tween->IsOrphaned());
}

// Living cues do not count: two orphaned tweens and a cue make an orphaned sequence. One that
// holds nothing but living cues, or nothing at all, is not orphaned by its entries.
bool Sequence::IsOrphaned() const {
  if (Tween::IsOrphaned()) return true;
  bool anyOrphaned = false;
  for (const Entry& entry : _entries) {
    if (entry.tween->IsOrphaned()) {
      anyOrphaned = true;
    } else if (!dynamic_cast<const Cue*>(entry.tween.Get())) {
      return false;
    }
  }
  return anyOrphaned;
}

}  // namespace parlour
