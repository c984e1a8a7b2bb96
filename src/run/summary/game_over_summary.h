#pragma once

#include "content/locale/localised_texts.h"
#include "engine/scene/component.h"
#include "interaction/input/navigable.h"
#include "run/summary/settlement.h"

namespace engine {
class Animator;
class Image;
class Label;
class Template;
} // namespace engine

namespace ostrel {

class DungeonUIParticles;
class GameOverBonus;

/// The numbers that a total shows on its way up, and the time between them.
struct CountUp {
    std::vector<int> values;
    float interval = 0.0f;
};

CountUp PlanCountUp(int total);

/// The page that ends a quest. It only shows what has already been settled.
class GameOverSummary : public engine::Component {
public:
    static void Describe(engine::Schema<GameOverSummary>& schema);

    struct Bursts {
        engine::Ref<DungeonUIParticles> trophy;
        engine::Ref<DungeonUIParticles> scar;
    };

    /// Fills the page, and starts counting the gold and revealing the bonuses.
    void SetGameOver(const Hero& hero, const QuestData& quest, Settlement settled, Bursts bursts);
    const Settlement& Shown() const { return settlement; }

    void Show(float delay);
    bool IsShowing() const;
    void Close();

    /// The bonuses.
    const NavList& Navs() const { return navs; }

    // Each is taken and fired.
    engine::Event<> showCallback;
    engine::Event<> closeCallback;

private:
    using Prefab = std::shared_ptr<const engine::Template>;

    void OnEnabled() override;
    void OnDisabled() override;

    void setText();
    void ListBonuses(const Hero& hero);
    void AddTrophy(const AdvantureData& adventure);
    GameOverBonus& AddBonus(const Prefab& prefab);
    void FitBonuses();
    engine::Sequence EndSequenceGold();
    engine::Sequence EndSequenceBonuses(Bursts bursts);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Label> headerLabel;
    engine::Ref<engine::Image> victoryImage;
    engine::Ref<engine::Node> defeatImage;
    engine::Ref<engine::Node> cardPosition;

    engine::Ref<engine::Label> map_value;
    engine::Ref<engine::Label> monsters_value;
    engine::Ref<engine::Label> loot_value;
    engine::Ref<engine::Label> quest_value;
    engine::Ref<engine::Label> snowman_value;
    engine::Ref<engine::Label> total_value;
    engine::Ref<engine::Node> snowmanGrp;

    engine::Ref<engine::Node> noBonuses;
    engine::Ref<engine::Node> bonusHolder;

    /// Sets the trophy apart. In a crowded row the small one does.
    engine::Ref<engine::Node> trophyPad;
    engine::Ref<engine::Node> smallTrophyPad;
    Prefab iconBonusPrefab;
    Prefab questBonusPrefab;
    Prefab scarBonusPrefab;
    Prefab trophyBonusPrefab;
    Prefab mausoleumBonusPrefab;

    Settlement settlement;
    NavList navs;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &GameOverSummary::setText};
};

} // namespace ostrel
