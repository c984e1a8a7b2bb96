/*
 * Runs one playtest from the command line, prints its report as JSON and answers with success,
 * failure, or 2 when an engine::Error ends it.
 */
#include "engine/platform/memory.h"
#include "playtest/game_subject.h"
#include "playtest/playtest.h"

#include <iostream>

int main(int count, char** words) {
    using namespace ostrel::playtest;

    constexpr int BadUsage = 2;
    const std::vector<std::string_view> arguments(words + 1, words + count);
    // Looked for before parsing, because Parse would refuse a lone --help for want of a value.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << Options::Usage;
        return EXIT_SUCCESS;
    }

    engine::MapLargeBlocksApart();
    try {
        const Options options = Options::Parse(arguments);
        GameSubject game;
        const Report report = Run(options, game, *MakePlayer(options), std::cout);

        std::cout << report.ToJson() << '\n';
        return report.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const engine::Error& error) {
        std::cerr << error.what() << "\nSee ostrel-playtest --help\n";
        return BadUsage;
    }
}
