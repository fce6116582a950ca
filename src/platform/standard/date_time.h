#pragma once

#include <chrono>

#include "platform/meta/describe.h"

// Both classes count whole milliseconds and never change. What would leave their range throws.

namespace parlour {

class TimeSpan final : public Object {
  PARLOUR_CLASS(TimeSpan, Object, "Standard.TimeSpan");

  explicit TimeSpan(std::chrono::duration<double> length);

  /// "[-][days.]hh:mm:ss[.fff]"
  std::string ToString() const override;

  const std::chrono::milliseconds length;
};

/// A reading of the calendar and the clock, local or UTC, in the years 1 to 9999. Sums, differences and comparisons go
/// by the readings alone.
class DateTime final : public Object {
  PARLOUR_CLASS(DateTime, Object, "Standard.DateTime");

  using Reading = std::chrono::sys_time<std::chrono::milliseconds>;

  DateTime(Reading reading, bool isUtc);
  /// A local one.
  static Ref<DateTime> Of(int year, int month, int day, int hour, int minute, int second, int millisecond);
  /// "yyyy-MM-dd", perhaps followed by "HH:mm" or "HH:mm:ss". It is local unless it ends in "Z".
  static Ref<DateTime> Parse(const std::string& text);
  static Ref<DateTime> UtcNow();

  std::chrono::year_month_day Date() const { return std::chrono::floor<std::chrono::days>(reading); }
  std::chrono::hh_mm_ss<std::chrono::milliseconds> Time() const;

  Ref<DateTime> Add(const TimeSpan& span) const { return New<DateTime>(reading + span.length, isUtc); }
  /// A day that the month lacks becomes its last.
  Ref<DateTime> AddMonths(int16_t count) const;
  Ref<DateTime> ToUtc() const;
  Ref<DateTime> ToLocal() const;

  /// Runs of y, M, d, H, m and s stand for the year down to the second, padded to their length, and f for the digits of
  /// the second's fraction. Anything else stands for itself.
  std::string Format(std::string_view pattern) const;
  std::string ToString() const override { return Format("yyyy-MM-dd HH:mm:ss"); }

  const Reading reading;
  const bool isUtc;
};

}  // namespace parlour
