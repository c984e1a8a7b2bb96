#pragma once

#include "app/game_manager.h"
#include "content/game_context.h"
#include "map/map_run.h"
#include "run/board/common_dungeon_manager.h"
#include "run/dungeon_state.h"
#include "run/run_gold.h"

namespace ostrel {

class Avalanche;
class BattleLink;
class BossDirector;
class CardAction;
class CharacterSheet;
class DreadPhase;
class DungeonDeckDisplay;
class DungeonTile;
class Favour;
class GameOverSummary;
class HandBar;
class ICard;
class ICaroselItem;
class LootSelection;
class MonsterData;
class ObjectiveColumn;
class TreasureData;
class TutorialPrompt;
class TutorialRun;
class TutorialStage;
struct FavourData;
struct LayoutTile;
struct SkillSet;
struct TutorialCard;
enum class CardType;

struct ObjectiveEvent;

/// Runs one quest: a state machine that enters at most one state a step. Whatever takes time holds the
/// machine, by a lock or by asking for no state, and asks for the next one when it is done.
class DungeonStateManager : public CommonDungeonManager, public IHeroRun, public IMapRun {
public:
    using State = DungeonState;

    enum class GoldType { Map, Loot, Monster };

    struct StateChange {
        /// Takes effect at once, and without the state's entry action.
        bool force = false;

        /// Enters the state again if it is the present one.
        bool retry = false;
    };

    static void Describe(engine::Schema<DungeonStateManager>& schema);

    DungeonStateManager();
    ~DungeonStateManager() override;

    // The machine (dungeon_state_manager.cpp)

    State CurrentState() const { return state; }
    State NextState() const { return next_state; }

    /// Only the last request before the machine moves counts. Once the run is over, only a forced Exiting
    /// does.
    void SetState(State wanted, StateChange how);
    void SetState(State wanted) { SetState(wanted, {}); }
    void StartTurn() { SetState(State::NewTurn); }
    void ForceExiting() { SetState(State::Exiting, {.force = true}); }
    bool HasEnded() const { return state == State::GameOver || state == State::Exiting; }
    bool ReadyToAdvance() const;
    void ClearWaitState();

    const std::shared_ptr<const QuestData>& Quest() const { return quest; }
    int Turn() const override { return turn; }

    /// The turn, and a tenth for each card played in it.
    float SubTurn() const override {
        return static_cast<float>(turn) + static_cast<float>(cards_played) / 10.0f;
    }

    /// 0 without a timer.
    int TurnsRemaining() const override;
    int MonstersDefeated() const { return monsters_defeated; }
    VictoryState Outcome() const { return victory_state; }

    bool IsPlayingCards() const override { return state == State::PlayCards; }
    bool IsPlacingCard() const override {
        return state == State::PlayingCard || next_state == State::PlayingCard;
    }
    void managerUpdate() override;

    // What the map asks

    DungeonLayout& Map() const { return *dungeonLayout; }
    const Hero* RunHero() const override { return hero.get(); }
    bool IsValidObjective(const Monster& monster) const override;
    void RoomExplored(DungeonTile&) override { GainGold(GoldType::Map, 1); }
    engine::Int2 ValidPlacing() const override { return validPlacing; }
    bool IsAwaitingCard() const override;
    bool CanPreviewOn(const DungeonTile& cell) const override { return IsPointerTarget(cell); }
    DungeonTile* PreviewedTile() const override { return MousePlacingTile(); }
    void MovePreview(DungeonTile* cell, float time) override { SetPlacingTile(cell, time); }
    std::vector<engine::Rect> ScreenPanels() const override;
    std::vector<engine::Rect> PanelsOpenedBeside() const override;

    // Tutorials (dungeon_tutorial.cpp)

    const TutorialStage* CurrentTutorial() const { return current_tutorial.get(); }

    /// The screen's canvas, whose children a tutorial names.
    engine::Node* UiCanvas() const { return canvas; }
    bool CanTutorial() const;

    /// Starts the stage that is due at the battle's present state, if there is one.
    bool CheckForBattleTutorial(int battleRound);

    /// On reaching this state, `tutWaitCallback` fires in place of its entry action.
    void SetTutorialWait(State waitState) { tut_wait_state = waitState; }

    // Set-up (dungeon_setup.cpp)

    void SetQuest(const DungeonEntry& entry, std::shared_ptr<Ostrel> home);
    std::shared_ptr<DunegeonSession> GetSession() const;
    const std::shared_ptr<Hero>& GetHero() const { return hero; }
    std::shared_ptr<const ClassData> HeroClass() const override;
    void MarkDeckDirty() override;
    const LayoutTile* GetOrphanTile(std::string_view tilename) const;
    void ToggleDebug();

    // The hero's half of a turn (dungeon_hero_turn.cpp)

    void RecheckPath();
    void CheckMapTraits();
    void Loot(int level);
    void UpdateFavour();

    /// False when the favour cannot be spent now.
    bool AttemptFavour(const FavourData& option);
    void GainGold(GoldType type, int value);
    void SetGold();
    const GoldLines& GoldEarned() const { return gold; }
    float SnowmansTake() const { return snowman_gold; }
    void AddSnowmanTake(float take);

    // The dungeon's half (dungeon_foe_turn.cpp), and the end (dungeon_ending.cpp)

    BossDirector& Boss() const { return *boss; }
    ObjectiveColumn& Objectives() const { return *objectives; }
    Avalanche* GetAvalanche() const { return avalanche; }

    /// A run ends once: later calls do nothing.
    void GameOver(VictoryState outcome);
    GameOverSummary* Summary() const { return gameover_summary; }

    // The hand (dungeon_dealing.cpp)

    static constexpr int HAND_SIZE = 5;
    static constexpr int CARDS_TO_PLAY = 3;

    /// Deals until the hand holds `size` cards; 0 is the usual number. A deal that starts the count of cards
    /// played afresh ends by asking for PlayCards.
    void DrawHand(int size = 0, const std::vector<TutorialCard>* tutorialCards = nullptr,
                  bool resetPlayed = true);

    /// Ends with `discardCallback`.
    void EmptyHand();

    /// Brings a treasure from the favour stone. False when there is none, and `drawCallback` will not fire.
    bool DrawTreasureCard();

    /// Takes in a card that was made elsewhere.
    void ClaimCard(std::shared_ptr<Card> card);
    void SortHand();
    void SetHandPlayable();
    void SetHandUnplayable(bool excludePlaying);
    /// Rolls up every card of the hand whose details are open, and hides its tooltips.
    void CloseHandDetails();
    void setCardsToPlay();
    void wipeHand();

    /// Null past the end.
    Card* CardInHand(int i) const;
    int CardsInHand() const { return static_cast<int>(hand.size()); }
    int MaxHandSize() const { return HAND_SIZE; }
    int CardsLeftToPlay() const { return CARDS_TO_PLAY - cards_played; }

    bool StartPlayCard(MonoCard& mcard) override;
    void SetPlacingTile(DungeonTile* tile, float time) override;
    void CancelPlaying() override;
    void TileAdded(const LayoutTile& tile, int x, int y, bool basic) override;

    engine::Ref<HandBar> handBar;

    // Each is taken and fired. The first takes the place of what follows a played card.
    engine::Event<> cardPlayedOverrideCallback;
    engine::Event<> drawCallback;

    // The player's input (dungeon_input.cpp)

    bool CanHoverTiles() const override { return state == State::PlayCards; }
    bool CanManuallyScroll() const override {
        return state == State::PlayCards || state == State::PlayingCard;
    }

    void NavSetFocus(INavigable* nav) override;
    void ClearNavList() override;
    void RebuildInputList(InterestMode interest, bool focusOnLast, float minDist) override;
    void AddNav(INavigable* nav, bool andSelect);

    void InputButton(InputManager::Button btn) override;
    bool InputSubmit() override;
    bool InputCancel() override;
    void InputBump(float dir) override;
    void InputTrigger(float dir) override;
    void onStyleChange(ControllerStyle style, ControllerStyle oldStyle) override;

    void StartEndTrun(float duration) override;
    void CancelEndTrun() override;
    void InputEndTurn() override;
    void EndTurnSubmit();

    /// While a tutorial has this on, the favour panel opens in any state and stays open.
    void FavourToggleOverride(bool enable);
    bool IsFavourOverride() const { return favour_toggle_override_enable; }
    void ToggleFavour();

    void ShowBattleDeck(const std::vector<SkillSet>& skillOrder, bool basic, const std::string& label);
    void ShowTraits(const std::vector<ICaroselItem*>& traits, const std::string& label);

    void ActivateDeactivateDeckButton(bool active);
    void ActivateDeactivateSkipButton(bool active);
    void ActivateDeactivateEquipButton(bool active);

    std::shared_ptr<Ostrel> ostrel;
    engine::Ref<CharacterSheet> charsheet;
    engine::Ref<LootSelection> lootSelection;
    engine::Ref<DungeonDeckDisplay> deckDisplay;
    engine::Ref<Favour> favour;

    /// The loot was skipped, and its card already lies first in the hand.
    bool selectedLoot = false;

    /// Stands. Not raised on entering GameOver, nor when a tutorial takes a state over.
    engine::Event<State> stateChangeCallback;

    // Each is taken and fired.
    engine::Event<> endTurnCallback;
    engine::Event<> discardCallback;
    engine::Event<> tutWaitCallback;

private:
    // The hand

    /// Takes the hand's place, the favour panel and the rest from `handBar`.
    void PrepareBoard() override;
    void DrawCard(CardType type, int range, int index, const TutorialCard* tutCard, int numCardsToDraw);
    std::shared_ptr<const ICard> DrawCardData(CardType type, int range, int index) const;
    std::shared_ptr<const ICard> NamedCardData(const TutorialCard& named) const;
    MonoCard& MakeFaceDownCard(std::shared_ptr<const ICard> data) const;
    engine::Sequence TurnOver(std::shared_ptr<Card> card, int place);
    engine::Sequence drawHandAnim(bool thenPlay);
    engine::Sequence drawFavourTreasureAnim(std::shared_ptr<Card> card);
    engine::Sequence discardHandAnim();
    void endPlacing() override;
    void cardPlayed() override;

    engine::SequenceHandle deal_coro;
    std::shared_ptr<BattleLink> battleLink;

    // The player's input

    bool IsBoardCovered() const override;
    bool IsSheetShowing() const;
    bool IsChoosingLoot() const;
    void LeaveFocus();
    void FocusCell(DungeonTile& cell);
    void FocusCard(MonoCard& view);
    bool OfferPanel();
    void OfferNavs(const NavList& navs, INavigable* first);
    void SubmitFavour();
    void PressOnPresenter(InputManager::Button btn) const;
    void PressOnBoard(InputManager::Button btn);
    void ToggleSheet();
    void CloseFavour();
    void toggleIdleFocus();
    void InputBumpTrigger(float dir);

    engine::SequenceHandle loot_selection_coro;
    bool favour_toggle_override_enable = false;
    bool deckButtonEnabled = true;

    void OnEnabled() override;
    void OnDisabled() override;
    void ReleaseBoardState() override;

    // The machine
    void CheckState();
    bool TutorialTakesOver();
    void EnterState();

    /// A handler that requests the state.
    engine::Event<> Then(State wanted);
    void SkipBubble();
    void BarkWhenIdle();
    void EnterFirstLoot();
    void EnterNewTurn();
    void EnterDealCards();
    void EnterPlayCards();
    void EnterFavourOpen();
    void EnterPlayingCard();
    void EnterEmptyHand();

    // Tutorials
    bool CheckForTutorial(const std::function<bool(const TutorialStage&)>& isDue);
    void BeginTutorial(std::shared_ptr<const TutorialStage> stage);
    void CompleteTutorial();

    /// Ends a stage whose moment the player has hurried past: a fight's once it is over, a turn's once the
    /// turn has ended without the lesson that ends it. A loot's ends with the choice.
    void EndTutorialOvertaken();
    void TutorialCompleted();
    void RunNoTutorialStage();
    void AskAboutTutorial();
    void EnableTutorials(bool wanted);

    // Set-up
    void TakeGraveLoot();
    void LoadAssets();
    void doInitialLayout();
    void MakeViews();
    void initLayoutComplete();
    void postLayoutComplete();
    void setText();
    void refreshDebug() const;

    // The hero's half of a turn
    void HeroMove();
    void BarkAboutDestination() const;
    void PostMove() { advance_lock = false; }
    void EnterBattle(State withoutFight);
    void LoadBattle();
    void StartBattle();
    void battleResult(VictoryState outcome);
    void EnterPostBattle(State loot, State withoutFight);
    void postBattle(Monster& monster);
    void buffCrewmates() const;
    void LootBeatenMonster();
    void CollectTreasure();
    engine::Sequence lootCollectAnim(std::shared_ptr<const TreasureData> treasure);
    void EnterCollectTreasureComplete();
    void EnterCollectFountain();
    void CollectRune(State then);
    void EnterArrive();
    void CheckObjectives(const ObjectiveEvent& event);

    // The dungeon's half
    void EnterBossTurnChat();
    void ExecuteTimer();
    void EnterBossMove();
    void EnterBossBattle();
    void EnterTimerEffects();
    void AvalancheSettled();
    void EnterEndOfTurn();

    // The end
    void EndRun();
    void HaltPlay();
    void LoadGameOverPanel();
    void showGameOver();

    // The scene
    engine::Ref<engine::Node> canvas;
    engine::Ref<engine::Node> charhseet_pos;
    engine::Ref<ObjectiveColumn> objectives;
    engine::Ref<DungeonUIParticles> battleTrophyParticles;
    engine::Ref<DungeonUIParticles> heroDamageParticles;
    engine::Ref<DungeonUIParticles> monsterDamageParticles;
    engine::Ref<DungeonUIParticles> gameOverTrophyParticles;
    engine::Ref<DungeonUIParticles> gameOverScarParticles;

    std::shared_ptr<const QuestData> quest;
    bool laidOut = false;
    bool showing_debug = false;
    bool rematch = false;
    State state = State::None;
    State next_state = State::None;
    State prev_state = State::None;
    bool state_retry = false;
    int turn = 0;
    bool first_turn = true;
    int cards_played = 0;
    double last_idle = 0.0;
    VictoryState victory_state = VictoryState::None;

    GoldLines gold;
    float snowman_gold = 0.0f;
    int monsters_defeated = 0;

    /// Beaten in this turn's last fight.
    std::shared_ptr<const MonsterData> defeated_monster;
    bool defeatedBoss = false;
    std::shared_ptr<const TreasureData> collected_treasure;
    engine::SequenceHandle collecting;
    std::shared_ptr<CardAction> favourAction;

    std::unique_ptr<BossDirector> boss;
    std::unique_ptr<DreadPhase> dread;
    engine::Ref<Avalanche> avalanche;
    engine::Ref<GameOverSummary> gameover_summary;

    /// Whether the player is asked about the tutorial. Unasked, there is none.
    bool tutorialModal = false;
    bool tutorials_enabled = true;
    State tut_wait_state = State::None;
};

} // namespace ostrel
