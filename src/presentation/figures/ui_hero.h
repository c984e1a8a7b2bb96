#pragma once

#include "content/hero_views.h"
#include "presentation/figures/hero_layers.h"
#include "presentation/figures/ui_entity.h"

namespace ostrel {

/// A hero on a card, on a sheet or in a battle, and the portrait of a boss who is one.
class UIHero : public UIEntity, public IUIHero {
public:
    static void Describe(engine::Schema<UIHero>& schema);

    void SetHero(std::shared_ptr<Hero> live, Role role) override;

    /// A saved record has no equipment: whatever an earlier hero wore is taken off.
    void SetHero(std::shared_ptr<HeroData> record, Role role);

    /// Leaves out the background from the next redraw on.
    void SetOnCard(bool value);
    void refreshHero() override;
    void SetExpression(Expression face) override;

    void Say(const std::string& text, Expression face) override;

    // Only a boss slides.
    void Focus() override;
    void Unfocus() override;

    /// On a figure that is switched off, the first value given for a name waits until it is on again.
    void SetAnimationBool(const std::string& key, bool value);

    const std::shared_ptr<HeroData>& heroData() const;
    Expression CurrentExpression() const { return expression; }

    /// Whether body armour may hide the class's clothes.
    bool hideClass = true;

    engine::Ref<HeroLayers> layers;
    engine::Ref<engine::Node> bg;

private:
    void OnEnabled() override;

    void Show(std::shared_ptr<HeroData> record, Role role);
    void SetIsBoss(bool value);

    std::shared_ptr<Hero> hero;
    std::shared_ptr<HeroData> herodata;
    bool oncard = false;
    bool isBoss = false;
    Expression expression = Expression::Happy;
    std::map<std::string, bool> cached_ani_bools;
};

} // namespace ostrel
