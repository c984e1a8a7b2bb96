/*
 * Prepares a dungeon run from a quest entry, brings it on screen and can capture its progress as a
 * session. SetQuest comes first, since it creates the hero and stores the quest that the later
 * steps read, and LoadAssets counts load_lock down as sprites and templates arrive.
 * doInitialLayout then creates the views from those templates and starts the map's layout, whose
 * completion leads through initLayoutComplete to postLayoutComplete, where the screen is revealed.
 * Sound effects are suppressed between the layout's start and that reveal.
 */
#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "app/widgets/frame.h"
#include "battle/trait_actions.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/quests/quest_data.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/backdrop.h"
#include "persistence/online/achievement_id.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "presentation/battle/favour.h"
#include "presentation/figures/dungeon_hero.h"
#include "presentation/figures/ui_hero.h"
#include "run/dunegeon_session.h"
#include "run/dungeon/avalanche.h"
#include "run/dungeon/boss_director.h"
#include "run/dungeon/dread_phase.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/dungeon_deck_display.h"
#include "run/summary/settlement.h"

namespace ostrel {

namespace {

constexpr int FavouredStart = 2;
// A grave item with at least this much hope earns the achievement in TakeGraveLoot.
constexpr int HighestHope = 3;
constexpr float SafeAreaShare = 0.7f;
constexpr float RevealSeconds = 1.0f;

// Names are relative to Assets/Sprites and carry no extension, as LoadAssets adds both. The lock
// is sized from this array, so a new entry is counted without further changes.
constexpr std::array Atlases{
    "Monsters/monstersLargeColour",
    "Monsters/monstersLargeWhite",
    "Treasure/ItemsColour",
    "Treasure/ItemsWhite",
    "Hero/Equipment",
    "Ostrel/UnlockIcons",
    "Ostrel/MapIcons",
    "Treasure/Fountains",
    "Treasure/Dynamite",
    "Ostrel/Trophies",
    "Cards/CardElements",
    "UI/GameOverVictory/GameOverVictory",
};

struct TemplateName {
    std::string folder;
    std::string name;
};

/// Two templates have a variant for phones and tablets.
std::string ForDevice(const std::string& name) {
    // On a phone or tablet "LootSelection" becomes "LootSelectionMobile". Loading and
    // instantiating must both go through this function, or the name asked for won't be the one
    // loaded.
    const Platform platform = ProjectSettings::CurrentPlatform();
    return platform == Platform::MOBILE || platform == Platform::TABLET ? name + "Mobile" : name;
}

std::string BarrierOf(const QuestData& quest) {
    // Only the first limit and its first barrier are considered. Both lists are checked before
    // front() is called, which is undefined on an empty container.
    const bool hasOne = !quest.dungeonLimits.empty() && !quest.dungeonLimits.front().barrier.empty();
    return hasOne ? quest.dungeonLimits.front().barrier.front() : "";
}

std::vector<TemplateName> TemplatesFor(const QuestData& quest) {
    std::vector<TemplateName> names{
        {"Cards", "Card"},
        {"Cards", ForDevice("LootSelection")},
        {"Dungeon", "DungeonMonster"},
        {"Dungeon", "DungeonTreasure"},
        {"Dungeon", "DungeonFountain"},
        {"Dungeon", "ItemDetails"},
        {"Dungeon", "GoldObjective"},
        {"Battle", ForDevice("BattleCanvas")},
        {"Battle", "BattleCard"},
        {"Battle", "BattleTrait"},
        {"Battle", "BattleEffect"},
        {"UI", "Tooltip"},
        {"UI", "UIEntity"},
        {"UI", "UIHero"},
        {"Icons", "WorldHeart"},
        {"UI", "Objective"},
        {"Dungeon", "CharacterSheet"},
        {"Dungeon", "DungeonHero"},
    };

    // The conditions for the avalanche and the barrier match those in MakeViews; if they drift
    // apart, a view would be instantiated from a template that was not requested here.
    if (quest.avalanche != 0) {
        names.push_back({"Dungeon", "Avalanche"});
    }
    if (!quest.tutorialStages.empty()) {
        names.push_back({"UI", "TutorialPrompt"});
    }
    if (!BarrierOf(quest).empty()) {
        names.push_back({"Dungeon", BarrierOf(quest)});
    }
    return names;
}

/// The item that the hero took on an earlier quest, if it took one, and otherwise any of the graveyard's.
std::shared_ptr<const TreasureData> FindGraveLoot(const HeroData& record, const Ostrel& home) {
    // value_or makes a missing name and an empty one count alike, so the dereference below happens
    // only when a name is present.
    if (!record.graveloot.value_or("").empty()) {
        return home.GetEquipmentByName(*record.graveloot, false);
    }
    // An empty graveyard yields null, which TakeGraveLoot accepts, and Pick is not called on an
    // empty list.
    return home.graveyard_equipment.empty() ? nullptr : engine::Rng().Pick(home.graveyard_equipment);
}

/// Moves what stands at the right edge in by as much as a notch takes.
void KeepClearOfNotch(engine::Node& node) {
    // With a safe area that begins at x = 100, the node moves 70 to the left, since only
    // SafeAreaShare of the inset is applied.
    const float inset = engine::Engine::Current().GetHost().CurrentDisplay().SafeArea().min.x;
    node.SetAnchoredPosition(node.AnchoredPosition() - engine::Vec2(SafeAreaShare * inset, 0.0f));
}

} // namespace

static const engine::Registration<DungeonStateManager> registration;

void DungeonStateManager::Describe(engine::Schema<DungeonStateManager>& schema) {
    using Run = DungeonStateManager;
    // The fields listed here are expected to be supplied with the object; charsheet, lootSelection
    // and avalanche are absent because MakeViews creates them during the run's setup.
    schema.Base<CommonDungeonManager>();
    schema.Required("canvas", &Run::canvas);
    schema.Required("handBar", &Run::handBar);
    schema.Required("objectives", &Run::objectives);
    schema.Required("charhseet_pos", &Run::charhseet_pos);
    schema.Required("ui_boss_pos", &Run::ui_boss_pos);
    schema.Required("deckDisplay", &Run::deckDisplay);
    schema.Required("battleTrophyParticles", &Run::battleTrophyParticles);
    schema.Required("heroDamageParticles", &Run::heroDamageParticles);
    schema.Required("monsterDamageParticles", &Run::monsterDamageParticles);
    schema.Required("gameOverTrophyParticles", &Run::gameOverTrophyParticles);
    schema.Required("gameOverScarParticles", &Run::gameOverScarParticles);
}

void DungeonStateManager::OnEnabled() {
    InputManager::onInputStyleChange.Add(this, &DungeonStateManager::onStyleChange);
    LocaleManager::OnLocaleChanged.Add(this, &DungeonStateManager::setText);
}

void DungeonStateManager::OnDisabled() {
    // These events belong to no single run, so a subscription left behind could call a manager
    // that is no longer there.
    InputManager::onInputStyleChange.RemoveAll(this);
    LocaleManager::OnLocaleChanged.RemoveAll(this);
}

void DungeonStateManager::ReleaseBoardState() {
    tutorial_closing = true;
    CompleteTutorial();
    // Lifts the suppression set by doInitialLayout, for a run that is released before
    // postLayoutComplete gets to do it.
    SoundManager::SurpressSFX(false);
    CommonDungeonManager::ReleaseBoardState();
}

void DungeonStateManager::SetQuest(const DungeonEntry& entry, std::shared_ptr<Ostrel> home) {
    GameManager::instance->SetDungeonState(this);
    quest = entry.quest;
    ostrel = std::move(home);
    rematch = entry.rematch;
    tutorialModal = entry.tutorialPrompt;
    boss = std::make_unique<BossDirector>(*this);
    dread = std::make_unique<DreadPhase>(Map());

    // The hero is created after quest and ostrel are stored, because the lines below read the tier
    // and the home's bonus, and TakeGraveLoot uses both hero and home.
    hero = std::make_shared<Hero>(entry.hero, this);
    hero->AddBonusHealth(ostrel->BonusHealth(quest->tier));
    hero->SetBlessing(entry.blessing);
    if (hero->HasTrait(Trait::OstrelDigger)) {
        TakeGraveLoot();
    }
    if (hero->HasTrait(Trait::Favoured)) {
        hero->AddFavour(FavouredStart);
    }

    objectives->Self().SetLocalScale(FloatSetting(PlatformSetting::ObjectiveScale));
    if (ProjectSettings::CurrentPlatform() == Platform::MOBILE) {
        KeepClearOfNotch(objectives->Self());
        KeepClearOfNotch(*handBar->endturn_btn->Self().Parent());
    }

    // The quest must be set by now, as it decides which templates are needed. Loading starts
    // before the state changes, so load_lock has been given its count when Setup begins.
    LoadAssets();
    SetState(State::Setup);
}

void DungeonStateManager::TakeGraveLoot() {
    // A reference, not a copy: the item's name must be written into the hero's own record.
    HeroData& record = *hero->heroData();
    const std::shared_ptr<const TreasureData> item = FindGraveLoot(record, *ostrel);
    if (!item) {
        return;
    }

    hero->AddItem(item);
    // The first time, the item is a random pick; with its name recorded, the next FindGraveLoot on
    // this record looks up the same item instead of picking again.
    record.graveloot = item->AssetName();
    if (item->hope >= HighestHope) {
        AwardAchievement(AchievementID::WinQuestGraveDigger);
    }
}

void DungeonStateManager::LoadAssets() {
    TraitActionManager::LoadTraitActions();

    const std::vector<TemplateName> templates = TemplatesFor(*quest);
    const auto loaded = [this](const auto&) { --load_lock; };
    // The count is set before the first request, so a callback that runs at once still subtracts
    // from the full number. A plain quest waits for 12 atlases and 18 templates, 30 in all; an
    // avalanche and tutorial stages make it 32.
    load_lock = static_cast<int>(Atlases.size() + templates.size());

    for (const char* atlas : Atlases) {
        AtlasCache::LoadAtlasCallback(fmt::format("Assets/Sprites/{}.spriteatlas", atlas), {this, loaded});
    }
    for (const auto& [folder, name] : templates) {
        PrefabCache::LoadPrefabCallback(folder, name, {this, loaded});
    }
}

void DungeonStateManager::doInitialLayout() {
    advance_lock = true;
    SetState(State::FirstLoot);

    // Keeps the building of the board silent; postLayoutComplete turns the effects back on.
    SoundManager::SurpressSFX(true);
    GameManager::instance->frame->SetMode(ostrel->mode);
    MakeViews();
    handBar->examineRoomsPrompt->SetText(UIText("prompt_examine_rooms"));

    // Subscribed before SetQuest starts the layout, so its completion can't be missed.
    Map().initLayoutComplete.Add(this, &DungeonStateManager::initLayoutComplete);
    Map().SetQuest(quest, this);

    // The sheet exists only after MakeViews, so neither this call nor the deck button's switch can
    // move above it.
    charsheet->Init(hero);
    ActivateDeactivateDeckButton(false);
}

void DungeonStateManager::MakeViews() {
    lootSelection = PrefabCache::Instantiate<LootSelection>(ForDevice("LootSelection"), &Self());
    lootSelection->SetDungeon(this);
    // Created ahead of time but kept inactive, so it stays out of sight until loot is offered.
    lootSelection->Self().SetActive(false);

    boss->MakePortrait(*ui_boss_pos);
    objectives->SetQuest(*quest);
    objectives->Gold()->SetGoldMax(GoldCaps(*quest));
    SetGold();

    charsheet = PrefabCache::Instantiate<CharacterSheet>("CharacterSheet", charhseet_pos);
    hero->SetDungeonView(PrefabCache::Instantiate<DungeonHero>("DungeonHero", &Self()));

    if (quest->avalanche != 0) {
        avalanche = PrefabCache::Instantiate<Avalanche>("Avalanche", &Map().Self());
        avalanche->SetAvalanche(Map(), quest->avalanche);
        avalanche->updateCallback.Add(this, &DungeonStateManager::AvalancheSettled);
    }

    if (const std::string barrier = BarrierOf(*quest); !barrier.empty()) {
        auto* sea = PrefabCache::Instantiate<Sea>(barrier, &Map().Self());
        // The quest's limit becomes the barrier's height on the map. front() has an element here,
        // because BarrierOf returns a name only when a first limit exists.
        sea->Self().SetLocalPosition(engine::Vec2(0, quest->dungeonLimits.front().limit));
        sea->SetMaterial(AtlasCache::getMaterial("TileLayerCG"));
    }
}

void DungeonStateManager::initLayoutComplete() {
    DungeonTile& start = *Map().StartingTile();
    // Gives the map a remembered target before the player has focused any tile.
    last_map_target = &start;
    hero->SetTile(&start, 0.0f);
    start.AnimateHeroIn();

    // The hero's battle view is the UIHero inside the character sheet, so the sheet must have been
    // created by now.
    hero->SetBattleView(charsheet->Self().GetInChildren<UIHero>());
    objectives->highlightObjectives();
    favour->Setup(nullptr, *hero);
    postLayoutComplete();
}

void DungeonStateManager::postLayoutComplete() {
    GameManager& game = *GameManager::instance;
    // The callback is added before the white-out starts, so the question about the tutorial can't
    // miss its end.
    game.whiteoutCallback.Add(this, &DungeonStateManager::AskAboutTutorial);
    game.WhiteOut(RevealSeconds);
    SoundManager::SurpressSFX(false);

    // A quest's own track wins over its region's music; with neither an override nor an adventure,
    // no music is started here.
    if (!quest->musicTrackOverride.empty()) {
        game.Sound()->PlayOverrideMusic(quest->musicTrackOverride, true);
    } else if (quest->adventure) {
        game.Sound()->PlayRegionMusic(quest->adventure->region->region, true);
    }

    // Starts the idle clock at the reveal, so the time spent on loading and layout doesn't count
    // as idling.
    last_idle = engine::Now();
    CheckMapTraits();

    laidOut = true;
    // A result that was already decided by this point ends the run now, once laidOut is set.
    if (victory_state != VictoryState::None) {
        EndRun();
    }
}

void DungeonStateManager::setText() {
    // Cards are set again only in PlayCards. The locale can also change before the sheet has been
    // created, hence the null check below.
    if (state == State::PlayCards) {
        setCardsToPlay();
    }

    objectives->RefreshTexts(TurnsRemaining());
    if (charsheet) {
        charsheet->UpdateSheet(hero);
    }
}

std::shared_ptr<const ClassData> DungeonStateManager::HeroClass() const {
    return hero ? hero->classData() : nullptr;
}

void DungeonStateManager::MarkDeckDirty() {
    deckDisplay->dirty = true;
}

const LayoutTile* DungeonStateManager::GetOrphanTile(std::string_view tilename) const {
    const auto found = std::ranges::find(quest->orphanTiles, tilename, &LayoutTile::name);
    // Points into the quest's own list, so the result is valid only while that list lives and
    // stays unchanged. The first tile of that name wins, and null means there is none.
    return found != quest->orphanTiles.end() ? &*found : nullptr;
}

void DungeonStateManager::ToggleDebug() {
    showing_debug = !showing_debug;
    refreshDebug();
}

void DungeonStateManager::refreshDebug() const {
    // Applies the flag to the tiles that exist now; tiles added later need another call to match
    // it.
    for (DungeonTile* cell : Map().AllTiles()) {
        if (showing_debug) {
            cell->ShowDebug();
        } else {
            cell->HideDebug();
        }
    }
}

// Copies the run's progress into a new session object. It needs hero and quest to be set and the
// map to be available, as it reads them without checking.
std::shared_ptr<DunegeonSession> DungeonStateManager::GetSession() const {
    auto session = std::make_shared<DunegeonSession>();
    session->initiated = true;
    session->heroId = hero->heroData()->IdName();
    session->level = hero->Level();
    session->blessingGrp = hero->Blessing() ? hero->Blessing()->group : TierGroup::None;

    for (const auto& item : hero->WornItems()) {
        // Empty slots are dropped, so a position in the session's list does not tell which slot an
        // item was worn in.
        if (item) {
            session->equipment.push_back(item->AssetName());
        }
    }
    // Without a tile under the hero, heroPos keeps its default value.
    if (const DungeonTile* room = HeroTile()) {
        session->heroPos = {static_cast<float>(room->X()), static_cast<float>(room->Y())};
    }

    session->questId = quest->questId(false).value_or("");
    session->isRematch = rematch;
    session->turn = turn;
    session->layout = Map().GetCurrentState();
    // The three sources of gold are stored apart and not as a total, so each can be restored by
    // itself.
    session->gold_map = gold.map;
    session->gold_monsters = gold.monsters;
    session->gold_loot = gold.loot;
    session->snowman_gold = snowman_gold;
    session->monstersDefeated = monsters_defeated;
    return session;
}

} // namespace ostrel
