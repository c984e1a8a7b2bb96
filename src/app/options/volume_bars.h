#pragma once

#include "app/widgets/ui_selectable.h"

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace ostrel {

/// One volume as a row of bars, with its mute button.
class VolumeBars : public UISelectable {
public:
    static void Describe(engine::Schema<VolumeBars>& schema);

    /// The volume that the bars show and set, in decibels. Left as it is, it is a full one that cannot be
    /// set.
    struct Channel {
        std::function<float()> volume = [] { return 0.0f; };
        engine::Event<float> setVolume;
        std::function<bool()> isMuted = [] { return false; };
        engine::Event<bool> setMuted;
    };

    void Bind(Channel value) { channel = std::move(value); }

    /// Reads the channel anew, and clicks so that the player hears the result.
    void GetVolume();

    void BarHoverEnter(int i) { RefreshBars(i, HoverMark, false); }
    void BarHoverExit(int) { RefreshBars(-1, HoverMark, false); }
    void BarClick(int i);
    void VolumeUp();
    void VolumeDown();
    void ToggleMute();

private:
    // The children of each bar.
    static constexpr int LevelMark = 0;
    static constexpr int HoverMark = 1;

    void RefreshBars(int index, int mark, bool muted);
    void Unmute();

    std::vector<engine::Ref<engine::Node>> bars;
    engine::Ref<engine::Image> muteBtnImage;
    std::shared_ptr<const engine::Sprite> mutedSprite;
    std::shared_ptr<const engine::Sprite> unmutedSprite;

    Channel channel;
    int bar_index = 0;
};

} // namespace ostrel
