#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <vector>

namespace ostrel {

/// Something that can take the focus of a keyboard or a gamepad. The class behind it is an engine::Object.
class INavigable {
public:
    virtual ~INavigable() = default;

    /// The point from which distances and directions are measured; only x and y count.
    virtual engine::Vec3 ScreenPosition() const = 0;

    virtual void OnNavFocus() = 0;
    virtual void OnNavDefocus() = 0;
    virtual void NavUpdate() {}
    virtual bool PreviewVisible() const { return false; }

    /// Whether it may take the focus now.
    virtual bool IsActive() const = 0;
};

using NavList = std::vector<engine::Ref<INavigable>>;

} // namespace ostrel
