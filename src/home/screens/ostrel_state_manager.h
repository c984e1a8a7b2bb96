#pragma once

#include "app/game_manager.h"
#include "content/records/skill_set.h"
#include "home/model/ostrel_tier_tree.h"
#include "home/ostrel_state.h"
#include "run/board/common_dungeon_manager.h"

namespace engine {
class Label;
}

namespace ostrel {

class Credits;
class Encyclopedia;
class Graveyard;
class HeroCustomise;
class HeroDetails;
class HirePoster;
class Journal;
class NewHireNeeded;
class OstrelMap;
class OstrelRoomZoomer;
class OstrelUnlockSplash;
class TrophyRoom;
class TutorialPrompt;
class TutorialRun;
class TutorialStage;
class UnlockTree;
class WendrakeList;

/// The gold that the counter shows next: a twentieth of the way to what there is, rounded up.
int StepGold(int shown, int gold);

/// The home screen. Each visit shows what is new (journal pages, rooms to place, hires, a purchase) and then
/// rests in Idle, from where the panels open.
class OstrelStateManager : public CommonDungeonManager {
public:
    using State = OstrelState;

    struct StateRequest {
        /// Runs the entry action again when the state is the present one.
        bool retry = false;

        /// Changes the state at once, without its entry action.
        bool force = false;
    };

    static constexpr float ButtonSeconds = 0.3f;

    static void Describe(engine::Schema<OstrelStateManager>& schema);

    /// Begins the visit.
    void SetOstrel(std::shared_ptr<Ostrel> home);

    // States. A request is carried out in the next step that may advance; only the last one counts.

    State CurrentState() const { return state; }
    void SetState(State wanted) { SetState(wanted, {}); }
    void SetState(State wanted, StateRequest request);
    void PreviousState() { SetState(prev_state); }
    void ForceExiting() { SetState(State::Exiting, {.force = true}); }
    bool ReadyToAdvance() const;

    /// Whether the screen takes input and has no request waiting.
    bool IsAtRest() const;

    // A panel's input lock. Panels use these two, and never the input service's own.

    /// A state may be entered long after its clip began. This does nothing when that clip has already ended.
    void LockInput();

    /// For a clip's last event. Also rebuilds the focus list.
    void UnlockInput();

    // The button bar, and the two rooms that open. They do nothing outside Idle.

    void OpenMap() { LeaveIdle(State::Map); }
    void OpenUpgrades() { LeaveIdle(State::Expand); }
    void OpenWendrakes() { LeaveIdle(State::Wendrakes); }
    void OpenEncyclopedia() { LeaveIdle(State::Encyclopedia); }
    void OpenGraveyard() { LeaveIdle(State::Graveyard); }
    void OpenTrophyRoom() { LeaveIdle(State::TrophyRoom); }

    void HideButtons(float time);
    void ShowButtons(float time);

    /// `buttonName` is how a tutorial knows the button, as "ExploreBtn" or "Adventure.enter".
    void ActivateDeactivateButton(engine::Node& button, std::string_view buttonName, bool active);

    // For the panels

    void OpenJournal(int page, bool pageable);
    void JournalClosed();
    void CustomiseWendrake(std::shared_ptr<HeroData> heroData, bool hideBackground);

    /// Buys the tier, unless the rules refuse.
    bool Unlock(TierGroup group, int tier);

    /// Sets out on the quest that the world map shows. Does nothing without one, or without a hero.
    void EnterDungeon(bool rematch);
    void DebugCompleteQuest();
    void Save();

    // The hand of rooms

    Card* CardInHand(int i) const { return i >= 0 && i < CardsInHand() ? hand[i].get() : nullptr; }
    int CardsInHand() const { return static_cast<int>(hand.size()); }
    void SetHandPlayable();

    bool IsPlayingCards() const override { return state == State::PlayCards; }
    bool IsPlacingCard() const override { return state == State::PlayingCard; }
    bool CanHoverTiles() const override { return state == State::Idle; }
    bool CanManuallyScroll() const override { return state == State::Idle; }
    void managerUpdate() override;
    bool StartPlayCard(MonoCard& mcard) override;
    void TileAdded(const LayoutTile& tile, int x, int y, bool basic) override;

    // Keyboard and gamepad: ostrel_input.cpp and ostrel_focus.cpp

    bool InputSubmit() override;
    bool InputCancel() override;
    void InputButton(InputManager::Button button) override;
    void InputBump(float dir) override;
    void InputTrigger(float dir) override;
    void InputRightStick(engine::Vec2 direction) override;
    void InputRightStickCancel() override;
    void onStyleChange(ControllerStyle style, ControllerStyle oldStyle) override;

    void NavSetFocus(INavigable* nav) override;
    void RebuildInputList(InterestMode interest, bool focusOnLast, float minDist) override;
    void RebuildInputList() { RebuildInputList(InterestMode::None, false, NavMinDistance); }
    void ClearAndRebuildInput();
    void AddNav(INavigable* nav, bool andSelect);
    void NavLastFocuses(INavigable* nav) { nav_last_focused = nav; }

    // Tutorials: ostrel_tutorial.cpp

    /// The plate behind the gold counter, which a tutorial points at.
    engine::Node* GoldHolder() const;

    /// On reaching that state, `TutorialWaitCallback` takes the place of its entry action.
    void SetTutorialWait(State awaited) { tut_wait_state = awaited; }

    // Each is taken and fired.
    engine::Event<> TutorialWaitCallback;
    engine::Event<> CardPlayedOverrideCallback;
    engine::Event<> MapOpenCallback;
    engine::Event<> AdventureOpenCallback;
    engine::Event<> EnterDungeonCallback;

    engine::Ref<engine::Node> canvas;
    engine::Ref<engine::Node> buttons;
    engine::Ref<OstrelMap> map;
    engine::Ref<UnlockTree> unlockTree;
    engine::Ref<WendrakeList> wendrakeList;
    engine::Ref<Graveyard> graveyard;
    engine::Ref<TrophyRoom> trohpyroom;
    engine::Ref<Journal> journal;
    engine::Ref<HirePoster> hirePoster;
    engine::Ref<HeroCustomise> heroCustomise;
    engine::Ref<NewHireNeeded> newHireNeeded;
    engine::Ref<OstrelUnlockSplash> ostrelUnlockSplash;
    engine::Ref<Encyclopedia> encyclopedia;

    std::shared_ptr<Ostrel> ostrel;

    /// Those who stand in their rooms.
    std::vector<std::shared_ptr<Hero>> heroes;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void PrepareBoard() override;
    void ReleaseBoardState() override;
    void endPlacing() override;
    void cardPlayed() override;

    void CheckState();
    void LeaveIdle(State wanted);
    void CountGold();
    void BarkWhenIdle();
    bool CheckForTutorial();
    void StartTutorial();
    void TutorialComplete();

    // Entry actions: ostrel_states.cpp
    void EnterState();
    void EnterSetup();
    void EnterCheckJournal();
    void EnterMissingRooms();
    void EnterPlayCards();
    void EnterCheckHires();
    void EnterHirePoster();
    void EnterNoHeroes();
    void EnterCheckOstrelUnlocks();
    void EnterHeroCustomise();
    void EnterIdle();
    void EnterMap();
    void EnterMapAdventure();
    void EnterUnlockTree();
    void EnterWendrakes();
    void EnterWendrakesDetails();
    void EnterGraveyard();
    void EnterTrophyRoom();
    void EnterEncyclopedia();
    void EnterCredits();
    void CustomiseClosed();
    void CustomiseCloseComplete();

    // The house: ostrel_layout.cpp
    void initLayoutComplete();
    void parseWalls();
    void parseCorners();
    void populateWendrakes();
    void SetUpGraveyardAndTrophyRoom();
    void UpgradeClass(Skill skill);
    void dealRoomCards(const std::vector<std::shared_ptr<const OstrelRoomData>>& rooms);
    void sortHand();
    void KeepRoomTooltipsClear();

    bool SubmitInIdle();
    bool CloseGrave();
    void InputBumpTrigger(float dir);
    void navNextAdventure(float d);
    void toggleIdleFocus();
    void setFocusString();

    /// The element that the focus starts on, or comes back to, in the present state's list.
    INavigable* PreferredFocus(bool focusOnLast) const;
    NavList NavsOfState() const;
    INavigable* FocusAfterMouse() const;
    engine::Sequence previewLootCard(float delay);

    engine::Ref<UISelectable> expandBtn;
    engine::Ref<UISelectable> wendrakesBtn;
    engine::Ref<UISelectable> ostrelopediaBtn;
    engine::Ref<UISelectable> exploreBtn;
    engine::Ref<engine::Node> ostrelHand;
    engine::Ref<engine::Node> placingHint;
    engine::Ref<engine::Label> displayGold;
    engine::Ref<engine::Label> examineToggle;
    engine::Ref<engine::Node> tutorialPromptHolder;
    std::vector<std::shared_ptr<const TutorialStage>> tutorialStages;

    State next_state = State::None;
    State prev_state = State::None;
    State state = State::None;
    bool state_retry = false;
    bool entering = false;

    /// A panel's clip has ended since the last request.
    bool panelSettled = false;

    int shownGold = 0;
    double last_idle = 0.0;
    std::vector<int> journalPages{0};
    bool showedFinalJournalPage = false;
    engine::Ref<Credits> credits;

    std::shared_ptr<Hero> lastHire;
    std::vector<std::shared_ptr<Hero>> upgradedHeroes;
    bool showedNoHeroes = false;
    std::optional<OstrelUnlock> lastOstrelUnlock;
    std::shared_ptr<HeroData> customising_hero;
    bool hideBackgroundInCustomise = true;

    engine::Ref<INavigable> nav_last_button;
    engine::Ref<INavigable> last_unlock_highlighted;
    engine::Ref<INavigable> last_map_adv;
    engine::Ref<INavigable> last_hero;
    engine::SequenceHandle preview_loot_coro;
    bool exploreButtonActive = true;
    bool enterQuestButtonActive = true;

    bool tutorials_enabled = false;
    State tut_wait_state = State::None;
};

} // namespace ostrel
