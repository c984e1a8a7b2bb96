/*
 * Declares the battle screen, which is at once a scene component, the view that the rules draw
 * through and a receiver of input. The rules call the IBattleView overrides, input arrives through
 * the drag, tap and Input methods, and both meet in the BattleManager held in bm. A drag passes
 * from drag_coro, which waits for it to start, to draggingCard, which marks it as running. A
 * choice is governed by the ChoiceState, and navigation by nav_list and the focus references.
 */
#pragma once

#include "app/game_manager.h"
#include "app/widgets/nav_focus.h"
#include "battle/views/battle_view.h"
#include "content/quests/dialogue_lines.h"
#include "interaction/input/input_screen.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
} // namespace engine

namespace ostrel {

class BattleEntityLayout;
class Favour;
class MessageScroll;
class UIEntity;

/// The battle screen. It owns the rules and steps them, makes the views that they ask for, and turns the
/// player's taps and drags into plays. One serves all the battles of a run, switched off in between.
class BattleCanvas : public engine::Component, public IBattleView, public IInputScreen {
public:
    static void Describe(engine::Schema<BattleCanvas>& schema);

    BattleCanvas();
    ~BattleCanvas() override;

    /// The screen on which these rules play; null for none.
    static BattleCanvas* Of(const BattleManager* battle);

    // Valid only after OnCreated, which makes the manager; before that bm is null.
    BattleManager& BM() const { return *bm; }
    // Lend them before SetupBattle, which passes the hero and monster damage particles on to the
    // rules.
    void SetUIParticles(const BattleParticles& lent) { particles = lent; }

    /// The quest may be null.
    BattleManager& SetupBattle(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster,
                               std::shared_ptr<const QuestData> currentQuest);

    // This and the three below return null if the prefab isn't in the cache.
    IBattleViewCard* instantiateCard() override;
    IBattleViewIcon* instantiateIcon() override;
    IBattleViewTrait* instantiateTrait() override;
    IBattleViewEffect* instantiateEffect() override;
    IEntityLayout* getHeroLayout() override;
    IEntityLayout* getMonsterLayout() override;
    IBossBarker* getBarker() override;
    void AddIconToPool(BattleIcon& icon) override;

    // The delay is scaled, and the change is dropped if the battle is over by the time it is due.
    void SetState(BattleState state, float delay) override;
    void DelayResolveSpecials(SpecialsStage stage) override;
    void DebugHalt(float time) override;

    void SetMessage(const std::string& msg, float speed, float autoHideDelay) override;
    void HideMessage() override;
    Prompt* ScrollPrompt() override { return scrollPrompt; }
    void UpdateFavour(int value, bool forceDisableFavor) override;
    IBattleIconSpanwer* FavourSpawner() override;

    // What plays out over time (battle_canvas_sequences.cpp)

    void Intro() override;
    void EndBattle() override;
    void Screenshake(float shake, float time) override;
    void ShowFountains() override;
    void HideFountains() override;
    // Starts the receipt as a sequence and returns without waiting for it to play out.
    void ProfitableGold(float start, float end) override { Start(ShowReceipt(start, end)); }

    /// The choice takes no answer until `OpenChoice`.
    void PresentFadeIn(float time, const std::optional<std::string>& submitStr,
                       const std::optional<std::string>& cancelStr) override;
    void OpenChoice() { SetChoiceState(ChoiceState::Open); }
    void PresentFadeOut(float time) override;
    bool IsPresenting() const;
    bool IsAwaitingChoice() const { return choice == ChoiceState::Open; }

    // The pointer (battle_canvas_dragging.cpp)

    void StartDrag(const BattleCardPtr& card) override;
    // Works on draggingCard and ignores its argument.
    void EndDrag(const BattleCardPtr& card) override;
    // Ends a running drag through EndDrag, which can still play a card let go outside the hand, or
    // just stops the watch if no drag has begun.
    void CancelDrag() override;
    void TapPlayCard(const BattleCardPtr& card) override;
    bool IsDragging() const override { return draggingCard != nullptr; }

    /// In screen pixels. A card is played by tapping it in here, or by dragging it out.
    engine::Rect handrect() const;

    // Keys and gamepads (battle_canvas_input.cpp)

    bool IsTouch() const override;
    bool IsMouseOrTouch() const override;
    void RebuildInputList(const BattleCardList& cards) override;
    void ClearNavList() override;
    void AddNav(INavigable* nav, bool andSelect) override;
    INavigable* Focused() const { return nav_focused.Get(); }
    void TraitToggleOverride(bool enable) override;

    void InputMove(engine::Vec2 dir) override;
    void InputButton(InputManager::Button btn) override;
    void InputBump(float dir) override;
    bool InputSubmit() override;
    bool InputCancel() override;
    // Both answers take the same path through Answer and differ only in the event. ClearTable
    // empties both events before each battle.
    void PresentSubmit() { Answer(PresentSubmitCallback); }
    void PresentCancel() { Answer(PresentCancelCallback); }

    engine::Ref<BattleEntityLayout> heroLayout;
    engine::Ref<BattleEntityLayout> monsterLayout;
    engine::Ref<Favour> favour;
    engine::Ref<Fader> favourFader;
    engine::Ref<engine::Node> presentCards;
    engine::Ref<engine::Button> presentSubmitButton;
    engine::Ref<engine::Button> presentCancelButton;

    // Each is taken and fired.
    engine::Event<BattleCanvas*> LoadCompleteCallback;
    engine::Event<> IntroStarted;

private:
    // IsAwaitingChoice is true for Open alone, so a choice that is still Arriving counts as not
    // ready.
    enum class ChoiceState { None, Arriving, Open };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    engine::Sequence Load();
    void ClearTable();
    engine::Animator& Animator() const;
    Fader& ScreenFader() const;
    // Lets code treat both sides alike, hero first. The pointers are borrowed from the references
    // above.
    std::array<BattleEntityLayout*, 2> Layouts() const { return {heroLayout, monsterLayout}; }

    void FlyInDecks();
    void IntroShake();
    void BattleIntroShake();
    void BattleIntroClash();
    void IntroComplete();
    void SetEntityPositions();
    void ResetEntityPositions();
    void HideComplete();
    void ToggleFavour();
    void FavorMenuDrop();

    void BuildFountainPanels();
    void ClearFountainPanels();
    bool IsBossBattle() const;
    void BossSpeaksOrFalls();
    void BarkComplete();
    void EnemyDefeat();
    void HeroDefeat();
    void RaiseTrophy();
    engine::Sequence Close();
    engine::Sequence ShowReceipt(float start, float end);
    void ThrowCoins();
    void GatherCoins();
    void SetChoiceState(ChoiceState state);

    bool IsHeroToPlay() const;
    bool IsPointerInHand() const;
    void EnableCardHighlights(bool enable);
    // Takes the card by value, so the coroutine keeps its own handle to it while it waits over
    // many frames.
    engine::Sequence WatchForDrag(BattleCardPtr card);
    void StepDrag();
    // The last step of a drag, scheduled by EndDrag. It is the one that clears draggingCard.
    void DropCard();

    void NavSetFocus(INavigable* nav);
    void InputStyleChanged(InputManager::ControllerStyle style, InputManager::ControllerStyle oldStyle);
    void Answer(engine::Event<>& answer);
    void SubmitFavour();
    void ToggleFavourState();
    void LeaveFavouring();
    void CycleTraitViews();
    void HideTraits();

    engine::Ref<engine::Node> shaker;
    engine::Ref<engine::Node> heroPosition;
    engine::Ref<engine::Node> monsterPosition;
    // AddIconToPool parks icon views under this node.
    engine::Ref<engine::Node> iconPool;
    // The parent that new cards, icons, traits and effects get when they are made.
    engine::Ref<engine::Node> cardpen;
    // Its rectangle on screen is the hand area that handrect returns, which decides whether a
    // release plays a card.
    engine::Ref<engine::Node> handbox;
    engine::Ref<Fader> presentFader;
    engine::Ref<MessageScroll> msgScroll;
    engine::Ref<engine::Animator> favourScroll;
    engine::Ref<engine::Node> snowmansReceipt;
    engine::Ref<engine::Label> snowmansTakeValue;
    engine::Ref<Prompt> scrollPrompt;
    // May be null, as the schema doesn't require it.
    engine::Ref<UIEntity> barker;
    engine::Ref<engine::Node> fountainTooltipsHolder;

    engine::Ref<engine::Node> trophy;
    engine::Ref<engine::Image> trophySpriteImage;
    engine::Ref<engine::Node> trophyParticleRenderTexture;
    float trophyTargetScale = 1.0f;
    engine::Vec3 trophyTargetPos{};
    float trophyMoveTime = 0.5f;
    float trophyFocusTime = 0.5f;

    /// The way in which a drag must start; zero for any.
    engine::Vec2 dragInitDir{};

    /// In screen pixels.
    float dragInitDist = 1.0f;
    // The scale that a dragged card approaches outside the hand; inside the hand it goes back
    // towards 1.
    float dragCardScale = 1.5f;

    // Made once in OnCreated and reused for every battle. Its link back to this screen is cut in
    // OnDestroyed before it is destroyed.
    std::unique_ptr<BattleManager> bm;
    BattleParticles particles;
    // Shared, so the quest stays alive for as long as the battle may need it; null when the battle
    // has none.
    std::shared_ptr<const QuestData> quest;
    // Empty unless the quest has Beatboss dialogue; rebuilt by each SetupBattle.
    std::optional<DialogueReader> bossDialog;
    bool bossIsSpeaking = false;
    bool showingFountains = false;
    // Plain pointers that own nothing, so they must be let go before BattleIcon's pool is cleared.
    std::vector<BattleIcon*> coins;

    ChoiceState choice = ChoiceState::None;
    engine::SequenceHandle present_fadeout_coro;

    // Non-null from the moment the drag sets off until DropCard, which is what IsDragging reports.
    BattleCardPtr draggingCard;
    // Where the pointer was at the press; the travel that starts a drag is measured from here.
    engine::Vec2 dragOrigin{};
    // The watch that precedes a drag. StartDrag stops the old one first, so at most one is
    // waiting.
    engine::SequenceHandle drag_coro;

    /// The dragged card was let go outside the hand, and has left the carousel.
    bool draggedOut = false;

    NavList nav_list;
    NavFocus nav_focused;
    engine::Ref<INavigable> nav_last_focused;
    bool triat_toggle_override_enable = false;
};

} // namespace ostrel
