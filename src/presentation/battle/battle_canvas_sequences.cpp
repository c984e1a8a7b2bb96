/*
 * Runs the timed scenes of the battle screen: the opening, the fountain panels, the ending, the
 * coin receipt and the veil behind a card choice. An ending starts in EndBattle, passes through
 * the boss's last lines or the hero's defeat, and finishes in Close, which switches the screen off
 * and then fires EndCompleteCallback. The veil's state is kept in choice, which decides whether
 * its buttons answer and whether it catches the pointer. Coins thrown for a receipt stay in the
 * coins list until GatherCoins frees them.
 */
#include "presentation/battle/battle_canvas.h"

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "app/widgets/fader.h"
#include "battle/battle_icon.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "content/locale/locale_manager.h"
#include "content/monster.h"
#include "content/monster_view.h"
#include "content/quests/quest_data.h"
#include "content/quests/region_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_tile.h"
#include "map/views/item_details.h"
#include "persistence/game_settings.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "presentation/battle/mono_battle_entity.h"
#include "presentation/battle/pace.h"
#include "presentation/figures/ui_entity.h"

namespace ostrel {

namespace {

constexpr float DeckFlySeconds = 0.3f;
constexpr float DeckFlyStagger = 0.05f;
constexpr float FirstTurnDelay = 0.3f;
constexpr float StepApartSeconds = 0.7f;
constexpr float StepTogetherSeconds = 0.3f;

constexpr float ShakeUnit = 10.0f;
constexpr float ClashShake = 2.0f;
constexpr float ClashShakeSeconds = 0.5f;

constexpr float HideSeconds = 2.0f;
constexpr float FadeOutSeconds = 0.5f;
constexpr float ClosingPause = 0.8f;

constexpr int CoinCount = 8;
constexpr float ReceiptSeconds = 0.3f;
constexpr float BeforeCoinsPause = 0.2f;
constexpr float CoinsPause = 0.8f;
constexpr float NewSharePause = 1.0f;
constexpr float AfterReceiptPause = 0.5f;

bool IsLoss(VictoryState outcome) {
    return outcome == VictoryState::Lose || outcome == VictoryState::DebugLose;
}

// Rounds to the nearest whole percent: a share of 0.126 becomes 12.6 and is written as 13%.
std::string Percent(float share) {
    return fmt::format("{}%", std::lround(share * 100.0f));
}

void StepTo(const BattleEntityLayout& layout, const engine::Node& place) {
    // The place is given in world space but the tween runs in the space of the portrait's parent,
    // hence the conversion. ResetEntityPositions relies on the same space when it moves back to
    // zero.
    engine::Node& portrait = layout.viewEneity->Self();
    portrait.Tween().Move(portrait.Parent()->WorldToLocal(place.WorldPosition()), StepApartSeconds);
}

void Offer(engine::Button& button, const std::optional<std::string>& text) {
    // Having no text is what hides a button. The label is emptied as well, so no wording from an
    // earlier choice remains on it.
    button.Self().GetInChildren<engine::Label>()->SetText(text.value_or(""));
    button.Self().SetActive(text.has_value());
}

} // namespace

void BattleCanvas::Intro() {
    // The speed is set before the animation is started, so that it runs at the current pace from
    // its first frame.
    Animator().SetFloat("speed", AnimationSpeed());
    Animator().SetBool("showing", true);
    IntroStarted.TakeAndFire();
}

void BattleCanvas::FlyInDecks() {
    // Both decks are sent off before either side's hearts are drawn, hence two loops over the same
    // layouts.
    for (const BattleEntityLayout* layout : Layouts()) {
        layout->Entity()->DeckFlyIn(DeckFlySeconds, DeckFlyStagger);
    }
    for (BattleEntityLayout* layout : Layouts()) {
        layout->updateHP(layout->Entity()->Health());
    }
}

void BattleCanvas::IntroShake() {
    Screenshake(ClashShake, ClashShakeSeconds);
}

void BattleCanvas::BattleIntroShake() {
    SoundManager::TriggerSFXEvent(SFXEventBattle::Attack_club);
}

void BattleCanvas::BattleIntroClash() {
    SoundManager::TriggerSFXEvent(SFXEventBattle::Clash);
    SoundManager::TriggerSFXEvent(SFXEventBattle::fly_in);
}

void BattleCanvas::IntroComplete() {
    // The battle can already be over when the opening ends, for instance when the quest was
    // abandoned. Then no first turn may start, and no panels are built after EndBattle has cleared
    // them.
    if (bm->GetState() != BattleState::GameOver) {
        SetState(BattleState::NewTurn, Scaled(FirstTurnDelay));
        BuildFountainPanels();
    }
}

void BattleCanvas::SetEntityPositions() {
    StepTo(*heroLayout, *heroPosition);
    StepTo(*monsterLayout, *monsterPosition);
}

void BattleCanvas::ResetEntityPositions() {
    for (const BattleEntityLayout* layout : Layouts()) {
        layout->viewEneity->Self().Tween().Move({}, StepTogetherSeconds);
    }
}

void BattleCanvas::ToggleFavour() {
    // One call opens the scroll and the next closes it, with the same sound both ways.
    favourScroll->SetBool("showing", !favourScroll->GetBool("showing"));
    FavorMenuDrop();
}

void BattleCanvas::FavorMenuDrop() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);
}

void BattleCanvas::Screenshake(float shake, float time) {
    // When no settings are available the screen does shake; only an explicit setting turns it off.
    // The opening's strength of 2 becomes 2 * 10 = 20 on each axis.
    if (const GameSettings* settings = PlayerSettings(); settings == nullptr || settings->Screenshake()) {
        shaker->Tween().ShakePosition(engine::Vec3(ShakeUnit * shake), time);
    }
}

void BattleCanvas::BuildFountainPanels() {
    const PrefabCache::Prefab panel = PrefabCache::getPrefab("ItemDetails");
    if (!panel) {
        return;
    }

    // A fountain without texts in the locale data gets no page, so there can be fewer panels than
    // fountains.
    for (const FountainData::Name fountain : bm->hero->OrigHero()->Fountains()) {
        if (const FountainLocale* texts = LocaleManager::Instance()->GetFountainLocale(fountain)) {
            // A page keeps to the middle of what holds it: each gets a cell of its own, or they would all
            // lie over one another.
            engine::Node* cell = fountainTooltipsHolder->CreateChild("page");
            panel->Instantiate<ItemDetails>(cell)->SetFountain(texts, true);
        }
    }
}

void BattleCanvas::ClearFountainPanels() {
    fountainTooltipsHolder->DestroyChildren();
    // The flag has to fall together with the panels, or the next press in CycleTraitViews would be
    // spent on hiding nothing.
    showingFountains = false;
}

void BattleCanvas::ShowFountains() {
    for (ItemDetails* panel : fountainTooltipsHolder->GetAllInChildren<ItemDetails>()) {
        panel->Show();
        // Set inside the loop on purpose of its meaning: it becomes true only if at least one
        // panel was really shown.
        showingFountains = true;
    }
}

void BattleCanvas::HideFountains() {
    if (std::exchange(showingFountains, false)) {
        for (ItemDetails* panel : fountainTooltipsHolder->GetAllInChildren<ItemDetails>()) {
            panel->Hide();
        }
    }
}

bool BattleCanvas::IsBossBattle() const {
    return bm->monster->OrigMonster()->IsBoss();
}

void BattleCanvas::EndBattle() {
    Animator().SetFloat("speed", AnimationSpeed());
    // The panels and icons go first, before the state changes and the closing animations begin.
    ClearFountainPanels();
    bm->hero->HideIcons();
    bm->monster->HideIcons();

    // A quest can be abandoned at any moment: from here on no card can be played or chosen.
    bm->SetState(BattleState::GameOver, {.force = true});
    // Either side may be the one presenting cards, so both are stopped. The veil is then faded out
    // here, because the stopped sequence can no longer do it.
    if (choice != ChoiceState::None) {
        heroLayout->AbandonChoice();
        monsterLayout->AbandonChoice();
        PresentFadeOut(FadeOutSeconds);
        HideMessage();
    }

    // An outcome that counts as neither a win nor a loss starts no closing scene here.
    if (IsWin(bm->vic)) {
        BossSpeaksOrFalls();
    } else if (IsLoss(bm->vic)) {
        HeroDefeat();
    }
}

void BattleCanvas::BossSpeaksOrFalls() {
    // Only a boss with both a barker and a dialogue speaks; everyone else falls at once. A boss
    // with two lines says the first here and the second after BarkComplete, and the following
    // BarkComplete finds no line left and leads to EnemyDefeat.
    const bool maySpeak = IsBossBattle() && barker && bossDialog;
    const std::string line = maySpeak ? bossDialog->GetNextLine().value_or("") : "";
    if (line.empty()) {
        bossIsSpeaking = false;
        EnemyDefeat();
        return;
    }

    // The barker is set up for the first line only. Removing this screen's handlers before adding
    // one keeps a later boss battle from being called twice for each bark.
    if (!std::exchange(bossIsSpeaking, true)) {
        barker->SetBoss(bm->monster->OrigMonster()->monsterData(), true);
        barker->BarkCallback().RemoveAll(this);
        barker->BarkCallback().Add(this, &BattleCanvas::BarkComplete);
    }
    barker->Say(line, Expression::None);
}

void BattleCanvas::BarkComplete() {
    // The handler is not removed after the last line, so the flag is what keeps unrelated barks
    // from ending the battle a second time.
    if (bossIsSpeaking) {
        BossSpeaksOrFalls();
    }
}

void BattleCanvas::EnemyDefeat() {
    SoundManager::TriggerSFXEvent(SFXEventBattle::VictoryCelebration);
    SoundManager::TriggerSFXEvent(SFXEventBattle::DeathTear);
    monsterLayout->viewEneity->BattleDefeat();
    heroLayout->viewEneity->BattleVictory();

    // The trophy belongs to the boss of the last quest alone. This check is also what allows
    // RaiseTrophy to use quest without testing it.
    if (IsBossBattle() && quest && quest->IsLast()) {
        RaiseTrophy();
    }
    // Card callbacks and focus are dropped before the closing sequence, so no input reaches a card
    // during its waits.
    ClearNavList();
    Start(Close());
}

void BattleCanvas::HeroDefeat() {
    SoundManager::TriggerSFXEvent(SFXEventBattle::DeathTear);
    // Without this, a bark that finishes late would carry on the boss's speech and run into
    // EnemyDefeat after a defeat.
    bossIsSpeaking = false;
    Animator().SetBool("showing", false);
    heroLayout->viewEneity->BattleDefeat();
    monsterLayout->viewEneity->BattleVictory();

    ClearNavList();
    Start(Close());
}

void BattleCanvas::RaiseTrophy() {
    const engine::SpritePtr picture = AtlasCache::getAtlasSprite("Trophies", quest->adventure->trophySprite);
    trophySpriteImage->SetSprite(picture);
    // With no sprite for the trophy the image is disabled instead of being drawn without a
    // picture.
    trophySpriteImage->SetEnabled(picture != nullptr);

    const float time = Scaled(trophyMoveTime);
    trophy->Tween().Scale(trophyTargetScale, time, {.ease = engine::Ease::InOutSine});
    trophy->Tween().Move(trophyTargetPos, time, {.ease = engine::Ease::OutQuad});
    // The particles wait for the same time as both tweens, so they appear when the trophy has
    // arrived and reached its size.
    After(time, [this] {
        if (particles.trophy) {
            particles.trophy->Spawn(0, trophyParticleRenderTexture);
        }
    });
}

engine::Sequence BattleCanvas::Close() {
    // This wait applies to every boss battle, won or lost, whether or not a trophy is raised.
    if (IsBossBattle()) {
        co_await engine::Seconds(Scaled(trophyFocusTime));
    }

    Animator().SetBool("showing", false);
    co_await engine::Seconds(Scaled(HideSeconds));

    // The first argument is the starting alpha, so the cover begins opaque and clears. Before
    // scaling, the pause of 0.8 seconds outlasts the fade of 0.5 by 0.3.
    ScreenFader().FadeTo(1.0f, 0.0f, Scaled(FadeOutSeconds));
    co_await engine::Seconds(Scaled(ClosingPause));

    // Switched off first, so that whoever hears of the end finds the screen ready for the next battle.
    GatherCoins();
    Self().SetActive(false);
    EndCompleteCallback.TakeAndFire();
}

void BattleCanvas::HideComplete() {
    const Hero& hero = *bm->hero->OrigHero();
    // After a defeat the victor is looked up on the hero's tile. No tile or no monster there
    // leaves nothing to show again.
    const Monster* victor = hero.CurrentTile() != nullptr ? hero.CurrentTile()->GetMonster().get() : nullptr;

    const engine::Component* figure = nullptr;
    if (IsWin(bm->vic)) {
        figure = dynamic_cast<engine::Component*>(hero.DungeonView());
    } else if (victor != nullptr) {
        figure = dynamic_cast<engine::Component*>(victor->View());
    }

    if (figure != nullptr) {
        figure->Self().SetActive(true);
    }
}

// Shows the old share, throws the coins, then shows the new share. Before scaling, the waits add
// up to 0.2 + 0.8 + 1.0 + 0.5 = 2.5 seconds. The coins start after 0.2 seconds, while the receipt
// is still growing for its 0.3.
engine::Sequence BattleCanvas::ShowReceipt(float start, float end) {
    const float time = Scaled(ReceiptSeconds);
    snowmansTakeValue->SetText(Percent(start));
    snowmansReceipt->SetActive(true);
    snowmansReceipt->Tween().Scale(1.0f, time);
    co_await engine::Seconds(Scaled(BeforeCoinsPause));

    ThrowCoins();
    co_await engine::Seconds(Scaled(CoinsPause));

    snowmansTakeValue->SetText(Percent(end));
    co_await engine::Seconds(Scaled(NewSharePause));

    snowmansReceipt->Tween().Scale(0.0f, time);
    // This pause of 0.5 seconds is longer than the shrinking of 0.3, so the receipt is gone from
    // view before it is deactivated.
    co_await engine::Seconds(Scaled(AfterReceiptPause));

    snowmansReceipt->SetActive(false);
    GatherCoins();
    ProfitCompleteCallback.TakeAndFire();
}

void BattleCanvas::ThrowCoins() {
    // The coins start in the hero's own lane and fly to the monster's. SelfLanes lies within the
    // accepted range, which is why the group can be dereferenced below.
    IBattleIconHolder* purse = heroLayout->getIconLane(DamageType::Any, IEntityLayout::SelfLanes);
    IBattleIconLaneGroup& taker = *monsterLayout->getIconLaneGroup(IEntityLayout::SelfLanes);

    for (int index = 0; index < CoinCount; ++index) {
        BattleIcon& coin = *coins.emplace_back(bm->monster->getIcon());
        coin.SetIcon(*bm->monster, nullptr, BattleIconType::Coin, {.holder = purse});
        // The running index, 0 to 7, is the only thing that differs between the coins of one
        // throw.
        coin.viewIcon->Attack({.holder = taker.getLane(DamageType::Any, true),
                               .holder2 = taker.getLane(DamageType::Any, false),
                               .index = index},
                              true);
    }
}

void BattleCanvas::GatherCoins() {
    // Taking the list out first means that a second call finds it empty. Both ShowReceipt and
    // Close gather, and no coin may be freed twice.
    for (BattleIcon* coin : std::exchange(coins, {})) {
        coin->Free();
    }
}

void BattleCanvas::PresentFadeIn(float time, const std::optional<std::string>& submitStr,
                                 const std::optional<std::string>& cancelStr) {
    // A pending fade-out would otherwise switch the veil off in the middle of the new choice. The
    // fade then starts from the current alpha, so an interrupted one does not jump. The time is
    // used as given here, whereas PresentFadeOut scales its own.
    present_fadeout_coro.Stop();
    presentFader->Self().Parent()->SetActive(true);
    presentFader->FadeTo(presentFader->Alpha(), 1.0f, time);

    Offer(*presentSubmitButton, submitStr);
    Offer(*presentCancelButton, cancelStr);
    // The buttons can be seen already but do not answer until the state becomes Open.
    SetChoiceState(ChoiceState::Arriving);
}

void BattleCanvas::PresentFadeOut(float time) {
    const float seconds = Scaled(time);
    Offer(*presentSubmitButton, std::nullopt);
    Offer(*presentCancelButton, std::nullopt);
    SetChoiceState(ChoiceState::None);

    presentFader->FadeTo(presentFader->Alpha(), 0.0f, seconds);
    present_fadeout_coro.Stop();
    // The parent is deactivated only after the fade has run, and the handle is kept so that
    // PresentFadeIn can call it off.
    present_fadeout_coro = After(seconds, [this] { presentFader->Self().Parent()->SetActive(false); });
}

void BattleCanvas::SetChoiceState(ChoiceState state) {
    choice = state;
    presentSubmitButton->SetInteractable(state == ChoiceState::Open);
    presentCancelButton->SetInteractable(state == ChoiceState::Open);

    // While it fades out, the veil no longer keeps the pointer from the hand.
    presentFader->Self().GetInChildren<engine::Image>()->SetRaycastTarget(state != ChoiceState::None);
}

bool BattleCanvas::IsPresenting() const {
    // Only the exact full alpha counts, so a veil that is still fading in or out does not.
    return presentFader->Alpha() == 1.0f;
}

} // namespace ostrel
