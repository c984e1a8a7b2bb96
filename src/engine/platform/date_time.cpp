/*
 * Converts between an instant, kept as milliseconds since the start of 1970 in UTC, and the date
 * and time that a clock at a given offset shows. The constructor takes the offset away and `Civil`
 * adds it back; the texts are all built from what `Civil` returns. `ParseTimestamp` checks the
 * form first, then the ranges, and only then builds the instant through the constructor.
 */
#include "engine/platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace engine {
namespace {

namespace chrono = std::chrono;

// Time zone rules set clocks up to a day from UTC, and further in a rule of one's own: every offset that
// the form's two digits hold is read, and one beyond them is written in UTC.
constexpr int LargestOffsetMinutes = 99 * 60 + 59;

constexpr std::array MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first here and in the Korean list, because `FullUniversalText` indexes both with a
// weekday that counts Sunday as 0.
constexpr std::array DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr std::array KoreanDayNames = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

// Accepts a day that does not exist, such as 30 February; `ok()` on the result tells.
chrono::year_month_day DateOf(const CivilTime& civil) {
    return chrono::year(civil.year) / civil.month / civil.day;
}

std::string ClockText(int hour, const CivilTime& civil) {
    return fmt::format("{}:{:02}:{:02}", hour, civil.minute, civil.second);
}

std::string TwelveHourText(const CivilTime& civil) {
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1
    // = 1.
    return ClockText((civil.hour + 11) % 12 + 1, civil);
}

std::string EnglishTimeText(const CivilTime& civil) {
    return TwelveHourText(civil) + (civil.hour < 12 ? " AM" : " PM");
}

/// In a shape, "9" stands for any digit and "+" for either sign.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of different lengths are never equal, so after a match the fixed positions can be read
    // without a bounds check.
    return std::ranges::equal(text, shape, [](char found, char wanted) {
        if (wanted == '9') {
            return found >= '0' && found <= '9';
        }
        return found == wanted || (wanted == '+' && found == '-');
    });
}

} // namespace

DateTime::DateTime(const CivilTime& civil, int offsetMinutes) : offsetMinutes(offsetMinutes) {
    // The minutes may go below zero or past 59, as durations simply add up: 14:07 at +60 is 14
    // hours and -53 minutes, which is 13:07 in UTC.
    const auto instant = chrono::sys_days(DateOf(civil)) + chrono::hours(civil.hour) +
                         chrono::minutes(civil.minute - offsetMinutes) + chrono::seconds(civil.second) +
                         chrono::milliseconds(civil.millisecond);
    // The milliseconds in the sum make its unit milliseconds, whatever the other terms are counted
    // in.
    unixMilliseconds = instant.time_since_epoch().count();
}

// The milliseconds are in UTC already, so the offset is only stored and does not move the instant.
DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, int offsetMinutes) {
    DateTime time;
    time.unixMilliseconds = milliseconds;
    time.offsetMinutes = offsetMinutes;
    return time;
}

std::optional<DateTime> DateTime::ParseTimestamp(std::string_view text) {
    if (!HasShape(text, "9999-99-99T99:99:99+99:99")) {
        return std::nullopt;
    }

    const auto number = [text](size_t start, size_t digits = 2) {
        return std::stoi(std::string(text.substr(start, digits)));
    };
    // The positions follow the shape above, with the sign at 19 and the offset at 20 and 23. The
    // milliseconds stay 0.
    const CivilTime civil{number(0, 4), number(5), number(8), number(11), number(14), number(17)};
    const int offset = number(20) * 60 + number(23);

    // The calendar library knows a year 0, so it is refused separately.
    const bool dateExists = civil.year > 0 && DateOf(civil).ok();
    const bool timeExists = civil.hour < 24 && civil.minute < 60 && civil.second < 60;
    // The offset's minutes need their own test, since "+01:75" would add up to an ordinary 135.
    if (!dateExists || !timeExists || number(23) >= 60 || offset > LargestOffsetMinutes) {
        return std::nullopt;
    }
    // The sign is read from the text, because the hours of "-00:30" are 0 and cannot carry it.
    return DateTime(civil, text[19] == '-' ? -offset : offset);
}

CivilTime DateTime::Civil() const {
    const chrono::sys_time<chrono::milliseconds> shown(chrono::milliseconds(unixMilliseconds) +
                                                       chrono::minutes(offsetMinutes));
    // Rounds down, also before 1970: -1 ms belongs to 31 December 1969 and leaves 23:59:59.999,
    // where rounding toward zero would leave a negative time of day.
    const auto midnight = chrono::floor<chrono::days>(shown);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(shown - midnight);

    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

std::string DateTime::Timestamp() const {
    if (std::abs(offsetMinutes) > LargestOffsetMinutes) {
        // The copy has offset 0, so this calls itself only once.
        return AtOffset(0).Timestamp();
    }

    const CivilTime civil = Civil();
    // Split without its sign, which is written by itself: -90 becomes "-01:30". The milliseconds
    // are dropped, so reading the text back gives the whole second.
    const int offset = std::abs(offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", civil.year, civil.month, civil.day,
                       civil.hour, civil.minute, civil.second, offsetMinutes < 0 ? '-' : '+', offset / 60,
                       offset % 60);
}

std::string DateTime::GeneralText() const {
    const CivilTime civil = Civil();
    return fmt::format("{}/{}/{:04} {}", civil.month, civil.day, civil.year, EnglishTimeText(civil));
}

std::string DateTime::FullUniversalText(Language language) const {
    // The date may differ from the one on the instant's own clock: 00:30 on 5 March at +01:00 is
    // 23:30 on 4 March here.
    const CivilTime civil = AtOffset(0).Civil();
    const unsigned weekday = chrono::weekday(DateOf(civil)).c_encoding();

    switch (language) {
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
    case Language::Japanese:
        return fmt::format("{}年{}月{}日 {}", civil.year, civil.month, civil.day,
                           ClockText(civil.hour, civil));
    case Language::Korean:
        return fmt::format("{}년 {}월 {}일 {} {} {}", civil.year, civil.month, civil.day,
                           KoreanDayNames[weekday], civil.hour < 12 ? "오전" : "오후", TwelveHourText(civil));
    default:
        // Months count from 1 and the list from 0, so March is at index 2.
        return fmt::format("{}, {} {}, {} {}", DayNames[weekday], MonthNames[civil.month - 1], civil.day,
                           civil.year, EnglishTimeText(civil));
    }
}

} // namespace engine
