#pragma once

#include "engine/platform/host.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <utility>

struct SDL_Cursor;
struct SDL_Window;

namespace engine {

/// The real machine: a window with a current OpenGL ES 3 context, and the devices that point at it.
class SdlHost final : public Host {
public:
    /// The title also names the data folder. Throws an Error when there is no window or context to be had.
    SdlHost(std::string title, std::vector<std::filesystem::path> assetFolders);

    /// Says it on the standard error stream, and in a box when that stream leads nowhere. Needs no window.
    static void Report(const std::string& title, std::string_view message);

    /// Shows what was drawn, where it differs from what the window showed: only that part, where the window
    /// system can copy a part of the picture to the window, and otherwise all of it.
    void Present(const PixelArea& changed);

    /// Whether the frame buffer drawn into still holds the last picture shown, so that the next frame need
    /// write only what differs to it.
    bool KeepsLastFrame() const { return keepsLastFrame; }

    bool IsMinimised() const;

    /// Whether the system has lost the window's picture since this was last asked.
    bool TakeExposed() { return std::exchange(exposed, false); }

    DateTime Now() const override;
    DateTime ToLocal(const DateTime& time) const override;
    std::filesystem::path DataFolder() const override;
    std::vector<std::filesystem::path> AssetFolders() const override { return assetFolders; }
    const Display& CurrentDisplay() const override { return display; }
    std::vector<DisplayMode> DisplayModes() const override;
    Language SystemLanguage() const override;
    std::unique_ptr<AudioOutput> OpenAudio() override;
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void ShowError(std::string_view message) override { Report(title, message); }
    void SetCursorVisible(bool visible) override;
    void SetCursorImage(const std::optional<CursorImage>& image) override;
    void StartTextInput(const Rect& field) override;
    void StopTextInput() override;
    std::vector<DeviceEvent> PollEvents() override;
    void RequestQuit() override;

private:
    /// SDL itself, from its start to its end.
    struct Library {
        Library();
        ~Library();
    };

    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    bool OpenInBrowser(const std::string& address) override;
    void MeasureDisplay();

    std::string title;
    std::vector<std::filesystem::path> assetFolders;

    Library library;
    Owned<SDL_Window> window;
    Owned<void> context;
    Owned<SDL_Cursor> cursor;

    Display display;
    SdlInput::Screen screen;
    SdlInput input;
    bool exposed = false;

    /// Copies a part of the frame buffer drawn into to the window; null where the window system has no such
    /// copy.
    std::function<void(const PixelArea&)> copyPart;
    bool keepsLastFrame = false;
};

} // namespace engine
