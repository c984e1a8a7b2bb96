#pragma once

#include "interaction/input/style_follower.h"

namespace ostrel {

/// Words the interface string of the label on its node for the device in use: a mouse points, a finger taps,
/// a gamepad or the keys move onto things. Each is the id of an interface string; an empty one leaves the
/// label's own.
class InputWording : public StyleFollower {
public:
    static void Describe(engine::Schema<InputWording>& schema);

private:
    void Apply(Style style) override;

    std::string mouse;
    std::string touch;
    std::string pad;
};

} // namespace ostrel
