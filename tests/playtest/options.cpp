/*
 * Turns the command line into an Options value, taking the words in pairs of option and value.
 * Parse hands each pair to Apply, which picks the field and lets Argument read the text as a
 * number, a choice, a goal or a size. Anything that cannot be read throws an engine::Error, so a
 * caller gets either complete options or none.
 */
#include "playtest/options.h"

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/utf8.h"

#include <charconv>

namespace ostrel::playtest {
namespace {

/// One option with its value, which it reads in whatever way is wanted.
struct Argument {
    std::string_view option;
    std::string_view value;

    // Names the whole value even when just a part of it was wrong: --size 0x5 is refused as "0x5".
    // As it never returns, the readers below need no result after calling it.
    [[noreturn]] void Refuse() const { throw engine::Error("{} does not take \"{}\"", option, value); }

    template <class T>
    T Number(std::string_view text, T lowest) const {
        T number{};
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, number);
        // The whole text has to be the number: "12x" stops before the end, and an empty text or
        // one too large for the type sets an error. The test for finite numbers matters for
        // floating point, where from_chars also accepts "inf" and "nan".
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number) || number < lowest) {
            Refuse();
        }
        return number;
    }

    template <class E>
    E Choice(std::string_view text) const {
        for (const E choice : engine::EnumValues<E>()) {
            // Only the name from the enum is put in lower case, so "careful" matches and "Careful"
            // is refused.
            if (engine::utf8::ToLower(engine::EnumName(choice)) == text) {
                return choice;
            }
        }
        Refuse();
    }

    Goal AsGoal() const {
        const size_t equals = value.find('=');
        const auto kind = Choice<Goal::Kind>(value.substr(0, equals));
        const bool counts = kind == Goal::Kind::Quests || kind == Goal::Kind::Steps;
        // A count must be given exactly where the kind takes one. "quests=3" and "tutorial" pass,
        // while "quests" and "tutorial=2" are refused. Without an equals sign, substr above has
        // already taken the whole text as the kind.
        if (counts != (equals != std::string_view::npos)) {
            Refuse();
        }
        return {kind, counts ? Number(value.substr(equals + 1), 1) : 1};
    }

    engine::Int2 AsSize() const {
        const size_t by = value.find('x');
        if (by == std::string_view::npos) {
            Refuse();
        }
        // Splits at the first x, so "1920x1080x2" is refused because "1080x2" is not a number.
        // Both sides must be at least 1.
        return {Number(value.substr(0, by), 1), Number(value.substr(by + 1), 1)};
    }
};

constexpr float SlowestSpeed = 0.01f;

// Sets one field per call, so when an option is repeated the last value wins. Options that take
// text are stored unchecked here.
void Apply(const Argument& argument, Options& options) {
    const auto [option, value] = argument;

    if (option == "--seed") {
        options.seed = argument.Number(value, 0);
    } else if (option == "--quest") {
        options.quest = value;
    } else if (option == "--class") {
        options.heroClass = value;
    } else if (option == "--until") {
        options.until = argument.AsGoal();
    } else if (option == "--player") {
        options.player = argument.Choice<PlayerKind>(value);
    } else if (option == "--input") {
        options.input = argument.Choice<engine::PointerKind>(value);
    } else if (option == "--size") {
        options.size = argument.AsSize();
    } else if (option == "--locale") {
        options.locale = argument.Choice<LOCALE>(value);
    } else if (option == "--speed") {
        options.speed = argument.Number(value, SlowestSpeed);
    } else if (option == "--home") {
        options.home = value;
    } else if (option == "--shots") {
        options.shots = value;
    } else if (option == "--measure") {
        options.measure = value;
    } else if (option == "--draw-every") {
        // Measures takes 0 to mean no drawing, but here the least interval accepted is 1.
        options.drawEvery = argument.Number(value, 1);
    } else {
        throw engine::Error("There is no option {}", option);
    }
}

} // namespace

// This text is separate from the chain of options in Apply, so a new option has to be added in
// both.
const std::string_view Options::Usage = R"(Plays the game without a window, through the pointer alone.

  --seed N                                       for the game and the player (1)
  --quest ID, --class NAME                       start in that quest, with a hero of that class
  --until quests=N|steps=N|tutorial|credits      the goal (quests=1)
  --player careful|random|monkey|hasty           plays to win, makes any legal choice, taps anywhere, or plays
                                                 to win without waiting for the lessons and opens what a
                                                 curious player opens (careful)
  --input touch|mouse                            the device (touch)
  --size WxH                                     the display (1920x1080)
  --locale en|zhhans|zhhant|ja|ko                the language
  --speed X                                      the animation speed
  --home DIR                                     the data folder, continued if it holds a game (a temporary one)
  --shots DIR                                    save a picture of each screen state and text fault
  --measure FILE                                 draw every frame, and write its times and the memory there
  --draw-every N                                 with --measure, also draw every Nth frame offscreen, as a window
                                                 with software drawing does, so that the memory counts that too
)";

Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); index += 2) {
        // Checked before the pair is read, as the last word of an odd number has nothing after it.
        // Whatever follows an option is its value, even if it looks like an option: "--quest
        // --seed" asks for a quest called "--seed".
        if (index + 1 == arguments.size()) {
            throw engine::Error("{} needs a value", arguments[index]);
        }
        Apply({arguments[index], arguments[index + 1]}, options);
    }
    return options;
}

} // namespace ostrel::playtest
