/*
 * Lets a developer type part of a trait's name and pick a match from a list. OnUpdate notices when
 * the field gains focus and enlarges the panel; each change of the text notes the time and makes
 * sure that one Search is running, which fills the list after a pause in typing. A picked row
 * calls AddTrait, which closes the panel and then looks for the target. Rows move between
 * `traitsHolder` and `pool` instead of being destroyed.
 */
#include "devtools/trait_adder.h"

#include "app/game_manager.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "engine/animation/tween.h"
#include "engine/core/utf8.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/text_field.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

static const engine::Registration<TraitAdder, TraitSelector> registration;

namespace {

constexpr float ScaleSeconds = 0.3f;
constexpr double TypingPause = 0.3;

// The text must be in lower case already, as only the names are converted here. It may match
// anywhere in a name, and an empty one would match every trait, which is why Search tests for that
// first.
std::vector<Trait> TraitsNamedLike(std::string_view lowerCase) {
    std::vector<Trait> found;
    for (const Trait trait : engine::EnumValues<Trait>()) {
        if (engine::utf8::ToLower(engine::EnumName(trait)).find(lowerCase) != std::string::npos) {
            found.push_back(trait);
        }
    }
    return found;
}

} // namespace

void TraitAdder::Describe(engine::Schema<TraitAdder>& schema) {
    schema.Field("target", &TraitAdder::target);
    schema.Required("traitInput", &TraitAdder::traitInput);
    schema.Required("closeButton", &TraitAdder::closeButton);
    schema.Required("traitList", &TraitAdder::traitList);
    schema.Required("traitsHolder", &TraitAdder::traitsHolder);
    schema.Required("pool", &TraitAdder::pool);
    schema.Required("canvas", &TraitAdder::canvas);
    schema.Required("traitPrefab", &TraitAdder::traitPrefab);
    schema.Field("focusScale", &TraitAdder::focusScale);
    schema.Operation("OnInputChange", &TraitAdder::OnInputChange);
    schema.Operation("OnCancel", &TraitAdder::OnCancel);
}

void TraitAdder::AddTrait(Trait trait) {
    // Comes before the target is looked up, so the panel closes even if nobody receives the trait.
    OnCancel();

    const DungeonStateManager* run = GameManager::instance->ActiveDungeon();
    const BattleManager* battle = GameManager::instance->ActiveBattle();
    const bool fighting = battle != nullptr && battle->IsRunning();

    if (target == Target::Hero && run != nullptr) {
        run->GetHero()->AddTrait(trait);
    } else if (target == Target::BattleHero && fighting) {
        battle->hero->AddBonusTrait(trait, BattleEntity::WholeBattle);
    } else if (target == Target::BattleMonster && fighting) {
        battle->monster->AddBonusTrait(trait, BattleEntity::WholeBattle);
    }
}

void TraitAdder::OnUpdate() {
    // The exchange stores the present focus and returns the previous one, so OnInputSelect runs
    // once per gain of focus and not on every update.
    const bool wasFocused = std::exchange(focused, traitInput->IsFocused());
    if (focused && !wasFocused) {
        OnInputSelect();
    }
}

void TraitAdder::OnInputSelect() {
    ComeForward(true);
}

void TraitAdder::OnInputChange() {
    // Also puts off a search that is already waiting: changes at 1.0, 1.2 and 1.4 lead to a single
    // search at about 1.7.
    lastKeystroke = engine::Now();
    if (!search.IsRunning()) {
        search = Start(Search());
    }
}

void TraitAdder::OnCancel() {
    traitInput->SetText("");
    traitList->SetActive(false);
    ComeForward(false);
}

void TraitAdder::ComeForward(bool forward) {
    Self().Tween().Scale(forward ? focusScale : 1.0f, ScaleSeconds);
    closeButton->SetActive(forward);
    canvas->SetOverrideSorting(forward);
}

engine::Sequence TraitAdder::Search() {
    co_await engine::Until([this] { return engine::Now() - lastKeystroke >= TypingPause; });

    // Read after the wait, so the latest text counts, not the one that started the search. If
    // OnCancel ran meanwhile, the text is empty and the list stays hidden.
    const std::string text = engine::utf8::ToLower(traitInput->Text());
    std::vector<Trait> traits;
    if (!text.empty()) {
        traits = TraitsNamedLike(text);
        ShowRows(traits);
    }
    traitList->SetActive(!traits.empty());
}

void TraitAdder::ShowRows(const std::vector<Trait>& traits) {
    // SetParent takes rows out of the holder during the loop, hence the snapshot. All rows go back
    // before any is taken: with five shown and three matches, three are used again and two stay in
    // the pool.
    for (engine::Node* row : traitsHolder->ChildrenSnapshot()) {
        row->SetParent(pool, engine::Keep::LocalPose);
    }

    for (const Trait trait : traits) {
        // Reparenting removes the row from the pool, so Child(0) is a different row next time.
        engine::Node* row = pool->ChildCount() > 0 ? pool->Child(0) : traitPrefab->Clone(pool);
        row->SetParent(traitsHolder, engine::Keep::LocalPose);
        row->SetActive(true);
        row->Get<TraitSelector>()->SetTrait(*this, trait);
    }
}

void TraitSelector::Describe(engine::Schema<TraitSelector>& schema) {
    schema.Required("traitLabel", &TraitSelector::traitLabel);
    schema.Operation("OnAdd", &TraitSelector::OnAdd);
}

void TraitSelector::SetTrait(TraitAdder& owner, Trait shown) {
    // A reused row still carries its former trait, so everything that depends on it is overwritten
    // here.
    adder = &owner;
    trait = shown;

    const std::string name(engine::EnumName(trait));
    traitLabel->SetText(name);
    Self().SetName(name);
}

} // namespace ostrel
