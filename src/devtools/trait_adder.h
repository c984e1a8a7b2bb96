#pragma once

#include "battle/trait.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Label;
class TextField;
} // namespace engine

namespace ostrel {

/// A developer's search field: it lists the traits whose names hold the typed text, and gives the chosen one
/// to the hero or to a fighter.
class TraitAdder : public engine::Component {
public:
    enum class Target { Hero, Boss, BattleHero, BattleMonster };

    static void Describe(engine::Schema<TraitAdder>& schema);

    /// Does nothing when the target is not there.
    void AddTrait(Trait trait);

private:
    void OnUpdate() override;

    void OnInputSelect();
    void OnInputChange();
    void OnCancel();
    void ComeForward(bool forward);
    engine::Sequence Search();
    void ShowRows(const std::vector<Trait>& traits);

    Target target = Target::Hero;
    engine::Ref<engine::TextField> traitInput;
    engine::Ref<engine::Node> closeButton;
    engine::Ref<engine::Node> traitList;
    engine::Ref<engine::Node> traitsHolder;
    engine::Ref<engine::Node> pool;
    engine::Ref<engine::Canvas> canvas;
    float focusScale = 1.0f;

    /// An inactive row, copied when the pool is empty.
    engine::Ref<engine::Node> traitPrefab;

    engine::SequenceHandle search;
    double lastKeystroke = 0.0;
    bool focused = false;
};

/// One row of a trait adder's list.
class TraitSelector : public engine::Component {
public:
    static void Describe(engine::Schema<TraitSelector>& schema);

    void SetTrait(TraitAdder& owner, Trait shown);

private:
    void OnAdd() { adder->AddTrait(trait); }

    engine::Ref<engine::Label> traitLabel;
    engine::Ref<TraitAdder> adder;
    Trait trait{};
};

} // namespace ostrel
