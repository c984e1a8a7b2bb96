#pragma once

#include "content/locale/locale.h"
#include "engine/core/random.h"
#include "playtest/player.h"

#include <functional>

namespace ostrel::playtest {

/// Now and then opens what a curious player opens, looks at it for a moment and closes it again: the hero's
/// sheet, the options (where it changes the language, and later changes it back), the favour stone, the
/// roster or a card's details.
class CuriousPlayer {
public:
    CuriousPlayer(int seed, std::optional<LOCALE> locale) : own(locale) { random.Seed(seed); }

    /// True while it looks round, so that the other players keep still. `free` says whether they have left
    /// nothing half done, which a look round could spoil.
    bool Act(engine::PointerDriver& pointer, bool free);

private:
    enum class Look { Options, HeroSheet, Favour, Roster, CardDetails, Count };

    /// A tap, or with a mouse where the mouse only has to point, a hover; made again until `done`, if any,
    /// says that it has worked.
    struct Move {
        engine::Target target;
        bool hover = false;
        std::function<bool()> done;
    };

    std::vector<Look> Open(engine::PointerDriver& pointer) const;
    void Begin(engine::PointerDriver& pointer, Look look);
    std::string NextLanguage();
    void MakeMove(engine::PointerDriver& pointer);

    engine::Random random;
    std::optional<LOCALE> own;
    std::vector<Move> moves;

    /// How often it has opened each.
    std::array<int, static_cast<size_t>(Look::Count)> looks{};
    int patience = 0;
    int tries = 0;
};

} // namespace ostrel::playtest
