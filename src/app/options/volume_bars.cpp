/*
 * Shows one volume as a row of lit bars and changes it by click, step or mute. A change goes out
 * through the events of the bound channel, and GetVolume then reads the channel back and redraws,
 * so the bars show what the channel reports and not what was asked for.
 */
#include "app/options/volume_bars.h"

#include "engine/render/image.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

static const engine::Registration<VolumeBars> registration;

namespace {

constexpr int TopLevel = 9;

} // namespace

void VolumeBars::Describe(engine::Schema<VolumeBars>& schema) {
    schema.Base<UISelectable>();
    schema.Required("bars", &VolumeBars::bars);
    schema.Required("muteBtnImage", &VolumeBars::muteBtnImage);
    schema.Required("mutedSprite", &VolumeBars::mutedSprite);
    schema.Required("unmutedSprite", &VolumeBars::unmutedSprite);
    schema.Operation("BarHoverEnter", &VolumeBars::BarHoverEnter);
    schema.Operation("BarHoverExit", &VolumeBars::BarHoverExit);
    schema.Operation("BarClick", &VolumeBars::BarClick);
    schema.Operation("ToggleMute", &VolumeBars::ToggleMute);
}

void VolumeBars::GetVolume() {
    const bool muted = channel.isMuted();
    bar_index = engine::RoundToInt(SoundManager::VolDBToFloat(channel.volume()));

    RefreshBars(bar_index, LevelMark, muted);
    RefreshBars(-1, HoverMark, false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    muteBtnImage->SetSprite(muted ? mutedSprite : unmutedSprite);
}

// Lights the given mark on the bars from 0 up to and including index: 3 lights four bars, while -1
// or muted lights none. A bar without that child is passed over.
void VolumeBars::RefreshBars(int index, int mark, bool muted) {
    for (int bar = 0; bar < std::ssize(bars); ++bar) {
        if (engine::Node* node = bars[bar]->Child(mark)) {
            node->SetActive(!muted && bar <= index);
        }
    }
}

void VolumeBars::BarClick(int i) {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    channel.setVolume.Fire(SoundManager::VolFloatToDB(static_cast<float>(i)));
    // Choosing a level also ends a mute, or GetVolume would draw the row dark.
    if (channel.isMuted()) {
        channel.setMuted.Fire(false);
    }
    GetVolume();
}

void VolumeBars::VolumeUp() {
    // Unmute comes first because it ends in GetVolume, which refreshes bar_index before the
    // comparison. At level 9 a press can do no more than unmute.
    Unmute();
    if (bar_index < TopLevel) {
        BarClick(bar_index + 1);
    }
}

void VolumeBars::VolumeDown() {
    Unmute();
    if (bar_index > 0) {
        BarClick(bar_index - 1);
    }
}

void VolumeBars::ToggleMute() {
    channel.setMuted.Fire(!channel.isMuted());
    GetVolume();
}

void VolumeBars::Unmute() {
    if (channel.isMuted()) {
        ToggleMute();
    }
}

} // namespace ostrel
