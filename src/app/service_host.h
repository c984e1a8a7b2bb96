/*
 * Puts one object behind four interfaces, so that each service sees just the part of the game it
 * asks for. The object has no state beyond a reference to GameManager, which is why its const
 * methods can still hand out things that the caller may change.
 */
#pragma once

#include "content/game_context.h"
#include "content/locale/locale_manager.h"
#include "interaction/audio/sound_manager_holder.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// A declaration is enough for a reference, and it keeps the game's own header out of everything
// that includes this one.
class GameManager;

/// Answers what the services and the content model ask of the application, so that they need know no screen.
class ServiceHost final : public ILocaleHost,
                          public IInputGates,
                          public ISoundManagerHolder,
                          public GameContext {
public:
    explicit ServiceHost(GameManager& game) : game(game) {}

    LOCALE StoredLocale() const override;
    void StoreLocale(LOCALE locale) override;
    const QorvString* ActiveDungeonClassName() const override;

    IInputScreen* ActiveReceiver(InputReceiver receiver) const override;
    void OpenOptionsPane() override;
    void CloseOptionsPane() override;

    engine::Node& SoundNode() const override;
    engine::SequenceHandle DelayedFunctionCall(engine::Sequence routine) override;
    GameSettings* SoundSettings() override;
    bool IsTitleActive() const override;
    bool HasDungeon() const override;
    bool IsBattleActive() const override;
    int NumCompleteRegionRuns(Region region) const override;
    bool ClaimNarratorLine(SFXEventBard line) override;

    bool HasBonusHealthAssist() const override;
    const QuestManager* Quests() const override;
    int ClassLevel(std::string_view className) const override;
    int AdventureProgress(int adventureId) const override;
    IHeroRun* CurrentRun() const override;
    IHeroRun* ActiveRun() const override;

private:
    // Not owned: the game must outlive the host.
    GameManager& game;
};

} // namespace ostrel
