/*
 * Writes a report as a single line of JSON, filling a fixed template by position.
 */
#include "playtest/report.h"

#include "engine/scene/time.h"

#include <fmt/core.h>

namespace ostrel::playtest {

std::string Report::ToJson() const {
    // Doubled braces print as single ones, and arguments must keep the order of the keys. The cast
    // avoids whole-number division, so half a second of steps gives 0.5.
    return fmt::format(R"({{"reached":{},"quests_won":{},"quests_lost":{},"battles":{},"steps":{},)"
                       R"("seconds":{:.3f},"game_seconds":{:.1f},"stalls":{},"errors":{},"text_faults":{},)"
                       R"("covered_texts":{},"shots":{},)"
                       R"("peak_mib":{:.1f}}})",
                       reached, tally.questsWon, tally.questsLost, tally.battles, steps, seconds,
                       static_cast<double>(steps) / engine::StepsPerSecond, stalls, errors, textFaults,
                       coveredTexts, shots, peakMib);
}

} // namespace ostrel::playtest
