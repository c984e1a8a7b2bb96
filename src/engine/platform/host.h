#pragma once

#include "engine/input/device_event.h"
#include "engine/platform/date_time.h"
#include "engine/platform/display.h"
#include "engine/platform/language.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioOutput;

/// A part of a picture file to show as the mouse cursor. All in the picture's pixels, from the top left.
struct CursorImage {
    std::filesystem::path file;
    Int2 corner{};
    Int2 size{};
    Int2 hotspot{};
};

/// Everything the engine needs of the machine it runs on. The game is handed a window; tests hand in their
/// own.
class Host {
public:
    virtual ~Host() = default;

    /// The local date and time.
    virtual DateTime Now() const = 0;

    /// The same instant on the local clock.
    virtual DateTime ToLocal(const DateTime& time) const = 0;

    /// Where this user's saves and settings live.
    virtual std::filesystem::path DataFolder() const = 0;

    /// Where baked assets are looked for, in order.
    virtual std::vector<std::filesystem::path> AssetFolders() const = 0;

    virtual const Display& CurrentDisplay() const = 0;
    virtual std::vector<DisplayMode> DisplayModes() const = 0;

    /// The screen's size in logical pixels.
    Vec2 ScreenSize() const { return CurrentDisplay().LogicalSize(); }

    virtual Language SystemLanguage() const = 0;

    /// Where sound goes; silent unless the machine has something better.
    virtual std::unique_ptr<AudioOutput> OpenAudio();

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    /// Opens an http or https address in the browser. Anything else is refused, with the answer false.
    bool OpenLink(std::string_view address);

    /// Tells the player why the game cannot go on.
    virtual void ShowError(std::string_view message) = 0;

    virtual void SetCursorVisible(bool visible) = 0;

    /// Without an image, the system's own cursor is shown.
    virtual void SetCursorImage(const std::optional<CursorImage>& image) = 0;

    /// Typed text arrives only between these two calls. `field`, in logical pixels, places the input method's
    /// list.
    virtual void StartTextInput(const Rect& field) = 0;
    virtual void StopTextInput() = 0;

    /// What the devices did since the last call, oldest first.
    virtual std::vector<DeviceEvent> PollEvents() = 0;

    /// Ends the game as the window's close button does.
    virtual void RequestQuit() = 0;

private:
    virtual bool OpenInBrowser(const std::string& address) = 0;
};

} // namespace engine
