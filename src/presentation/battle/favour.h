#pragma once

#include "battle/views/battle_view_parts.h"
#include "engine/scene/component.h"
#include "presentation/battle/favour_entry.h"

namespace engine {
class Animator;
}

namespace ostrel {

class BattleCanvas;
class Hero;

/// The stone that shows the hero's favour and opens into the three things it can buy, on the map and in
/// battle.
class Favour : public engine::Component, public INavigable, public IBattleIconSpanwer {
public:
    static void Describe(engine::Schema<Favour>& schema);

    static constexpr int OptionCount = 3;

    /// On the map there is no battle screen.
    void Setup(BattleCanvas* canvas, Hero& shownHero);
    void SetFavour(int f, bool forceDisable);

    /// Shows what the hero has now.
    void Refresh();

    /// In the order of their prices.
    std::array<FavourEntry*, OptionCount> Slots() const { return {slot1, slot2, slot3}; }

    // The options are numbered from 1.
    void PunchSlot(int i);
    void Clicked(const FavourData& action, int i);
    void CheckForAchievement(int i, bool fromDungeon);

    void Maximise();
    void Minimise();
    void Toggle();
    bool IsOpen() const;

    /// Lets the panel close even while the pointer is on an option.
    void EnableButtonHoverBypass(bool allow) { allowButtonHoverBypass = allow; }
    void ButtonHoverEnter();
    void ButtonHoverExit();

    engine::Vec3 ScreenPosition() const override;
    void OnNavFocus() override { Maximise(); }
    void OnNavDefocus() override { Minimise(); }
    bool IsActive() const override { return Self().IsActive(); }

    engine::Ref<FavourEntry> slot1;
    engine::Ref<FavourEntry> slot2;
    engine::Ref<FavourEntry> slot3;
    std::shared_ptr<const FavourData> action1;
    std::shared_ptr<const FavourData> action2;
    std::shared_ptr<const FavourData> action3;
    engine::Ref<engine::Node> favourStone;

    /// Taken and fired when the panel opens.
    engine::Event<> FavourOpenedCallback;

private:
    void OnEnabled() override;

    engine::Animator& Animator() const;
    bool Spend(const FavourData& action) const;
    void Reopen();
    void highlightOnHover();
    void stopHighlight();
    void ScaleStone(float scale);
    void FadeBackdropOut();
    void Close();

    engine::Sequence PunchValue(std::string value);
    engine::Sequence MinimiseUnlessHovered();
    engine::Sequence CloseSoon();

    engine::Ref<engine::Label> favourValue;
    engine::Ref<engine::Node> inputButtonPrompt;
    bool tooltipScaleable = true;

    engine::Ref<BattleCanvas> battleCanvas;
    engine::Ref<Hero> hero;
    std::array<bool, OptionCount> dungeonUsed{};
    std::array<bool, OptionCount> battleUsed{};

    engine::SequenceHandle punch;
    engine::SequenceHandle hide_coro;
    engine::SequenceHandle mini_coro;

    /// Keeps the panel open until the number has changed.
    float hide_delay = 0.0f;
    bool buttonhover = false;
    bool allowButtonHoverBypass = false;

    /// The hover of an option has kept the panel from closing.
    bool heldOpen = false;
};

} // namespace ostrel
