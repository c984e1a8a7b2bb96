#pragma once

#include "playtest/subject.h"

#include <cstdint>

namespace ostrel::playtest {

struct Report {
    bool Passed() const {
        return reached && stalls == 0 && errors == 0 && textFaults == 0 && coveredTexts == 0;
    }

    /// One line.
    std::string ToJson() const;

    bool reached = false;
    Tally tally;
    std::int64_t steps = 0;

    /// Real time.
    double seconds = 0.0;
    int stalls = 0;
    int errors = 0;

    /// Texts that spill out of their boxes or are too small to read, each counted once.
    int textFaults = 0;

    /// Texts hidden behind another panel, each counted once.
    int coveredTexts = 0;
    int shots = 0;
    double peakMib = 0.0;
};

} // namespace ostrel::playtest
