/*
 * Runs callbacks by game time, one pass for each OnUpdate. Timeout puts a new entry either in
 * updateList, whose entries are called in every pass, or in List, sorted by due time. A pass goes
 * through the first and then the second. Callbacks may add, cancel or remove entries meanwhile, so
 * both loops look at the lists afresh after each call instead of keeping iterators.
 */
#include "client/util/timer222.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/game_time.h"

namespace parlour {
namespace {

/// A gap that a script has put in the list is due at once, and is then dropped.
int64_t DueTimeOf(const Ref<TimerEntry>& entry) { return entry ? entry->Timeout : INT64_MIN; }

// Caps the sum at INT64_MAX: at 5000, an interval of INT64_MAX would overflow, and gives INT64_MAX
// instead.
int64_t DueAfter(int64_t interval) {
  const int64_t now = Timer222::GetTimestamp();
  return now + std::min(interval, INT64_MAX - now);
}

}  // namespace

void TimerEntry::Describe(TypeBuilder<TimerEntry, Object>& type) {
  type.Constructor<>()
      .Field("Timeout", &Self::Timeout, kScript)
      .Field("Interval", &Self::Interval, kScript)
      .Field("isloop", &Self::isloop, kScript)
      .Field("exit", &Self::exit, kScript)
      .Field("Callback", &Self::Callback, kScript)
      .Field("updateCB", &Self::updateCB, kScript)
      .Names("entry")
      .Method("Cancel", &Self::Cancel)
      .Method("CompareTo", &Self::CompareTo)
      .Names("other");
}

void Timer222::Describe(TypeBuilder<Timer222, Object>& type) {
  type.Constructor<>()
      .StaticField("Instance", &Instance)
      .Static("GetInstance", &GetInstance)
      .Static("GetTimestamp", &GetTimestamp)
      .Field("List", &Self::List, kScript)
      .Field("updateList", &Self::updateList, kScript)
      .Method("Timeout", &Self::Timeout)
      .Names("interval, callback, loop, isupdate, updatecb(entry)")
      .Method("OnUpdate", &Self::OnUpdate);
}

int64_t Timer222::GetTimestamp() { return Truncate<int64_t>(std::floor(GameTime::Now() * 1000)); }

Ref<TimerEntry> Timer222::Timeout(int64_t interval, Action callback, bool loop, bool isupdate,
                                  Callback<void(TimerEntry&)> updatecb) {
  if (interval <= 0 || (!callback && !isupdate)) return nullptr;
  const auto entry = New<TimerEntry>();
  entry->Interval = interval;
  entry->isloop = loop;
  entry->Callback = std::move(callback);
  entry->updateCB = std::move(updatecb);
  entry->Timeout = DueAfter(interval);
  isupdate ? updateList.push_back(entry) : Insert(*entry);
  return entry;
}

void Timer222::Insert(TimerEntry& entry) {
  // Scripts can write the due times, and the list itself.
  if (!std::ranges::is_sorted(List, {}, DueTimeOf)) std::ranges::stable_sort(List, {}, DueTimeOf);
  // With 300, 500 and 800 in the list, a new 500 goes just before 800.
  List.insert(std::ranges::upper_bound(List, entry.Timeout, {}, DueTimeOf), &entry);
}

void Timer222::OnUpdate() {
  if (std::exchange(_inPass, true)) return;
  ++_pass;
  RunPerFrameEntries();
  RunDueEntries();
  _inPass = false;
}

void Timer222::RunPerFrameEntries() {
  for (size_t i = 0; i < updateList.size();) {
    TimerEntry* entry = updateList[i].Get();
    if (entry) Guarded([&] { entry->updateCB(*entry); });
    // The callback may have changed the list, so the entry is erased only if it is still at i. The
    // next one then slides into i, which therefore does not advance.
    const bool isOver = (!entry || entry->exit) && i < updateList.size() && updateList[i] == entry;
    isOver ? void(updateList.erase(updateList.begin() + static_cast<ptrdiff_t>(i))) : void(++i);
  }
}

void Timer222::RunDueEntries() {
  const int64_t now = GetTimestamp();
  // An entry fires at most once in a pass, even if a script has set its Interval to 0 and it is
  // due again at once.
  const auto hasNotFired = [this](const Ref<TimerEntry>& entry) { return !entry || entry->_firedInPass != _pass; };
  while (true) {
    const auto next = std::ranges::find_if(List, hasNotFired);
    if (next == List.end() || DueTimeOf(*next) > now) return;
    TimerEntry* entry = next->Get();
    const bool fires = entry && !entry->exit;
    const bool loops = fires && entry->isloop;
    if (!loops) List.erase(next);
    if (!fires) continue;

    entry->_firedInPass = _pass;
    Guarded(entry->Callback);
    if (!loops) continue;
    // Counted from now, not from the missed due time: with an interval of 100, an entry due at
    // 1000 that runs at 1250 is next due at 1350.
    entry->Timeout = DueAfter(entry->Interval);
    // A callback that took its entry out of the list has ended the loop.
    if (std::erase(List, entry) > 0) Insert(*entry);
  }
}

}  // namespace parlour
