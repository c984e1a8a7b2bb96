#pragma once

namespace engine {

/// After the first two, each curve comes as in, out and in-out, in that order.
enum class Ease {
    Linear,
    /// Holds the start until the very end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How much of the way is done after the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace engine
