/*
 * Builds the monster's deck from the skills in its record and picks the card that it plays. A
 * replay bypasses the deck twice: `newTurnDeckFill` goes straight on to the next step, and
 * `PlayCard` then takes the stored card. A twin has no monster of its own and gets a headless
 * layout, so name, sprite and traits are read through `OrigMonster`.
 */
#include "battle/monster_battle_entity.h"

#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/views/battle_view.h"
#include "content/monster.h"
#include "content/records/monster_data.h"
#include "content/skills_manager.h"

namespace ostrel {

namespace {

constexpr int SkilledSkipsCards = 2;
constexpr int BigLazerLevels = 2;
constexpr SkillSet StreamingCards{.skill = Skill::Stupidity, .levels = 2};

} // namespace

MonsterBattleEntity::MonsterBattleEntity(BattleManager* bm, std::shared_ptr<Monster> monster)
    : BattleEntity(bm), m_monster(std::move(monster)) {
    if (m_monster) {
        m_health = m_monster->Health();
        BindLayout(View().getMonsterLayout());
    } else {
        BindHeadlessLayout();
    }
}

std::string MonsterBattleEntity::Name() const {
    return OrigMonster()->Name();
}

std::string MonsterBattleEntity::ToString() const {
    return fmt::format("<color=#FF8C8C><b>Monster{}</b></color>", IsPrecalc() ? " (PRECALC)" : "");
}

std::string MonsterBattleEntity::SpriteName() const {
    return OrigMonster()->monsterData()->GetSpriteNameColour().value_or("");
}

const std::shared_ptr<Monster>& MonsterBattleEntity::OrigMonster() const {
    // The cast is unchecked and relies on the root of a monster's entity being a
    // `MonsterBattleEntity` as well.
    return static_cast<const MonsterBattleEntity&>(Root()).m_monster;
}

std::vector<Trait> MonsterBattleEntity::getEnityTraits() const {
    return OrigMonster()->GetTraits();
}

BattleCardList MonsterBattleEntity::GetCardData(Skill skill, int levels, int start) const {
    return SkillsManager::getMonsterSkillCards(skill, levels, start);
}

void MonsterBattleEntity::FillDeck() {
    // A copy, because Streaming may add a set, which must not end up in the shared record.
    std::vector<SkillSet> sets = m_monster->monsterData()->skills;
    if (HasTrait(Trait::Streaming)) {
        sets.push_back(StreamingCards);
    }

    const int start = HasTrait(Trait::Skilled) ? SkilledSkipsCards : 0;
    for (const SkillSet& set : sets) {
        // A Demonic set of 3 levels is asked for with 5 when the monster has BigLazer; other
        // skills get nothing extra.
        const int extra = set.skill == Skill::Demonic && HasTrait(Trait::BigLazer) ? BigLazerLevels : 0;
        std::ranges::move(GetCardData(set.skill, set.levels + extra, start), std::back_inserter(cards.deck));
    }

    BattleEntity::FillDeck();
}

void MonsterBattleEntity::newTurnDeckFill() {
    if (isReplaying()) {
        newTrunStep2();
    } else {
        BattleEntity::newTurnDeckFill();
    }
}

BattleCardPtr MonsterBattleEntity::PlayCard(BattleCardPtr card, bool force) {
    if (isReplaying()) {
        card = cards.replay_card;
    } else if (!card) {
        card = cards.getTopDeckCard();
    }
    // Cleared before the base class plays the card, so that one replay does not lead to another,
    // and a replay requested during the play is kept.
    cards.replay_card = nullptr;

    if (BattleEntity::PlayCard(card, force)) {
        card->ViewCard->ResetScaleOnHighlight();
    }
    return card;
}

bool MonsterBattleEntity::isConcealed() const {
    // Conceal hides the card on every turn, a distracted opponent only on the first.
    return HasTrait(Trait::Conceal) || (BM()->Turn == 1 && Opponent()->HasTrait(Trait::Distracted));
}

void MonsterBattleEntity::RevealCard() {
    // Does nothing without a current card or when it is already revealed, so callers need not
    // check.
    if (!CardRevealed() && CurrentCard()) {
        CurrentCard()->ViewCard->Confused(false);
        parseCard(*CurrentCard());
    }
}

} // namespace ostrel
