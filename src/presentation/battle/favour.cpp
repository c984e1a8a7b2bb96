/*
 * Runs a panel that sells three options for the hero's favour, opening and closing it through the
 * animator's "Maximise" flag. Setup hands the options to the slots, and Refresh then brings the
 * number and the slots into line with the hero. A click comes back from a slot to Clicked, which
 * spends first and redraws and closes only on success. Closing by Minimise goes through two
 * chained sequences, mini_coro for the hover check and hide_coro for the wait, and opening cancels
 * both. hide_delay links the number's animation to that wait.
 */
#include "presentation/battle/favour.h"

#include "app/widgets/fader.h"
#include "battle/battle_manager.h"
#include "battle/favour_data.h"
#include "battle/hero_battle_entity.h"
#include "content/hero.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/online/achievement_id.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/pace.h"
#include "run/dungeon_state_manager.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

namespace {

const engine::Registration<Favour> registration;

constexpr float ClipRate = 3.3333333f;
constexpr float CloseDelay = 0.1f;
constexpr float BackdropInSeconds = 0.3f;
constexpr float BackdropOutSeconds = 0.2f;

constexpr float ValuePunchScale = 1.5f;
constexpr float ValuePunchSeconds = 0.3f;
constexpr float ValueHoldSeconds = 0.5f;
constexpr float SlotPunchAmount = 1.25f;
constexpr float SlotPunchSeconds = 0.8f;

constexpr float StoneScale = 0.6533f;
constexpr float StoneHoverGrowth = 1.1f;
constexpr float StoneDelay = 0.05f;
constexpr float StoneSeconds = 0.2f;

constexpr float VerticalFocusWeight = 3.0f;

} // namespace

void Favour::Describe(engine::Schema<Favour>& schema) {
    schema.Required("favourValue", &Favour::favourValue);
    schema.Required("slot1", &Favour::slot1);
    schema.Required("slot2", &Favour::slot2);
    schema.Required("slot3", &Favour::slot3);
    schema.Required("action1", &Favour::action1);
    schema.Required("action2", &Favour::action2);
    schema.Required("action3", &Favour::action3);
    schema.Required("favourStone", &Favour::favourStone);
    schema.Field("inputButtonPrompt", &Favour::inputButtonPrompt);
    schema.Field("tooltipScaleable", &Favour::tooltipScaleable);

    schema.Operation("HighlightOn", &Favour::Maximise);
    schema.Operation("HighlightOff", &Favour::Minimise);
    schema.Operation("Reopen", &Favour::Reopen);
    schema.Operation("highlightOnHover", &Favour::highlightOnHover);
    schema.Operation("stopHighlight", &Favour::stopHighlight);
    schema.Operation("ButtonHoverEnter", &Favour::ButtonHoverEnter);
    schema.Operation("ButtonHoverExit", &Favour::ButtonHoverExit);
}

void Favour::OnEnabled() {
    Animator().SetFloat("speed", ClipRate);
    // A hover or held close recorded before the node was switched off must not hold back the next
    // close.
    buttonhover = false;
    heldOpen = false;
}

engine::Animator& Favour::Animator() const {
    return *Self().Get<engine::Animator>();
}

void Favour::Setup(BattleCanvas* canvas, Hero& shownHero) {
    battleCanvas = canvas;
    hero = &shownHero;

    const std::array actions{action1, action2, action3};
    for (int index = 0; index < OptionCount; ++index) {
        Slots()[index]->SetFavour(*this, actions[index], hero->classData(), index + 1, tooltipScaleable);
    }

    Refresh();
    if (inputButtonPrompt) {
        inputButtonPrompt->SetActive(true);
    }
}

void Favour::Refresh() {
    if (hero) {
        SetFavour(hero->Favour(), hero->HasTrait(Trait::FateCursed));
    }
}

void Favour::SetFavour(int f, bool forceDisable) {
    // A punch that is still under way would put its older number up afterwards.
    const std::string value = std::to_string(f);
    // An inactive panel gets the number without animation. Otherwise a punch starts if the text
    // differs or an older punch is still running: with 5 shown and a punch towards 4 under way, a
    // return to 5 has to replace that punch although the text already matches.
    if (!IsActive()) {
        favourValue->SetText(value);
    } else if (favourValue->Text() != value || punch.IsRunning()) {
        punch.Stop();
        punch = Start(PunchValue(value));
    }

    const HeroBattleEntity* fighter = battleCanvas ? battleCanvas->BM().hero.get() : nullptr;
    const bool nothingToDraw = fighter != nullptr && fighter->cards.AvailableCount() == 0;

    for (FavourEntry* slot : Slots()) {
        // The test for Data comes before ToggleEnable, which reads the slot's data without
        // checking it.
        if (forceDisable || !slot->Data() || (slot == slot1 && nothingToDraw)) {
            slot->SetInteractable(false);
        } else {
            slot->ToggleEnable(f, battleCanvas != nullptr);
        }
    }
}

engine::Sequence Favour::PunchValue(std::string value) {
    engine::Node& number = *favourValue->Self().Parent();
    const float time = Scaled(ValuePunchSeconds);

    // Skipped when the text already matches. The part below then still brings back the scale and
    // clears hide_delay, both of which a stopped punch may have left changed.
    if (favourValue->Text() != value) {
        hide_delay = Scaled(ValueHoldSeconds);
        number.Tween().Scale(ValuePunchScale, time);
        co_await engine::Seconds(time);
        favourValue->SetText(value);
    }

    number.Tween().Scale(1.0f, time);
    co_await engine::Seconds(time);
    hide_delay = 0.0f;
}

void Favour::PunchSlot(int i) {
    if (i >= 1 && i <= OptionCount) {
        Slots()[i - 1]->Self().Tween().PunchScale(engine::Vec3(SlotPunchAmount), Scaled(SlotPunchSeconds));
    }
}

void Favour::Clicked(const FavourData& action, int i) {
    // A refused purchase leaves the panel open and unchanged. After a successful one Close is
    // called directly, because the hover check in Minimise would hold the panel open while the
    // pointer is on the option.
    if (Spend(action)) {
        Refresh();
        PunchSlot(i);
        FadeBackdropOut();
        Close();
    }
}

// A running battle takes precedence over the dungeon, so a battle that refuses does not fall
// through to the map. With neither active the answer is false.
bool Favour::Spend(const FavourData& action) const {
    const GameManager& game = *GameManager::instance;
    if (BattleManager* battle = game.ActiveBattle()) {
        return battle->GetState() == BattleState::HeroPlay && battle->AttemptFavour(action);
    }
    return game.ActiveDungeon() != nullptr && game.ActiveDungeon()->AttemptFavour(action);
}

// i runs from 1 to 3; at throws for anything else. i = 2 from the dungeon sets dungeonUsed[1], and
// the award needs all six flags.
void Favour::CheckForAchievement(int i, bool fromDungeon) {
    (fromDungeon ? dungeonUsed : battleUsed).at(i - 1) = true;

    if (std::ranges::all_of(dungeonUsed, std::identity()) &&
        std::ranges::all_of(battleUsed, std::identity())) {
        AwardAchievement(AchievementID::AllFavourOptions);
    }
}

bool Favour::IsOpen() const {
    return Animator().GetBool("Maximise");
}

void Favour::Toggle() {
    if (IsOpen()) {
        Minimise();
    } else {
        Maximise();
    }
}

void Favour::Maximise() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    // A close still waiting from before would otherwise shut the panel that is being opened.
    hide_coro.Stop();
    mini_coro.Stop();
    hide_delay = 0.0f;
    heldOpen = false;

    const DungeonStateManager* dungeon = GameManager::instance->ActiveDungeon();
    if (dungeon != nullptr && dungeon->charsheet && dungeon->charsheet->Showing()) {
        dungeon->charsheet->Hide();
    }

    Animator().SetBool("Gamepad", true);
    Animator().SetBool("Maximise", true);
    if (battleCanvas) {
        Fader& backdrop = *battleCanvas->favourFader;
        backdrop.FadeTo(backdrop.Alpha(), 1.0f, BackdropInSeconds);
    }
    FavourOpenedCallback.TakeAndFire();
}

/// For a click on the stone of a panel that closed with the mouse still on it.
void Favour::Reopen() {
    // The animator flag stays set while a close is pending, so IsOpen alone would ignore a click
    // made in that time.
    if (!IsOpen() || mini_coro.IsRunning() || hide_coro.IsRunning()) {
        Maximise();
    }
}

void Favour::Minimise() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    mini_coro.Stop();
    mini_coro = Start(MinimiseUnlessHovered());
}

engine::Sequence Favour::MinimiseUnlessHovered() {
    // The frame's wait gives a hover that starts at the same moment time to reach
    // ButtonHoverEnter, which stops this sequence.
    co_await engine::NextFrame();

    heldOpen = buttonhover && !allowButtonHoverBypass;
    if (!heldOpen) {
        hide_coro.Stop();
        hide_coro = Start(CloseSoon());
        FadeBackdropOut();
    }
}

engine::Sequence Favour::CloseSoon() {
    co_await engine::Seconds(CloseDelay);
    // hide_delay is read after the first wait, so a punch begun meanwhile still counts: 0.1 s,
    // then Scaled(0.5) if the number is changing.
    co_await engine::Seconds(hide_delay);
    Close();
}

void Favour::Close() {
    Animator().SetBool("Maximise", false);
    buttonhover = false;
    heldOpen = false;
}

void Favour::FadeBackdropOut() {
    if (battleCanvas) {
        Fader& backdrop = *battleCanvas->favourFader;
        backdrop.FadeTo(backdrop.Alpha(), 0.0f, BackdropOutSeconds, {.disableOnComplete = true});
    }
}

void Favour::ButtonHoverEnter() {
    // Remembers a close that this hover interrupts. Moving straight from one option to the next,
    // the exit starts mini_coro and the enter stops it but sets heldOpen again, so the last exit
    // still closes the panel.
    heldOpen = heldOpen || mini_coro.IsRunning();
    mini_coro.Stop();
    buttonhover = true;
}

/// A finger that lifts off an option which it could not buy leaves nothing else to close the panel.
void Favour::ButtonHoverExit() {
    buttonhover = false;
    if (std::exchange(heldOpen, false)) {
        mini_coro = Start(MinimiseUnlessHovered());
    }
}

void Favour::highlightOnHover() {
    ScaleStone(StoneScale * StoneHoverGrowth);
}

void Favour::stopHighlight() {
    ScaleStone(StoneScale);
}

void Favour::ScaleStone(float scale) {
    favourStone->Tween().Scale(scale, StoneSeconds, {.delay = StoneDelay});
}

engine::Vec3 Favour::ScreenPosition() const {
    // The height is tripled, so (100, 50) is returned as (100, 150, 0) and not as a true screen
    // position.
    const engine::Vec2 point = engine::ScreenPositionOf(Self());
    return {point.x, point.y * VerticalFocusWeight, 0.0f};
}

} // namespace ostrel
