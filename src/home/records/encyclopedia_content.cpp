/*
 * Fills the open spread of the book, with up to ten cards for two skills or twelve monster slots
 * for one region, and writes the titles that go with it. The fills reuse a fixed set of child
 * nodes, hide those that have nothing to show, and then read back which are active to decide on
 * the watermark. The spread number picks the content, while the reached levels and discovered
 * names decide what lies face up. Face-up entries are only appended to navs, so that list has to
 * be emptied before a refill or it would hold entries twice.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/widgets/ui_selectable.h"
#include "battle/battle_card.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/monster_data.h"
#include "content/records/regional_monster_list.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "home/records/encyclopedia.h"
#include "home/records/encyclopedia_monster.h"
#include "interaction/input/input_manager.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/tier_stars.h"

namespace ostrel {

namespace {

constexpr int CardsPerPage = 5;

// Looks the picture up by the enum's own spelling first and then all in lower case, so
// Foo_title_page is followed by foo_title_page. The second result is returned unchecked and may be
// null.
engine::SpritePtr TitlePicture(Region region) {
    constexpr const char* Atlas = "OstrelopediaRegionTitles";

    const std::string name = fmt::format("{}_title_page", engine::EnumName(region));
    const engine::SpritePtr picture = AtlasCache::getAtlasSprite(Atlas, name);
    return picture ? picture : AtlasCache::getAtlasSprite(Atlas, engine::utf8::ToLower(name));
}

// A page without a row, or a row whose skill cannot be found, gets an empty title, which also
// wipes the one left from the previous spread.
std::string SkillTitle(const MaxSkillLevelReached* row) {
    const SkillData* skill = row != nullptr ? SkillsManager::getSkill(row->skill) : nullptr;
    return skill != nullptr ? skill->skillTitle.Text() : std::string();
}

} // namespace

void Encyclopedia::SetCardData() {
    foreword->SetActive(spread == 0 && leaveEmptyPageAtStartOfSkills);
    ShowSkillPage(2 * spread, *skillTitleLeft, 0);
    ShowSkillPage(2 * spread + 1, *skillTitleRight, CardsPerPage);
    // Child 5 is the first card of the right page, so the watermark shows when that page has no
    // cards. Both pages must be filled before this reads the node's state.
    watermark->SetActive(!skillCardTransforms->Child(CardsPerPage)->IsActiveSelf());
}

void Encyclopedia::ShowSkillPage(int page, engine::Label& title, int firstSlot) {
    const MaxSkillLevelReached* row = RowOnPage(page);
    title.Self().SetActive(row != nullptr);

    SkillsManager::Cards cards;
    if (row != nullptr) {
        cards = SkillsManager::getHeroSkillCards(row->skill, SkillsManager::AllCards);
    }

    // Walks all five slots even for an empty page, because the nodes are reused and a card from
    // the previous spread would otherwise stay visible. Cards beyond the fifth are not shown.
    for (int position = 0; position < CardsPerPage; ++position) {
        auto& view = *skillCardTransforms->Child(firstSlot + position)->GetInChildren<MonoBattleCard>();
        view.HighlightOff();

        const bool exists = position < std::ssize(cards);
        skillCardTransforms->Child(firstSlot + position)->SetActive(exists);
        if (exists) {
            // Positions count from 0 and levels from 1: with maxLevelReached at 3, positions 0 to
            // 2 lie face up and 3 and 4 face down.
            ShowCard(view, cards[position], position < row->maxLevelReached);
        }
    }
}

void Encyclopedia::ShowCard(MonoBattleCard& view, const std::shared_ptr<BattleCard>& card, bool faceUp) {
    // Half a turn about y puts the card on its face; the tilt about z is drawn anew on each fill.
    view.Self().SetLocalRotation({0.0f, faceUp ? 0.0f : 180.0f, RandomTilt()});
    card->SetViewCard(&view);
    view.SetCanHighlight(faceUp);
    view.EnableHighlight(faceUp);
    view.ForceUpdateIconLayout();

    // The callback keeps the faceUp of this fill, so it must be set again whenever the slot
    // receives another card, as happens here.
    view.SetOnClickCallback({&view, [&view, faceUp](const auto&) {
                                 if (faceUp && GameManager::instance->Input()->IsTouch()) {
                                     view.ToggleTooltip();
                                 }
                             }});
    if (faceUp) {
        navs.emplace_back(&view);
    }
}

void Encyclopedia::SetMonsterData() {
    // Throws if spread lies beyond monsterSpreads, unlike WriteTitles, which returns quietly.
    const MonsterSpread& shown = monsterSpreads.at(spread);
    const auto& monsters = regionalMonsterLists->regionalMonsterData[shown.region].monsterDataList;
    monsterTitle->SetActive(shown.HasTitle());

    // Starts at -6 on a region's title spread, so slots 0 to 5 find no monster and are hidden, and
    // slot 6 shows monster 0. A later spread starting at 18 in a region of 20 fills only slots 0
    // and 1.
    int index = shown.firstMonster;
    for (engine::Node* node : monsterButtonTransforms->Children()) {
        auto& slot = *node->Get<EncyclopediaMonster>();
        // The slot may still hold the focus look from its last monster, so that is dropped before
        // it gets a new one.
        slot.Focusable().OnNavDefocus();

        const auto monster = index >= 0 && index < std::ssize(monsters) ? monsters[index] : nullptr;
        ++index;
        node->SetActive(monster != nullptr);
        node->SetLocalRotation(RandomTilt());

        if (monster && IsDiscovered(*monster)) {
            slot.SetDiscovered(monster, *this);
            navs.emplace_back(&slot.Focusable());
        } else {
            slot.SetUndiscovered();
        }
    }
    // Slot 6 opens the right page. If it is hidden, so are the slots after it, since monsters fill
    // the slots in order.
    watermark->SetActive(!monsterButtonTransforms->Child(MonsterSpread::Slots / 2)->IsActiveSelf());
}

void Encyclopedia::WriteTitles() {
    if (viewingSkills) {
        skillTitleLeft->SetText(SkillTitle(RowOnPage(2 * spread)));
        skillTitleRight->SetText(SkillTitle(RowOnPage(2 * spread + 1)));
        return;
    }
    if (spread >= std::ssize(monsterSpreads)) {
        return;
    }

    const auto& chapter = regionalMonsterLists->regionalMonsterData[monsterSpreads[spread].region];
    // Counts over the whole region, not just the monsters on this spread, so the progress stays
    // the same while paging through one chapter.
    const auto found = std::ranges::count_if(chapter.monsterDataList,
                                             [this](const auto& monster) { return IsDiscovered(*monster); });
    monsterProgressText->SetText(fmt::format("{}/{}", found, chapter.monsterDataList.size()));
    monsterTitleImage->SetSprite(TitlePicture(chapter.region));

    if (const auto region = GameManager::instance->Quests()->getRegion(chapter.region)) {
        monsterTitleText->SetText(region->regionName.Text());
        titleTierStars->SetTier(region->tier);
    }
}

const MaxSkillLevelReached* Encyclopedia::RowOnPage(int page) const {
    // The empty first page shifts the rows by one: page 0 gives row -1 and so null, page 1 gives
    // row 0. The pointer goes into skillLevelsReached and must not be kept once that vector
    // changes.
    const int row = page - (leaveEmptyPageAtStartOfSkills ? 1 : 0);
    return row >= 0 && row < std::ssize(skillLevelsReached) ? &skillLevelsReached[row] : nullptr;
}

bool Encyclopedia::IsDiscovered(const MonsterData& monster) const {
    // An exact match on the text field, so the stored names must be spelled just as the monster
    // data spells them.
    return std::ranges::count(discoveredMonsters, monster.monsterName.text) > 0;
}

float Encyclopedia::RandomTilt() const {
    return -(minRotationOffset + (minRotationOffset - maxRotationOffset) * engine::DecorRng().Value());
}

} // namespace ostrel
