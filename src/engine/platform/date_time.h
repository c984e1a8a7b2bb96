#pragma once

#include "engine/platform/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and a time of day as a calendar and a wall clock show them.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const CivilTime&) const = default;
};

/// An instant, with the offset from UTC of the clock it is read on. Comparisons look at the instant only.
class DateTime {
public:
    /// The first moment of the year 1, in UTC.
    DateTime() : DateTime(CivilTime{}) {}
    explicit DateTime(const CivilTime& civil, int offsetMinutes = 0);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, int offsetMinutes = 0);

    /// Reads what `Timestamp` writes. Any other text, or a date that does not exist, gives nothing.
    static std::optional<DateTime> ParseTimestamp(std::string_view text);

    CivilTime Civil() const;
    std::int64_t UnixMilliseconds() const { return unixMilliseconds; }
    int OffsetMinutes() const { return offsetMinutes; }

    /// The same instant on another clock.
    DateTime AtOffset(int minutes) const { return FromUnixMilliseconds(unixMilliseconds, minutes); }

    /// "2024-03-05T14:07:09+01:00"; in UTC on a clock 100 hours or more from it, which the form cannot hold.
    std::string Timestamp() const;

    /// "3/5/2024 2:07:09 PM"
    std::string GeneralText() const;

    /// "Tuesday, March 5, 2024 1:07:09 PM", or the language's own long form; always in UTC.
    std::string FullUniversalText(Language language) const;

    bool operator==(const DateTime& other) const { return unixMilliseconds == other.unixMilliseconds; }
    auto operator<=>(const DateTime& other) const { return unixMilliseconds <=> other.unixMilliseconds; }

private:
    std::int64_t unixMilliseconds;
    int offsetMinutes;
};

} // namespace engine
