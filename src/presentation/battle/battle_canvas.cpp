/*
 * Sets up the battle screen and connects the battle rules to what is shown. OnCreated makes the
 * BattleManager, registers this screen as its view and starts Load, which fires
 * LoadCompleteCallback once the atlas and templates have arrived. SetupBattle then clears what the
 * last battle left and hands the same manager a new hero and monster. After that, OnUpdate steps
 * the rules and the drag, while the rules call back through the view methods to create views,
 * change state after a delay or show messages.
 */
#include "presentation/battle/battle_canvas.h"

#include "app/atlas_cache.h"
#include "app/load_count.h"
#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "app/widgets/fader.h"
#include "app/widgets/message_scroll.h"
#include "battle/battle_icon.h"
#include "battle/battle_manager.h"
#include "content/quests/quest_data.h"
#include "content/skills_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "interaction/input/prompt.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/mono_battle_effect.h"
#include "presentation/battle/mono_battle_icon.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/battle/pace.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/figures/ui_entity.h"

namespace ostrel {

namespace {

const engine::Registration<BattleCanvas> registration;

constexpr float FadeInSeconds = 0.5f;
constexpr std::string_view BattleIconAtlasPath = "Assets/Sprites/Battle/BattleIconAtlas.spriteatlas";

/// By folder and name. The quest that holds the battles loads the badges of lasting effects.
constexpr std::array<std::pair<const char*, const char*>, 5> Templates{{
    {"UI", "Tooltip"},
    {"Battle", "BattleCard"},
    {"Battle", "BattleIcon"},
    {"Battle", "BattleTrait"},
    {"Icons", "LargeHeart"},
}};

// Makes a new view under the given parent from a prefab in the cache. It returns null when the
// cache yields no prefab, so the name must have been loaded beforehand.
template <class View>
View* CopyOf(std::string_view name, engine::Node* parent) {
    const PrefabCache::Prefab prefab = PrefabCache::getPrefab(name);
    return prefab ? prefab->Instantiate<View>(parent) : nullptr;
}

} // namespace

void BattleCanvas::Describe(engine::Schema<BattleCanvas>& schema) {
    using Screen = BattleCanvas;

    schema.Required("shaker", &Screen::shaker);
    schema.Required("heroLayout", &Screen::heroLayout);
    schema.Required("monsterLayout", &Screen::monsterLayout);
    schema.Required("heroPosition", &Screen::heroPosition);
    schema.Required("monsterPosition", &Screen::monsterPosition);
    schema.Required("iconPool", &Screen::iconPool);
    schema.Required("cardpen", &Screen::cardpen);
    schema.Required("msgScroll", &Screen::msgScroll);
    schema.Required("scrollPrompt", &Screen::scrollPrompt);
    schema.Required("fountainTooltipsHolder", &Screen::fountainTooltipsHolder);
    // Optional, unlike the references above, so code that uses barker has to allow for null, as
    // StepDrag does.
    schema.Field("barker", &Screen::barker);

    schema.Required("handbox", &Screen::handbox);
    schema.Field("dragInitDir", &Screen::dragInitDir);
    schema.Field("dragInitDist", &Screen::dragInitDist);
    schema.Field("dragCardScale", &Screen::dragCardScale);

    schema.Required("presentFader", &Screen::presentFader);
    schema.Required("presentCards", &Screen::presentCards);
    schema.Required("presentSubmitButton", &Screen::presentSubmitButton);
    schema.Required("presentCancelButton", &Screen::presentCancelButton);
    schema.Required("favour", &Screen::favour);
    schema.Required("favourFader", &Screen::favourFader);
    schema.Required("favourScroll", &Screen::favourScroll);
    schema.Required("snowmansReceipt", &Screen::snowmansReceipt);
    schema.Required("snowmansTakeValue", &Screen::snowmansTakeValue);

    schema.Required("trophy", &Screen::trophy);
    schema.Required("trophySpriteImage", &Screen::trophySpriteImage);
    schema.Required("trophyParticleRenderTexture", &Screen::trophyParticleRenderTexture);
    schema.Field("trophyTargetScale", &Screen::trophyTargetScale);
    schema.Field("trophyTargetPos", &Screen::trophyTargetPos);
    schema.Field("trophyMoveTime", &Screen::trophyMoveTime);
    schema.Field("trophyFocusTime", &Screen::trophyFocusTime);

    schema.AwaitedOperation("FlyInDecks", &Screen::FlyInDecks);
    schema.AwaitedOperation("IntroComplete", &Screen::IntroComplete);
    schema.AwaitedOperation("HideComplete", &Screen::HideComplete);
    schema.Operation("IntroShake", &Screen::IntroShake);
    schema.Operation("BattleIntroShake", &Screen::BattleIntroShake);
    schema.Operation("BattleIntroClash", &Screen::BattleIntroClash);
    schema.Operation("SetEntityPositions", &Screen::SetEntityPositions);
    schema.Operation("ResetEntityPositions", &Screen::ResetEntityPositions);
    schema.Operation("ToggleFavour", &Screen::ToggleFavour);
    schema.Operation("FavorMenuDrop", &Screen::FavorMenuDrop);
    schema.Operation("PresentSubmit", &Screen::PresentSubmit);
    schema.Operation("PresentCancel", &Screen::PresentCancel);
}

// Defined here, where battle_manager.h is included, because the unique_ptr needs the complete
// BattleManager type to delete it.
BattleCanvas::BattleCanvas() = default;
BattleCanvas::~BattleCanvas() = default;

BattleCanvas* BattleCanvas::Of(const BattleManager* battle) {
    // The cast also gives null when the battle has no view or has one of another kind. OnDestroyed
    // detaches the view, so the lookup stops finding this screen from then on.
    return battle != nullptr ? dynamic_cast<BattleCanvas*>(battle->View()) : nullptr;
}

void BattleCanvas::OnCreated() {
    bm = std::make_unique<BattleManager>();
    // The rules reach the screen only through this pointer, so it is set before anything can ask
    // for a view.
    bm->SetView(this);
    trophyParticleRenderTexture->SetActive(false);
    Start(Load());
}

/// The first frame lets whoever made the screen add to `LoadCompleteCallback`.
engine::Sequence BattleCanvas::Load() {
    co_await engine::NextFrame();

    // Lives in the coroutine's frame, so it survives the waits and the lambda below can refer to
    // it.
    LoadCount loads;
    AtlasCache::LoadAtlasCallback(BattleIconAtlasPath, loads.Expect());
    // Each template adds one expected load. With the atlas that makes six that must finish before
    // the callback fires.
    for (const auto& [folder, name] : Templates) {
        PrefabCache::LoadPrefabCallback(folder, name, loads.Expect());
    }
    SkillsManager::LoadSkills();

    co_await engine::Until([&] { return loads.IsDone(); });
    // Fired last, so whoever listens can call SetupBattle knowing that the templates are loaded.
    LoadCompleteCallback.TakeAndFire(this);
}

void BattleCanvas::OnEnabled() {
    // Paired with the RemoveAll in OnDisabled, so a screen that is switched off between battles
    // doesn't react to a change of input style.
    InputManager::onInputStyleChange.Add(this, &BattleCanvas::InputStyleChanged);
}

void BattleCanvas::OnDisabled() {
    InputManager::onInputStyleChange.RemoveAll(this);
}

void BattleCanvas::OnUpdate() {
    // The rules go first, so StepDrag sees the state that this frame's check has left.
    bm->CheckState();
    StepDrag();
}

void BattleCanvas::OnDestroyed() {
    // Cleared only if the game still points to this screen's battle; another battle that has been
    // set since then is left alone.
    if (GameManager* game = GameManager::instance; game != nullptr && game->battle == bm.get()) {
        game->SetBattle(nullptr);
    }

    // The tokens' views go with the screen, so they need no parking.
    bm->SetView(nullptr);
    // Done while the manager still exists and before the icon pool is emptied below, as coins
    // holds plain pointers to icons.
    GatherCoins();
    bm->Destroy();
    BattleIcon::pool.ClearAll();
}

// Can be called again for each battle of a run; the manager is reused and returned. The hero must
// not be null, as it is dereferenced here, while the quest may be.
BattleManager& BattleCanvas::SetupBattle(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster,
                                         std::shared_ptr<const QuestData> currentQuest) {
    Self().SetActive(true);
    favour->Self().SetActive(true);
    ClearTable();

    // Taken before the move below, which leaves the hero pointer empty although Favour still needs
    // the hero.
    Hero& shown = *hero;
    bm->SetupBattle(std::move(hero), std::move(monster), particles.heroDamage, particles.monsterDamage);
    // Needs a live GameManager, since there is no null check here as there is in OnDestroyed.
    GameManager::instance->SetBattle(bm.get());
    favour->Setup(this, shown);
    ScreenFader().FadeTo(0.0f, 1.0f, FadeInSeconds);

    quest = std::move(currentQuest);
    // Emptied first, so a battle without a quest or without Beatboss lines doesn't keep the
    // previous boss's dialogue.
    bossDialog.reset();
    if (const DialogueLines* lines =
            quest ? quest->GetDialogue(DialogueLines::Trigger::Beatboss, 0) : nullptr) {
        bossDialog.emplace(*lines);
    }

    // Reapplied at each setup, to the hero's and the monster's side alike.
    for (const BattleEntityLayout* layout : Layouts()) {
        layout->effects->SetLocalScale(FloatSetting(PlatformSetting::EffectsScale));
    }
    return *bm;
}

/// An abandoned battle leaves things in the middle of whatever they were doing.
void BattleCanvas::ClearTable() {
    // End puts the fader straight to 0 instead of fading, so the new battle doesn't open with the
    // old choice still on view.
    presentFader->End(0.0f);
    presentFader->Self().Parent()->SetActive(false);
    favourFader->End(0.0f);
    snowmansReceipt->SetActive(false);

    for (engine::Node* node : {trophy.Get(), snowmansReceipt.Get()}) {
        // Stopped before the scale is set, as a tween that still ran could overwrite the zero on
        // its next step.
        node->Tween().Stop();
        node->SetLocalScale(0.0f);
    }
    trophy->SetLocalPosition(engine::Vec3{});

    draggingCard = nullptr;
    bossIsSpeaking = false;
    // Drops listeners from the abandoned battle, which would otherwise be called by an answer
    // given in the new one.
    PresentSubmitCallback.Clear();
    PresentCancelCallback.Clear();
    ProfitCompleteCallback.Clear();
}

engine::Animator& BattleCanvas::Animator() const {
    return *Self().Get<engine::Animator>();
}

Fader& BattleCanvas::ScreenFader() const {
    return *Self().Get<Fader>();
}

IBattleViewCard* BattleCanvas::instantiateCard() {
    // New cards, icons, traits and effects all begin under cardpen; whoever asked for them moves
    // them to their place.
    return CopyOf<MonoBattleCard>("BattleCard", cardpen);
}

IBattleViewIcon* BattleCanvas::instantiateIcon() {
    return CopyOf<MonoBattleIcon>("BattleIcon", cardpen);
}

IBattleViewTrait* BattleCanvas::instantiateTrait() {
    return CopyOf<MonoBattleTrait>("BattleTrait", cardpen);
}

IBattleViewEffect* BattleCanvas::instantiateEffect() {
    // BattleEffect isn't among the Templates that Load waits for, so this gives null until its
    // prefab has been loaded elsewhere.
    return CopyOf<MonoBattleEffect>("BattleEffect", cardpen);
}

IEntityLayout* BattleCanvas::getHeroLayout() {
    return heroLayout;
}

IEntityLayout* BattleCanvas::getMonsterLayout() {
    return monsterLayout;
}

IBossBarker* BattleCanvas::getBarker() {
    return barker;
}

void BattleCanvas::AddIconToPool(BattleIcon& icon) {
    // An icon whose view is missing or of another type is skipped. The view keeps its local pose,
    // so its position on screen follows the pool node.
    if (const auto* view = icon.viewIcon.As<MonoBattleIcon>()) {
        view->Self().SetParent(iconPool, engine::Keep::LocalPose);
    }
}

void BattleCanvas::SetState(BattleState state, float delay) {
    After(Scaled(delay), [this, state] {
        // Tested when the delay is over, not when it is requested, so a change queued before the
        // battle ended can't take it out of GameOver.
        if (bm->GetState() != BattleState::GameOver) {
            bm->SetState(state);
        }
    });
}

void BattleCanvas::DelayResolveSpecials(SpecialsStage stage) {
    // Goes through After with no delay instead of a direct call, so the rules aren't re-entered
    // from within the call that asked for this.
    After(0.0f, [this, stage] { bm->ResolveSpecials(stage); });
}

void BattleCanvas::DebugHalt(float time) {
    // The time is used as given, without the Scaled that SetState applies to its delay.
    After(time, [this] { debugCallback.TakeAndFire(); });
}

void BattleCanvas::SetMessage(const std::string& msg, float speed, float autoHideDelay) {
    msgScroll->SetMessage(msg, speed, autoHideDelay);
}

void BattleCanvas::HideMessage() {
    msgScroll->Hide();
}

void BattleCanvas::UpdateFavour(int value, bool forceDisableFavor) {
    favour->SetFavour(value, forceDisableFavor);
}

IBattleIconSpanwer* BattleCanvas::FavourSpawner() {
    return favour;
}

} // namespace ostrel
