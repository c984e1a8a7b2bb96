#pragma once

#include <algorithm>

namespace ostrel {

/// The least em of text that a player is meant to read, as a share of the height of the screen's design:
/// 8 pixels in a window of 1024 x 576, 10 in one of 1280 x 720, 15 in one of 1920 x 1080 or 2400 x 1080.
/// The design is as tall as the window, or in a window narrower than 16:9 as tall as the widest 16:9 frame
/// that it holds, since the screen is then laid out to its width: such a window shows the same text at the
/// same size as that frame would, with more of the map around it (8 pixels at 1024 x 768, as at 1024 x 576).
///
/// Meant to be read is text that stands still on the screen and is drawn as it is read. Set aside are text
/// on its way in or out (growing, shrinking or fading), face down or mostly off the screen, and a card that
/// is shown small by design where it is not read: in a pile, or set back in a fan until it is brought to
/// the middle, where it is held to the floor at its own size.
constexpr float SmallestReadEmShare = 1.0f / 72.0f;

/// The floor for a window of that many columns and rows, in its pixels.
constexpr float SmallestReadEm(float columns, float rows) {
    constexpr float WidestShape = 16.0f / 9.0f;
    return std::min(rows, columns / WidestShape) * SmallestReadEmShare;
}

} // namespace ostrel
