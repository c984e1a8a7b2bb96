#pragma once

#include "content/locale/locale.h"
#include "support/pointer_driver.h"

#include <filesystem>

namespace ostrel::playtest {

struct Goal {
    enum class Kind { Quests, Steps, Tutorial, Credits };

    Kind kind = Kind::Quests;

    /// Quests ended, won or lost, or steps of the engine.
    int count = 1;
};

enum class PlayerKind { Careful, Random, Monkey, Hasty };

/// The careful player and the hasty one choose alike: the hasty one only acts sooner.
inline bool PlaysCarefully(PlayerKind kind) {
    return kind == PlayerKind::Careful || kind == PlayerKind::Hasty;
}

struct Options {
    static const std::string_view Usage;

    /// Throws an Error that names the option it cannot make sense of.
    static Options Parse(std::span<const std::string_view> arguments);

    int seed = 1;
    std::optional<std::string> quest;
    std::optional<std::string> heroClass;
    Goal until;
    PlayerKind player = PlayerKind::Careful;
    engine::PointerKind input = engine::PointerKind::Touch;
    engine::Int2 size{1920, 1080};

    /// Without these two the game's own settings hold.
    std::optional<LOCALE> locale;
    std::optional<float> speed;

    std::optional<std::filesystem::path> home;
    std::optional<std::filesystem::path> shots;
    std::optional<std::filesystem::path> measure;

    /// With `measure`, every this many frames is also drawn offscreen as a window would, so that the memory
    /// holds the pictures and the drawing too. None when 0.
    int drawEvery = 0;
};

} // namespace ostrel::playtest
