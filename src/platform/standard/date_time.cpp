/*
 * Implements time spans and dates on top of std::chrono. The unit templates SpanOf, Total, Part
 * and Plus supply most of the script members, one instance for each unit. Every operation makes a
 * new object, so the two constructors are where ranges are enforced. A reading is stored as a
 * sys_time even when it is local; isUtc alone tells the two apart, and ToUtc and ToLocal convert
 * with the system's time zone.
 */
#include "platform/standard/date_time.h"

#include <cmath>
#include <ctime>

namespace parlour {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / 1 / 1;
// The end is exclusive, so the last valid reading is the final millisecond of the year 9999.
constexpr sys_days kEndDay = year(10000) / 1 / 1;

milliseconds Rounded(duration<double> length) {
  // The test is negated so that NaN, for which each comparison is false, throws as well. Below
  // 1e12 seconds a double still resolves single milliseconds, so a whole number of them survives
  // the trip through double.
  if (!(std::abs(length.count()) < 1e12)) throw Error("the time span is out of range");
  return round<milliseconds>(length);
}

template <class Unit>
Ref<TimeSpan> SpanOf(double count) {
  // The count may have a fraction: 1.5 hours become 5400 seconds.
  return New<TimeSpan>(duration<double, typename Unit::period>(count));
}

template <class Unit>
double Total(const TimeSpan& span) {
  // Keeps the fraction, so 90 minutes are 1.5 total hours.
  return duration<double, typename Unit::period>(span.length).count();
}

/// The whole units that are left over by the next larger one.
template <class Unit, class Larger>
int64_t Part(const TimeSpan& span) {
  // The remainder is taken first: of 26 h 30 min, 2 h 30 min are left after whole days, so the
  // hours are 2. Both steps round toward zero, and a span of -90 minutes has -1 hours and -30
  // minutes.
  return duration_cast<Unit>(span.length % Larger(1)).count();
}

template <class Unit>
Ref<DateTime> Plus(const DateTime& time, double count) {
  // The count is rounded to whole milliseconds by the TimeSpan before it is added.
  return time.Add(*SpanOf<Unit>(count));
}

template <class T>
int Compare(const T& a, const T& b) {
  // Gives -1, 0 or 1.
  return (a > b) - (a < b);
}

// Seconds to add to UTC to get local time. The argument must be a UTC instant, as the offset may
// change over the year with daylight saving.
seconds LocalOffsetAt(DateTime::Reading utc) {
  const std::time_t time = floor<seconds>(utc).time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return seconds(local.tm_gmtoff);
}

}  // namespace

void TimeSpan::Describe(TypeBuilder<TimeSpan, Object>& type) {
  // The number of arguments picks the factory: three start at hours, four at days. The parts are
  // simply summed, so 0, 90, 0 makes 01:30:00.
  type.Factory([](int h, int m, int s) { return New<TimeSpan>(hours(h) + minutes(m) + seconds(s)); })
      .Names("hours, minutes, seconds")
      .Factory([](int d, int h, int m, int s) { return New<TimeSpan>(days(d) + hours(h) + minutes(m) + seconds(s)); })
      .Names("days, hours, minutes, seconds")
      .Static("FromDays", &SpanOf<days>)
      .Names("count")
      .Static("FromHours", &SpanOf<hours>)
      .Names("count")
      .Static("FromMinutes", &SpanOf<minutes>)
      .Names("count")
      .Static("FromSeconds", &SpanOf<seconds>)
      .Names("count")
      .Static("FromMilliseconds", &SpanOf<milliseconds>)
      .Names("count")
      .Property("days", [](const TimeSpan& self) { return duration_cast<days>(self.length).count(); })
      .Property("hours", &Part<hours, days>)
      .Property("minutes", &Part<minutes, hours>)
      .Property("seconds", &Part<seconds, minutes>)
      .Property("milliseconds", &Part<milliseconds, seconds>)
      .Property("totalDays", &Total<days>)
      .Property("totalHours", &Total<hours>)
      .Property("totalMinutes", &Total<minutes>)
      .Property("totalSeconds", &Total<seconds>)
      .Property("totalMilliseconds", &Total<milliseconds>)
      .Method("Compare", [](const TimeSpan& a, const TimeSpan& b) { return Compare(a.length, b.length); })
      .Names("b")
      .Operator(Operator::Add, [](const TimeSpan& a, const TimeSpan& b) { return New<TimeSpan>(a.length + b.length); })
      .Operator(Operator::Subtract,
                [](const TimeSpan& a, const TimeSpan& b) { return New<TimeSpan>(a.length - b.length); })
      .Operator(Operator::Negate, [](const TimeSpan& self) { return New<TimeSpan>(-self.length); })
      .Operator(Operator::Equal, [](const TimeSpan& a, const TimeSpan& b) { return a.length == b.length; });
}

TimeSpan::TimeSpan(duration<double> length) : length(Rounded(length)) {}

std::string TimeSpan::ToString() const {
  // Works on the absolute length, so that the sign is written just once, in front. A span of
  // -90061.5 seconds becomes "-1.01:01:01.500"; the days and the fraction are left out when they
  // are 0.
  const int64_t wholeDays = floor<days>(abs(length)).count();
  const hh_mm_ss time(abs(length) % days(1));
  const int64_t fraction = time.subseconds().count();
  return fmt::format("{}{}{:02}:{:02}:{:02}{}", length < 0ms ? "-" : "", wholeDays ? fmt::format("{}.", wholeDays) : "",
                     time.hours().count(), time.minutes().count(), time.seconds().count(),
                     fraction ? fmt::format(".{:03}", fraction) : "");
}

void DateTime::Describe(TypeBuilder<DateTime, Object>& type) {
  // The four defaults let a script give the date alone, for midnight. Timestamps are seconds since
  // the Unix epoch: FromTimestamp makes a UTC date, and `timestamp` converts a local one to UTC
  // first. Subtracting a TimeSpan gives a date, while subtracting a DateTime gives a span.
  type.Factory(&Of, Defaults(0, 0, 0, 0))
      .Names("year, month, day, hour, minute, second, millisecond")
      .Static("Parse", &Parse)
      .Names("text")
      .Static("FromTimestamp", [](double count) { return Plus<seconds>(*New<DateTime>(Reading(), true), count); })
      .Names("count")
      .StaticProperty("now", [] { return UtcNow()->ToLocal(); })
      .StaticProperty("utcNow", &UtcNow)
      .Field("isUtc", &DateTime::isUtc, kScript)
      .Property("year", [](const DateTime& self) { return static_cast<int>(self.Date().year()); })
      .Property("month", [](const DateTime& self) { return static_cast<unsigned>(self.Date().month()); })
      .Property("day", [](const DateTime& self) { return static_cast<unsigned>(self.Date().day()); })
      .Property("dayOfWeek", [](const DateTime& self) { return weekday(sys_days(self.Date())).c_encoding(); })
      .Property("hour", [](const DateTime& self) { return self.Time().hours().count(); })
      .Property("minute", [](const DateTime& self) { return self.Time().minutes().count(); })
      .Property("second", [](const DateTime& self) { return self.Time().seconds().count(); })
      .Property("millisecond", [](const DateTime& self) { return self.Time().subseconds().count(); })
      .Property("date", [](const DateTime& self) { return New<DateTime>(sys_days(self.Date()), self.isUtc); })
      .Property("timestamp",
                [](const DateTime& self) { return duration<double>(self.ToUtc()->reading - Reading()).count(); })
      .Method("AddMonths", &DateTime::AddMonths)
      .Names("count")
      .Method("AddDays", &Plus<days>)
      .Names("count")
      .Method("AddHours", &Plus<hours>)
      .Names("count")
      .Method("AddMinutes", &Plus<minutes>)
      .Names("count")
      .Method("AddSeconds", &Plus<seconds>)
      .Names("count")
      .Method("ToUtc", &DateTime::ToUtc)
      .Method("ToLocal", &DateTime::ToLocal)
      .Method("Format", &DateTime::Format)
      .Names("pattern")
      .Method("Compare", [](const DateTime& a, const DateTime& b) { return Compare(a.reading, b.reading); })
      .Names("b")
      .Operator(Operator::Add, &DateTime::Add)
      .Operator(Operator::Subtract,
                [](const DateTime& time, const TimeSpan& span) { return time.Add(*New<TimeSpan>(-span.length)); })
      .Operator(Operator::Subtract,
                [](const DateTime& a, const DateTime& b) { return New<TimeSpan>(a.reading - b.reading); })
      .Operator(Operator::Equal, [](const DateTime& a, const DateTime& b) { return a.reading == b.reading; });
}

// Sums, month steps and conversions all build their result here, so one that leaves the calendar
// throws.
DateTime::DateTime(Reading reading, bool isUtc) : reading(reading), isUtc(isUtc) {
  if (reading < kFirstDay || reading >= kEndDay) throw Error("the date is out of range");
}

Ref<DateTime> DateTime::Of(int y, int month, int d, int hour, int minute, int second, int millisecond) {
  const auto isBelow = [](int number, int end) { return number >= 0 && number < end; };
  const year_month_day date = year(y) / month / d;
  // The chrono fields are narrower than int, so a month of 257 could wrap to a valid one; the
  // plain ranges catch that. A month or day of 0, or 30 February, is left to ok(). Year 0 passes
  // both and is refused by the constructor.
  if (!isBelow(y, 10000) || !isBelow(month, 13) || !isBelow(d, 32) || !date.ok() || !isBelow(hour, 24) ||
      !isBelow(minute, 60) || !isBelow(second, 60) || !isBelow(millisecond, 1000)) {
    throw Error("there is no such date or time");
  }
  const milliseconds time = hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
  return New<DateTime>(sys_days(date) + time, false);
}

Ref<DateTime> DateTime::Parse(const std::string& text) {
  // A tail counts only if it uses up the text, but for a final "Z". "2024-05-06 07:08" fails the
  // first two and matches the third. The empty tail takes a bare date as midnight.
  const std::string_view tails[] = {" %H:%M:%S", "T%H:%M:%S", " %H:%M", ""};
  for (const std::string_view tail : tails) {
    // Cleared for each try, so that nothing is left from a failed one and a missing time reads as
    // 0.
    std::tm time{};
    const char* end = strptime(text.c_str(), fmt::format("%Y-%m-%d{}", tail).c_str(), &time);
    // The "?" marks a failed match, as it equals neither of the accepted endings.
    const std::string_view rest = end ? std::string_view(text).substr(end - text.c_str()) : "?";
    if (rest != "" && rest != "Z") continue;
    // strptime lets through days such as 31 February, which Of refuses. Its years count from 1900
    // and its months from 0. Of always makes a local date, so only its reading is kept and the
    // flag is set anew.
    const auto local =
        Of(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, 0);
    return New<DateTime>(local->reading, rest == "Z");
  }
  throw Error("not a date and time: {}", text);
}

Ref<DateTime> DateTime::UtcNow() { return New<DateTime>(floor<milliseconds>(system_clock::now()), true); }

// Rounding down to the day, and not toward zero, keeps the time positive before 1970: one second
// before the epoch is 23:59:59.
hh_mm_ss<milliseconds> DateTime::Time() const { return hh_mm_ss(reading - floor<days>(reading)); }

Ref<DateTime> DateTime::AddMonths(int16_t count) const {
  // Adding months keeps the day's number, which may give a date that doesn't exist, so ok() must
  // be asked before the conversion. 31 January 2024 plus one month becomes 29 February, and one
  // more month from there gives 29 March.
  const year_month_day date = Date() + months(count);
  const sys_days day = date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last);
  return New<DateTime>(day + Time().to_duration(), isUtc);
}

Ref<DateTime> DateTime::ToUtc() const {
  // The offset is that of the instant sought, which the first guess is near enough to.
  return New<DateTime>(isUtc ? reading : reading - LocalOffsetAt(reading - LocalOffsetAt(reading)), true);
}

Ref<DateTime> DateTime::ToLocal() const {
  // A UTC reading is itself the instant to look up, so one look-up is enough here.
  return New<DateTime>(isUtc ? reading + LocalOffsetAt(reading) : reading, false);
}

std::string DateTime::Format(std::string_view pattern) const {
  const year_month_day date = Date();
  const auto time = Time();
  std::string text;
  while (!pattern.empty()) {
    // A run is one character repeated, so "yyyy-MM" is taken as "yyyy", "-" and "MM".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    // The run's length is a least width and never cuts: 7 gives "7" for "s" and "07" for "ss",
    // while 12 gives "12" for both.
    const auto put = [&](int64_t number) { text += fmt::format("{:0{}}", number, run.size()); };
    switch (run.front()) {
      // One or two letters give the year within its century, so 2024 is "24" for "yy"; longer runs
      // give it in full.
      case 'y': put(static_cast<int>(date.year()) % (run.size() <= 2 ? 100 : 10000)); break;
      case 'M': put(static_cast<unsigned>(date.month())); break;
      case 'd': put(static_cast<unsigned>(date.day())); break;
      case 'H': put(time.hours().count()); break;
      case 'm': put(time.minutes().count()); break;
      case 's': put(time.seconds().count()); break;
      case 'f':
        // The fraction is first written as three digits, then cut or filled with zeros on the
        // right. 45 ms is "045", which gives "0" for "f", "04" for "ff" and "0450" for "ffff".
        text += fmt::format("{0:0<{1}.{1}}", fmt::format("{:03}", time.subseconds().count()), run.size());
        break;
      default: text += run;
    }
    pattern.remove_prefix(run.size());
  }
  return text;
}

}  // namespace parlour
