#pragma once

#include "content/locale/locale_manager.h"
#include "interaction/audio/sound_manager_holder.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

class GameManager;

/// Answers what the language, input and sound services ask of the application, so that they need know no
/// screen.
class ServiceHost final : public ILocaleHost, public IInputGates, public ISoundManagerHolder {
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

private:
    GameManager& game;
};

} // namespace ostrel
