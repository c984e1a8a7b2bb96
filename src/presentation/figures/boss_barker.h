#pragma once

#include "content/expression.h"
#include "engine/core/event.h"

#include <string>

namespace ostrel {

/// Whoever says a boss's lines: its portrait, or its figure on the map.
class IBossBarker {
public:
    virtual ~IBossBarker() = default;

    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
    virtual void Say(const std::string& text, Expression expression) = 0;

    /// Fires once, when the speaker is in view.
    virtual engine::Event<>& FocusCallback() = 0;

    /// Fires after every line, until `Unfocus` clears it.
    virtual engine::Event<>& BarkCallback() = 0;

    virtual bool IsBarking() const = 0;
    virtual void ForceHideBubble() = 0;
};

} // namespace ostrel
