/*
 * Fills the page that closes a quest and plays its gold and bonuses. `SetGameOver` stores the
 * settlement, sets the pictures, lays out the bonuses and starts two sequences that run side by
 * side: one rings in the gold lines and counts up the total, the other pops up the bonuses. `Show`
 * and `Close` are separate from this: they deal with the animator, the sounds and the callbacks.
 * Because `setText` and both sequences read `settlement`, it must be stored before anything else
 * is done.
 */
#include "run/summary/game_over_summary.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "content/hero.h"
#include "content/locale/texts.h"
#include "content/quests/quest_data.h"
#include "content/quests/region_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "presentation/cards/mono_card.h"
#include "run/summary/game_over_bonus.h"

namespace ostrel {

namespace {

constexpr float PreEndSequenceDelay = 1.0f;
constexpr float DelayBetweenGoldTypes = 0.2f;
constexpr float DelayBeforeBonuses = 0.5f;
constexpr float DelayBetweenBonuses = 0.3f;
constexpr float BonusScaleTime = 0.2f;
// Counts the entries of the settlement, not the icons made from them.
constexpr std::size_t MostBonusesBesideWidePad = 4;

struct CountPace {
    int above;
    int steps;
    float interval;
};

// Must run from the highest limit to the lowest, as the first match is taken. A total of 1000 is
// not above 1000 and so gets the second pace, and 100 gets the third.
constexpr std::array<CountPace, 3> CountPaces{{{1000, 15, 0.08f}, {100, 10, 0.14f}, {0, 6, 0.2f}}};

engine::Seconds Pause(float seconds) {
    // The speed is read at each pause, so a change takes effect from the next one. At speed 2, a
    // pause of 0.3 lasts 0.15 seconds.
    return engine::Seconds(seconds / AnimationSpeed());
}

// The region's enum name is part of the sprite's name, so Jungle gives "victory_jungle". A quest
// without an adventure or a region, or in a region not listed here, gets the Grasslands picture.
std::string VictoryPicture(const QuestData& quest) {
    using enum Region;
    const Region region = quest.adventure && quest.adventure->region ? quest.adventure->region->region : None;
    const bool hasOwn = region == Jungle || region == Glacier || region == PirateCoast || region == Mines;
    return "victory_" + engine::utf8::ToLower(engine::EnumName(hasOwn ? region : Grasslands));
}

void Ring(engine::Label& line, int value) {
    line.SetText(std::to_string(value));
    SoundManager::TriggerSFXEvent(SFXEventTreasures::Bling);
}

} // namespace

CountUp PlanCountUp(int total) {
    const auto pace =
        std::ranges::find_if(CountPaces, [total](CountPace each) { return total > each.above; });
    // A total of zero or less matches no pace and gives an empty plan, so nothing is counted.
    if (pace == CountPaces.end()) {
        return {};
    }

    CountUp plan{.interval = pace->interval};
    // The divisor is never above the total, so the step is at least 1 and the loop ends. A total
    // of 4 counts 1, 2, 3, 4.
    const int step = total / std::min(pace->steps, total);
    for (int shown = 0; shown < total;) {
        // The step is rounded down, so there can be more values than `steps`, and the cap makes
        // the last one exact: 100 goes 16, 32, 48, 64, 80, 96, 100.
        shown = std::min(shown + step, total);
        plan.values.push_back(shown);
    }
    return plan;
}

static const engine::Registration<GameOverSummary> registration;

void GameOverSummary::Describe(engine::Schema<GameOverSummary>& schema) {
    using Summary = GameOverSummary;
    schema.Required("animator", &Summary::animator);
    schema.Required("headerLabel", &Summary::headerLabel);
    schema.Required("victoryImage", &Summary::victoryImage);
    schema.Required("defeatImage", &Summary::defeatImage);
    schema.Required("cardPosition", &Summary::cardPosition);
    schema.Required("map_value", &Summary::map_value);
    schema.Required("monsters_value", &Summary::monsters_value);
    schema.Required("loot_value", &Summary::loot_value);
    schema.Required("quest_value", &Summary::quest_value);
    schema.Required("snowman_value", &Summary::snowman_value);
    schema.Required("total_value", &Summary::total_value);
    schema.Required("snowmanGrp", &Summary::snowmanGrp);
    schema.Required("noBonuses", &Summary::noBonuses);
    schema.Required("bonusHolder", &Summary::bonusHolder);
    schema.Required("trophyPad", &Summary::trophyPad);
    schema.Required("smallTrophyPad", &Summary::smallTrophyPad);
    schema.Required("iconBonusPrefab", &Summary::iconBonusPrefab);
    schema.Required("questBonusPrefab", &Summary::questBonusPrefab);
    schema.Required("scarBonusPrefab", &Summary::scarBonusPrefab);
    schema.Required("trophyBonusPrefab", &Summary::trophyBonusPrefab);
    schema.Required("mausoleumBonusPrefab", &Summary::mausoleumBonusPrefab);
    schema.Operation("Close", &Summary::Close);
}

void GameOverSummary::OnEnabled() {
    localised.Follow();
}

void GameOverSummary::OnDisabled() {
    localised.Stop();
}

void GameOverSummary::setText() {
    headerLabel->SetText(UIText(settlement.won ? "gameover_victory" : "gameover_defeat"));
}

// Adds a card and bonuses without removing earlier ones, so a page is to be filled once.
void GameOverSummary::SetGameOver(const Hero& hero, const QuestData& quest, Settlement settled,
                                  Bursts bursts) {
    settlement = std::move(settled);
    localised.Write();

    victoryImage->SetSprite(AtlasCache::getAtlasSprite("GameOverVictory", VictoryPicture(quest)));
    victoryImage->Self().SetActive(settlement.won);
    defeatImage->SetActive(!settlement.won);
    quest_value->Self().Parent()->SetActive(settlement.won);
    snowmanGrp->SetActive(settlement.payout.snowman != 0);
    if (!settlement.won) {
        SoundManager::TriggerSFXEvent(SFXEventBattle::Bard_Lose);
    }

    PrefabCache::Instantiate<MonoCard>("Card", cardPosition)->Show(hero.heroData());
    // The row must be complete before `EndSequenceBonuses` goes through it.
    ListBonuses(hero);

    // The pauses of both sequences count from here and not from `Show`.
    Start(EndSequenceGold());
    Start(EndSequenceBonuses(std::move(bursts)));
}

void GameOverSummary::ListBonuses(const Hero& hero) {
    const std::vector<QuestBonuses>& bonuses = settlement.bonuses;
    noBonuses->SetActive(bonuses.empty());

    // One pass for each kind puts the row in the order rooms, quests, scars, then trophies and
    // mausoleum, whatever the order of the settlement. An entry with both a room and a scar gets
    // an icon for each.
    for (const QuestBonuses& bonus : bonuses) {
        if (bonus.room) {
            AddBonus(iconBonusPrefab).SetRoom(*bonus.room);
        }
    }
    for (const QuestBonuses& bonus : bonuses) {
        if (bonus.quest != nullptr && !bonus.trophy) {
            AddBonus(questBonusPrefab).SetQuest(*bonus.quest);
        }
    }
    for (const QuestBonuses& bonus : bonuses) {
        if (bonus.scar != Trait::None) {
            const HeroData& record = *hero.heroData();
            AddBonus(scarBonusPrefab).SetScar(bonus.scar, !record.CanAddScar(), record.heroName);
        }
    }
    for (const QuestBonuses& bonus : bonuses) {
        // An entry marked as a trophy must have a quest, which is read without a check. It was
        // left out of the quest pass above, and without a sprite it adds nothing.
        if (bonus.trophy && !bonus.quest->trophySprite.empty()) {
            // An entry with no room, scar or quest stands for the mausoleum.
            AddTrophy(*bonus.quest);
        } else if (!bonus.room && bonus.scar == Trait::None && bonus.quest == nullptr) {
            AddBonus(mausoleumBonusPrefab).SetMausoleum();
        }
    }

    FitBonuses();
}

void GameOverSummary::AddTrophy(const AdvantureData& adventure) {
    // The pad becomes a child of the row ahead of its trophy, so `FitBonuses` counts its width and
    // `EndSequenceBonuses` meets it as a child that is no bonus.
    engine::Node& pad = settlement.bonuses.size() <= MostBonusesBesideWidePad ? *trophyPad : *smallTrophyPad;
    pad.SetParent(bonusHolder, engine::Keep::LocalPose);
    pad.SetActive(true);

    AddBonus(trophyBonusPrefab).SetTrophy(adventure);
}

GameOverBonus& GameOverSummary::AddBonus(const Prefab& prefab) {
    auto* bonus = prefab->Instantiate<GameOverBonus>(bonusHolder);
    // Gives the tooltip the node that it must not cover; see `GameOverBonus::ShowTooltip`.
    bonus->keepClearOf = Self().Find("ledger");
    navs.emplace_back(bonus);
    return *bonus;
}

/// Shrinks a row that is too long for the page.
void GameOverSummary::FitBonuses() {
    const float room = bonusHolder->Size().x;
    float needed = 0.0f;
    for (const engine::Node* child : bonusHolder->Children()) {
        needed += child->Size().x;
    }

    // The holder is widened to fit its children and then scaled back to the old width: with room
    // for 600 and a need of 800, it becomes 800 wide at a scale of 0.75. It must run after the
    // last bonus is added, since a later call would take the widened holder for the room there is.
    if (needed > room) {
        bonusHolder->SetWidth(needed);
        bonusHolder->SetLocalScale(room / needed);
    }
}

engine::Sequence GameOverSummary::EndSequenceGold() {
    const Payout& payout = settlement.payout;
    // The snowman's share is negated, so 50 is shown as -50. Lines of zero are passed over without
    // sound or pause.
    const std::array lines{std::pair(map_value, payout.lines.map),
                           std::pair(monsters_value, payout.lines.monsters),
                           std::pair(loot_value, payout.lines.loot), std::pair(quest_value, payout.reward),
                           std::pair(snowman_value, -payout.snowman)};
    co_await Pause(PreEndSequenceDelay);

    for (const auto& line : lines) {
        if (line.second != 0) {
            Ring(*line.first, line.second);
            co_await Pause(DelayBetweenGoldTypes);
        }
    }

    // Starts once the lines above are done, so the total is the last figure to move.
    const CountUp count = PlanCountUp(payout.Paid());
    for (const int value : count.values) {
        Ring(*total_value, value);
        co_await Pause(count.interval);
    }
}

// `bursts` is held by value because it is used after the waits. At normal speed the first child
// pops up after 1.5 seconds and the others follow 0.3 seconds apart.
engine::Sequence GameOverSummary::EndSequenceBonuses(Bursts bursts) {
    co_await Pause(PreEndSequenceDelay);
    co_await Pause(DelayBeforeBonuses);

    for (int index = 0; index < bonusHolder->ChildCount(); ++index) {
        engine::Node& child = *bonusHolder->Child(index);
        child.Tween().Scale(1.0f, BonusScaleTime / AnimationSpeed(), {.ease = engine::Ease::OutBack});
        SoundManager::TriggerSFXEvent(SFXEventGeneral::pop1);

        // A trophy pad has no `GameOverBonus`, and a bonus need not have a place for a burst; both
        // still get the scaling, the sound and the pause.
        if (const auto* bonus = child.Get<GameOverBonus>();
            bonus != nullptr && bonus->particleRenderTexture) {
            (bonus->IsScar() ? bursts.scar : bursts.trophy)->Spawn(0, bonus->particleRenderTexture);
        }
        co_await Pause(DelayBetweenBonuses);
    }
}

void GameOverSummary::Show(float delay) {
    // `IsShowing` reads the animator's flag, so it stays false until the delay is over.
    After(delay, [this] {
        animator->SetBool("show", true);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);
        showCallback.TakeAndFire();
    });
}

bool GameOverSummary::IsShowing() const {
    return animator->GetBool("show");
}

void GameOverSummary::Close() {
    // The `show` flag is not cleared here, so `IsShowing` stays true unless the callback changes
    // that.
    closeCallback.TakeAndFire();
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

} // namespace ostrel
