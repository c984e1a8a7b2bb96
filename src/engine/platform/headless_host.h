#pragma once

#include "engine/platform/files.h"
#include "engine/platform/host.h"

#include <utility>

namespace engine {

/// A machine without a window, for tests and the playtest: whatever it reports is a field to set, and
/// whatever it is asked to do is a field to read.
class HeadlessHost : public Host {
public:
    /// Queues something for the next step to see.
    void Send(DeviceEvent event) { events.push_back(std::move(event)); }

    DateTime Now() const override { return now; }
    DateTime ToLocal(const DateTime& time) const override { return time.AtOffset(now.OffsetMinutes()); }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    std::vector<std::filesystem::path> AssetFolders() const override { return assetFolders; }
    const Display& CurrentDisplay() const override { return display; }
    std::vector<DisplayMode> DisplayModes() const override { return displayModes; }
    Language SystemLanguage() const override { return language; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void ShowError(std::string_view message) override { shownErrors.emplace_back(message); }
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }
    void SetCursorImage(const std::optional<CursorImage>& image) override { cursorImage = image; }
    void StartTextInput(const Rect& field) override { textField = field; }
    void StopTextInput() override { textField.reset(); }
    std::vector<DeviceEvent> PollEvents() override { return std::exchange(events, {}); }
    void RequestQuit() override { Send(QuitAsked{}); }

private:
    bool OpenInBrowser(const std::string& address) override {
        openedLinks.push_back(address);
        return true;
    }

    TemporaryFolder scratch;
    std::vector<DeviceEvent> events;

public:
    /// Stands still until it is set.
    DateTime now{CivilTime{.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7, .second = 9}, 60};

    /// At first an empty folder, which is removed with the host.
    std::filesystem::path dataFolder = scratch.Path();

    /// At first the build's `data` and `fixtures`.
    std::vector<std::filesystem::path> assetFolders{ProgramFolder() / "data", ProgramFolder() / "fixtures"};

    Display display;
    std::vector<DisplayMode> displayModes{{1280, 720, 60}, {1920, 1080, 60}};
    Language language = Language::English;
    std::string clipboard;

    std::vector<std::string> shownErrors;
    std::vector<std::string> openedLinks;
    bool cursorVisible = true;
    std::optional<CursorImage> cursorImage;
    std::optional<Rect> textField;
};

} // namespace engine
