#pragma once

#include "interaction/input/navigable.h"

#include <algorithm>

namespace ostrel {

/// The one element of a screen that has the focus. Each element hears of gaining and losing it in turn.
class NavFocus {
public:
    INavigable* Get() const { return focused; }
    bool Is(const INavigable* nav) const { return nav != nullptr && focused.Get() == nav; }

    /// Null focuses nothing. Answers whether anything changed.
    bool Set(INavigable* nav) {
        if (focused.Get() == nav) {
            return false;
        }

        if (focused) {
            focused->OnNavDefocus();
        }
        focused = nav;
        if (nav != nullptr) {
            nav->OnNavFocus();
        }
        return true;
    }

    /// Where a search for the next element starts.
    engine::Vec2 Origin() const { return focused ? engine::Vec2(focused->ScreenPosition()) : engine::Vec2{}; }

private:
    engine::Ref<INavigable> focused;
};

inline bool Holds(const NavList& navs, const INavigable* nav) {
    return nav != nullptr && std::ranges::find(navs, nav, &engine::Ref<INavigable>::Get) != navs.end();
}

} // namespace ostrel
