#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"

namespace ostrel {
class MapAdventureBtn;
class MenuStateManager;
class OstrelStateManager;
class UnlockSlot;
} // namespace ostrel

namespace ostrel::playtest {

/// Plays the title and the home, up to setting out on a quest. The careful one spends its gold on the
/// cheapest thing and takes the easiest adventure; the other buys, looks round and chooses as it pleases.
class HomePlayer final : public Player {
public:
    HomePlayer(PlayerKind kind, int seed) : careful(PlaysCarefully(kind)), random(seed) {}

    void Act(engine::PointerDriver& pointer) override;

private:
    void StartGame(engine::PointerDriver& pointer, const MenuStateManager& title);
    void PlayHome(engine::PointerDriver& pointer, OstrelStateManager& home);
    void LeaveIdle(engine::PointerDriver& pointer);
    void PlaceRoom(engine::PointerDriver& pointer, const OstrelStateManager& home);
    void Shop(engine::PointerDriver& pointer, const OstrelStateManager& home);
    void ChooseAdventure(engine::PointerDriver& pointer, const OstrelStateManager& home);
    void SetOut(engine::PointerDriver& pointer, const OstrelStateManager& home);

    /// Taps the target once it is within reach and has stopped moving, and answers whether it did.
    bool TapWhenStill(engine::PointerDriver& pointer, const engine::Target& target);
    bool OneIn(int odds) { return random.Range(0, odds) == 0; }

    bool careful;
    engine::Random random;

    /// Steps to let pass while something slides into place.
    int patience = 0;
    std::optional<engine::Vec2> lastAim;

    // What it has made up its mind to tap next.
    const char* button = nullptr;
    engine::Ref<UnlockSlot> purchase;
    engine::Ref<MapAdventureBtn> adventure;
};

} // namespace ostrel::playtest
