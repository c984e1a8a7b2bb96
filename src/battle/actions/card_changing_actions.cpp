/*
 * Actions that change which cards the fighters hold or play: copying, evolving, stealing,
 * replacing, replaying and gaining them. Those that are animated run in steps, each adding a hook
 * to the layout before starting the animation that ends the step. The hooks hold a shared pointer
 * to the action, which keeps it alive between steps, and the last one completes it. An action that
 * finds nothing to do must still complete, or whoever waits for it would wait forever.
 */
#include "battle/actions/card_changing_actions.h"

#include "battle/actions/action_text.h"
#include "battle/battle_card.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/views/entity_layout.h"
#include "content/authoring.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

namespace {

const engine::Registration<CloneAction, EvolveAction, StealAction, ReplaceAction, ReplayAction,
                           GainSkillAction>
    registration;

constexpr int MimeAchievementDamage = 2;
constexpr float AdmireSeconds = 1.0f;
constexpr float PutBackSeconds = 1.0f;

// Counts the plain `damage` field, without bonuses, and only for attacks.
int GetActionDamage(const CardActionPtr& action) {
    return action->IsAttack() ? action->damage : 0;
}

// Sums the attacks of every set together with their results, so an attack of 1 with a result
// attack of 1 reaches the threshold of 2.
void CheckMimeAchievement(const HeroBattleEntity& hero, const BattleCard& clonedCard) {
    int damage = 0;
    for (const CardActionSet& set : clonedCard.Actions()) {
        damage += GetActionDamage(set.action);
        for (const CardActionPtr& result : set.resultActions) {
            damage += GetActionDamage(result);
        }
    }

    if (damage >= MimeAchievementDamage && hero.IsOfClass("mime")) {
        AwardAchievement(AchievementID::WinQuestMime);
    }
}

} // namespace

// A forecast copies nothing and completes at once, as does a target other than the enemy.
void CloneAction::Execute(BattleEntity* entity) {
    BattleEntity& opponent = *entity->Opponent();
    const bool works = !entity->IsPrecalc() && target == ActionTarget::Enemy;

    if (works && secondaryTarget == ActionSecondaryTarget::playedCard) {
        TakeCopy(*entity, opponent.cards.played);
    } else if (works && secondaryTarget == ActionSecondaryTarget::TopDeck) {
        // The top card is looked up inside the hook, since the deck may have to be filled first.
        opponent.EnsureDeck(1, [self = Shared(), entity, &opponent] {
            self->TakeCopy(*entity, opponent.cards.getTopDeckCard());
        });
    } else {
        ExecuteComplete();
    }
}

void CloneAction::TakeCopy(BattleEntity& owner, const BattleCardPtr& source) {
    // There may be no card to copy; the action then ends without one.
    if (!source) {
        ExecuteComplete();
        return;
    }

    // The copy has to be instantiated before its ViewCard is handed to the layout below. It joins
    // the hand at once, ahead of the animation.
    const BattleCardPtr copy = source->Clone();
    owner.InstantiateCard(copy);
    owner.cards.hand.push_back(copy);
    owner.Layout()->CloneCallback.Add(&owner, Completion());
    owner.Layout()->CloneCard(source->ViewCard, copy->ViewCard);

    if (owner.IsHero() && secondaryTarget == ActionSecondaryTarget::playedCard) {
        CheckMimeAchievement(*owner.AsHero(), *copy);
    }
}

std::string CloneAction::OwnDescription() const {
    if (secondaryTarget == ActionSecondaryTarget::playedCard) {
        return UIText("act_clone_played_desc");
    }
    return secondaryTarget == ActionSecondaryTarget::TopDeck ? UIText("act_clone_next_desc") : std::string();
}

CardRows CloneAction::FaceRows() const {
    if (secondaryTarget == ActionSecondaryTarget::playedCard) {
        return TextRow("act_clone_played", 1);
    }
    return secondaryTarget == ActionSecondaryTarget::TopDeck ? TextRow("act_clone_next", 1) : CardRows{};
}

// Runs in three steps: the cards are presented, EvolveShown grows them in view, and PutBack
// returns them to their piles. The null check matters for a favour spent on the map: no candidates
// are gathered, so the code below never touches the entity.
void EvolveAction::Execute(BattleEntity* entity) {
    BattleCardList candidates;
    if (target == ActionTarget::None && entity != nullptr && entity->IsHero()) {
        const BattleCardGroup& piles = entity->cards;
        for (const BattleCardList* pile : {&piles.hand, &piles.deck, &piles.discard}) {
            std::ranges::copy_if(*pile, std::back_inserter(candidates), [this](const BattleCardPtr& held) {
                // Skill::None places no limit on the group, so every card that can still evolve is
                // taken.
                return held->CanEvolve() && (skill == Skill::None || held->SkillGroup() == skill);
            });
        }
    }

    if (candidates.empty()) {
        ExecuteComplete();
        return;
    }

    // The list is captured by value, as this call has returned by the time the hook runs.
    entity->Layout()->PresentedCallback.Add(
        entity, [self = Shared(), entity, candidates] { self->EvolveShown(*entity, candidates); });
    entity->Layout()->PresentCards(*entity, candidates, {.input = false});
}

void EvolveAction::EvolveShown(BattleEntity& owner, const BattleCardList& shown) {
    for (const BattleCardPtr& grown : shown) {
        grown->Evolve();
    }

    owner.Layout()->PresentSelectionCallback.Add(
        &owner, [self = Shared(), shown](BattleEntity& source, const BattleCardPtr&) {
            self->PutBack(source, shown);
        });
    owner.Layout()->HidePresent(owner, shown, {.delay = AdmireSeconds});
}

void EvolveAction::PutBack(BattleEntity& owner, const BattleCardList& shown) {
    // Presenting worked on a copied list and left the piles alone, so the discard pile still tells
    // which views belong there. The sorts below take care of deck and hand.
    for (const BattleCardPtr& grown : shown) {
        if (std::ranges::count(owner.cards.discard, grown) > 0) {
            grown->ViewCard->ReturnToDiscard();
        }
    }

    IEntityLayout& layout = *owner.Layout();
    layout.SortDeck(PutBackSeconds, 0.0f, 0.0f);
    // Completion waits for the hand, so its hook goes in right before SortHand.
    layout.HandCallback.Add(&owner, Completion());
    layout.SortHand(PutBackSeconds, 0.0f, nullptr);
}

std::string EvolveAction::OwnDescription() const {
    return UIText("act_evolve_gains");
}

CardRows EvolveAction::FaceRows() const {
    // The face puts what the card grows by where "{ICONS}" stands.
    return TextRow("act_evolve_card");
}

// Fixes the number of cards once, then takes them one at a time: a block that stopped 2 gives two
// rounds of attemptSteal, stealCard and the hook that counts down. The third attemptSteal finds 0
// left and completes.
void StealAction::Execute(BattleEntity* entity) {
    cardsLeft = quantityCondition == QuantityCondition::damageBlocked ? ConditionalDamage(*entity) : quantity;
    attemptSteal(*entity);
}

void StealAction::attemptSteal(BattleEntity& owner) {
    if (cardsLeft <= 0) {
        ExecuteComplete();
        return;
    }

    BattleEntity& victim = *owner.Opponent();
    // A monster loses cards from its deck, which must hold at least one; a hero loses them from
    // the hand, so the deck is asked for none.
    victim.EnsureDeck(victim.IsMonster() ? 1 : 0, [self = Shared(), &owner] { self->stealCard(owner); });
}

void StealAction::stealCard(BattleEntity& owner) {
    BattleEntity& victim = *owner.Opponent();
    const BattleCardList& pile = victim.IsHero() ? victim.cards.hand : victim.cards.deck;
    // Running out of cards ends the theft early, even with cardsLeft above 0.
    if (pile.empty()) {
        ExecuteComplete();
        return;
    }

    // A hero loses a random card, a monster the last one of its deck. The pointer is copied out
    // before Remove, because `pile` refers to the very list that shrinks.
    const BattleCardPtr loot = victim.IsHero() ? engine::Rng().Pick(pile) : pile.back();
    victim.cards.Remove(loot);
    (owner.IsHero() ? owner.cards.hand : owner.cards.deck).push_back(loot);

    // It is no longer the hero's to tap or drag.
    loot->ViewCard->ClearCallbacks();
    // A layout may have no carousel, hence the check.
    if (IHandCarosel* carosel = victim.Layout()->HandCarosel()) {
        carosel->RemoveCard(*loot, false);
    }

    // The card is already in the thief's pile while it flies, but its holder changes only on
    // arrival. The next theft starts after that, so two cards never fly at once for the same
    // action.
    owner.Layout()->PresentedCallback.Add(&owner, [self = Shared(), &owner, loot] {
        loot->SetHolder(&owner);
        --self->cardsLeft;
        self->attemptSteal(owner);
    });
    owner.Layout()->StealCard(loot->ViewCard);
}

std::string StealAction::OwnDescription() const {
    return UIText(quantityCondition == QuantityCondition::damageBlocked ? "act_steal_card_desc_per_dmg"
                                                                        : "act_steal_card_desc");
}

CardRows StealAction::FaceRows() const {
    return TextRow("act_steal_enemy", ScalesWithDamage() ? 1 : quantity);
}

void ReplaceAction::Describe(engine::Schema<ReplaceAction>& schema) {
    schema.Base<AdvCardAction>();
    schema.Required("targetGroup", &ReplaceAction::targetGroup);
    schema.Required("targetLevel", &ReplaceAction::targetLevel);

    // FaceRows has no other text to draw than the first override, so a record without one is
    // refused on reading.
    schema.AfterRead([](const ReplaceAction& action) {
        Require(!action.localeOverrides.empty(), "localeOverrides must give the text for the card's face");
    });
}

void ReplaceAction::Execute(BattleEntity* entity) {
    MarkReplacement(*entity);
    ExecuteComplete();
}

// Looks through the deck before the discard pile and stops at the first match, so a single card is
// chosen. groupIndex counts from 0 and targetLevel from 1: level 2 matches index 1. Without a
// match nothing is replaced, and the action completes all the same.
void ReplaceAction::MarkReplacement(BattleEntity& owner) const {
    for (const BattleCardList* pile : {&owner.cards.deck, &owner.cards.discard}) {
        for (const BattleCardPtr& candidate : *pile) {
            if (candidate->SkillGroup() == targetGroup && candidate->groupIndex + 1 == targetLevel) {
                owner.cards.ReplacePlayed(candidate);
                return;
            }
        }
    }
}

CardRows ReplaceAction::FaceRows() const {
    return {{.pre_str = localeOverrides.empty() ? std::string() : localeOverrides.front().Text()}};
}

void ReplayAction::Execute(BattleEntity* entity) {
    // Only a hero's use replays anything; a monster's just completes.
    if (entity->IsHero()) {
        TargetOf(*entity)->cards.ReplayPlayed();
    }
    ExecuteComplete();
}

std::string ReplayAction::OwnDescription() const {
    return UIText("act_replay_desc");
}

CardRows ReplayAction::FaceRows() const {
    return TextRow("act_replay_card");
}

void GainSkillAction::Execute(BattleEntity* entity) {
    BattleEntity& receiver = *TargetOf(*entity);
    // A forecast gets an empty list, so AddSkill is not called and gainNextCard completes straight
    // away.
    cards = receiver.IsPrecalc() ? BattleCardList{} : receiver.AddSkill(skill, quantity);
    gainNextCard(receiver);
}

// Each call takes one card off `cards` before its animation starts, and the hook calls back for
// the next. Two cards thus make three calls, the last of which completes.
void GainSkillAction::gainNextCard(BattleEntity& receiver) {
    if (cards.empty()) {
        ExecuteComplete();
        return;
    }

    const BattleCardPtr gained = cards.front();
    cards.erase(cards.begin());
    receiver.cards.deck.push_back(gained);
    receiver.InstantiateCard(gained);

    receiver.Layout()->GainCardCallback.Add(&receiver,
                                            [self = Shared(), &receiver] { self->gainNextCard(receiver); });
    receiver.Layout()->GainCard(gained);
}

// Empty when the skill has no data, which callers must handle. The level comes from `quantity`: 3
// looks up "skill_3".
std::optional<std::string> GainSkillAction::SkillText() const {
    const SkillData* data = SkillsManager::getSkill(skill);
    if (data == nullptr) {
        return std::nullopt;
    }
    return FilledText("skill_level", {{"{SKILL}", data->skillTitle.Text()},
                                      {"{LEVEL}", UIText(fmt::format("skill_{}", quantity))}});
}

/// Empty for a target that is neither fighter.
std::string GainSkillAction::GainText(const std::string& skillText) const {
    if (target != ActionTarget::Enemy && target != ActionTarget::Self) {
        return {};
    }
    return FilledText(target == ActionTarget::Enemy ? "act_gain_skill_enemy" : "act_gain_skill_self",
                      {{"{SKILL}", skillText}});
}

std::string GainSkillAction::OwnDescription() const {
    const std::optional<std::string> skillText = SkillText();
    return skillText ? GainText(*skillText) : std::string();
}

CardRows GainSkillAction::FaceRows() const {
    constexpr std::string_view token = "{SKILL}";
    const std::optional<std::string> skillText = SkillText();
    // The placeholder is filled with itself, so it survives in the sentence and marks where
    // SentenceRows puts the skill's own row.
    const std::string sentence = GainText(std::string(token));
    if (!skillText) {
        // Without skill data the placeholder is cut out, so that it never shows on the card.
        return SentenceRows(engine::ReplaceAll(sentence, token, ""), token, {}, SmallText);
    }

    const ParsedCardDisplay skill{.post_str = *skillText, .preHeight = SmallText};
    // A target that is neither fighter has no sentence, which leaves the skill's row alone.
    return sentence.empty() ? CardRows{skill} : SentenceRows(sentence, token, skill, SmallText);
}

} // namespace ostrel
