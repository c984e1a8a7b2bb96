#pragma once

#include "battle/battle_fwd.h"
#include "engine/core/random.h"
#include "playtest/player.h"

namespace ostrel {
class BattleCanvas;
}

namespace ostrel::playtest {

/// Plays whichever battle is on screen, and does nothing when there is none. The careful one weighs each card
/// against the monster's and saves favour for when it counts; the other makes any legal move.
class BattlePlayer final : public Player {
public:
    BattlePlayer(PlayerKind kind, int seed) : careful(PlaysCarefully(kind)), random(seed) {}

    void Act(engine::PointerDriver& pointer) override;

    /// Whether it is in the middle of a move that takes more than one tap.
    bool IsMidway() const { return wantedFavour != NoFavour || givingUp; }

private:
    static constexpr int NoFavour = 0;

    void GiveUp(engine::PointerDriver& pointer);
    void AnswerChoice(engine::PointerDriver& pointer, const BattleCanvas& screen);
    void TakeTurn(engine::PointerDriver& pointer, const BattleCanvas& screen);
    void PlayCard(engine::PointerDriver& pointer, const BattleCanvas& screen, const BattleCardPtr& card);
    void BuyFavour(engine::PointerDriver& pointer, const BattleCanvas& screen);

    BattleCardPtr ChooseCard(const BattleCardList& cards, const BattleManager& battle);
    int ChooseFavour(const BattleCard& best, const BattleCanvas& screen);

    bool careful;
    engine::Random random;

    /// Steps to let pass while something slides into place.
    int patience = 0;

    /// The option for which the panel has been opened.
    int wantedFavour = NoFavour;

    /// The magic that favour has added to the next card.
    int boughtMagic = 0;

    /// On the way through the options to abandon the quest.
    bool givingUp = false;
};

} // namespace ostrel::playtest
