#pragma once

#include "content/expression.h"
#include "engine/core/event.h"

#include <string>

namespace ostrel {

class DungeonTile;
class Hero;

/// A figure that shows a hero.
class IViewHero {
public:
    struct Role {
        bool isBoss = false;
        bool hideClassClothes = false;
    };

    virtual ~IViewHero() = default;

    virtual void SetHero(std::shared_ptr<Hero> hero, Role role) = 0;

    /// Redraws class, items, hair and level.
    virtual void refreshHero() = 0;
    virtual void SetExpression(Expression expression) = 0;
};

/// The figure on a map.
class IDungeonHero : public IViewHero {
public:
    /// Calls `Hero::MoveComplete` when the move ends.
    virtual void SetTile(DungeonTile* tile, float time) = 0;

    /// Calls `Hero::BarkComplete` when the bubble has gone.
    virtual void Say(const std::string& text, bool autoHide, Expression expression) = 0;
    virtual bool IsBarking() const = 0;
    virtual void ForceHideBubble() = 0;
    virtual void Celebrate(engine::Event<> onComplete) = 0;
};

/// The figure on a panel or in a battle.
class IUIHero : public IViewHero {};

} // namespace ostrel
