#include "engine/platform/sdl_host.h"

#include "engine/audio/openal_output.h"
#include "engine/core/error.h"
#include "engine/render/picture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr Int2 FirstWindowSize{1280, 720};
constexpr Int2 SmallestWindowSize{480, 270};

struct FreeWithSdl {
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlMemory = std::unique_ptr<T, FreeWithSdl>;

/// Where there is no screen, SDL falls back on drivers that show nothing.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

bool HasScreenOrChosenDriver() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || !ShowsNothing();
}

/// The part of the first display that windows may take, less the panels and docks; none where nothing is
/// shown, since those drivers make a display up.
std::optional<SDL_Rect> UsableArea() {
    SDL_Rect area{};
    if (ShowsNothing() || SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) {
        return std::nullopt;
    }
    return area;
}

/// The usual size, or where the area is smaller, the largest of the same shape that it holds.
Int2 SizeWithin(Int2 area) {
    const float fit = std::min({1.0f, static_cast<float>(area.x) / static_cast<float>(FirstWindowSize.x),
                                static_cast<float>(area.y) / static_cast<float>(FirstWindowSize.y)});
    return Int2(glm::floor(Vec2(FirstWindowSize) * fit));
}

/// Sizes the window and its frame to fit inside the area, in its middle. The frame is known only once the
/// window is shown.
void PlaceInside(SDL_Window* window, const SDL_Rect& area) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;
    }

    const Int2 frame{left + right, top + bottom};
    const Int2 size = SizeWithin(Int2(area.w, area.h) - frame);
    const Int2 corner = Int2(area.x, area.y) + (Int2(area.w, area.h) - size - frame) / 2 + Int2(left, top);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, corner.x, corner.y);
}

SDL_Window* OpenWindow(const std::string& title) {
    if (!HasScreenOrChosenDriver()) {
        throw Error("Cannot open a window: there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const std::optional<SDL_Rect> area = UsableArea();
    const Int2 size = area ? SizeWithin(Int2(area->w, area->h)) : FirstWindowSize;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw Error("Cannot open a window for OpenGL ES 3: {}", SDL_GetError());
    }

    SDL_SetWindowMinimumSize(window, SmallestWindowSize.x, SmallestWindowSize.y);
    if (area) {
        PlaceInside(window, *area);
    }
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        throw Error("There is no OpenGL ES 3 context: {}", SDL_GetError());
    }

    SDL_GL_SetSwapInterval(1);
    return context;
}

SDL_Cursor* CreateCursor(const CursorImage& image) {
    Picture picture = Picture::Load(image.file);
    const int rowBytes = picture.size.x * Picture::BytesPerPixel;
    const Int2 corner = glm::clamp(image.corner, Int2(0), picture.size - 1);
    const Int2 size = glm::min(image.size, picture.size - corner);

    std::uint8_t* first = &picture.bytes[corner.y * rowBytes + corner.x * Picture::BytesPerPixel];
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        first, size.x, size.y, 8 * Picture::BytesPerPixel, rowBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotspot.x, image.hotspot.y);
    SDL_FreeSurface(surface);
    return cursor;
}

/// Where the window is drawn through GLX with the extension that copies a part of the back buffer to the
/// window, that copy; otherwise null. The library is the one SDL loaded for the context, if it did.
std::function<void(const PixelArea&)> FindCopyOfPart(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }

    void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) {
        return nullptr;
    }
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(::Display*, int);
    using Lookup = void (*(*)(const unsigned char*))();
    using CopyPart = void (*)(::Display*, ::Window, int, int, int, int);
    const auto current = reinterpret_cast<CurrentContext>(dlsym(library, "glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(dlsym(library, "glXQueryExtensionsString"));
    const auto lookup = reinterpret_cast<Lookup>(dlsym(library, "glXGetProcAddressARB"));
    dlclose(library);

    ::Display* display = system.info.x11.display;
    const ::Window drawable = system.info.x11.window;
    if (!current || !extensions || !lookup || !current()) {
        return nullptr;
    }

    const std::string_view names = extensions(display, DefaultScreen(display));
    constexpr std::string_view Wanted = "GLX_MESA_copy_sub_buffer";
    bool offered = false;
    for (size_t at = names.find(Wanted); at != std::string_view::npos; at = names.find(Wanted, at + 1)) {
        const size_t end = at + Wanted.size();
        offered =
            offered || ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' '));
    }
    const auto copy = offered ? reinterpret_cast<CopyPart>(
                                    lookup(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")))
                              : nullptr;
    if (!copy) {
        return nullptr;
    }

    return [display, drawable, copy](const PixelArea& area) {
        const Int2 size = area.high - area.low;
        copy(display, drawable, area.low.x, area.low.y, size.x, size.y);
    };
}

bool ErrorStreamIsRead() {
    struct stat stream {};
    return isatty(STDERR_FILENO) ||
           (fstat(STDERR_FILENO, &stream) == 0 && (S_ISFIFO(stream.st_mode) || S_ISREG(stream.st_mode)));
}

} // namespace

SdlHost::Library::Library() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error("Cannot open a window: {}", SDL_GetError());
    }

    // The game is played without gamepads just as well, so a failure here is none.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_StopTextInput();
}

SdlHost::Library::~Library() {
    SDL_Quit();
}

SdlHost::SdlHost(std::string title, std::vector<std::filesystem::path> assetFolders)
    : title(std::move(title)),
      assetFolders(std::move(assetFolders)),
      window(OpenWindow(this->title), SDL_DestroyWindow),
      context(CreateContext(window.get()), SDL_GL_DeleteContext),
      cursor(nullptr, SDL_FreeCursor),
      copyPart(FindCopyOfPart(window.get())) {
    MeasureDisplay();
}

void SdlHost::Report(const std::string& title, std::string_view message) {
    std::fputs(fmt::format("{}: {}\n", title, message).c_str(), stderr);
    if (!ErrorStreamIsRead()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), std::string(message).c_str(), nullptr);
    }
}

void SdlHost::Present(const PixelArea& changed) {
    // The copy of a part leaves the back buffer as it was; a swap may leave anything there.
    const bool isWhole = changed == PixelArea{{0, 0}, display.pixels};
    if (copyPart && !isWhole) {
        if (!changed.IsEmpty()) {
            copyPart(changed);
        }
        keepsLastFrame = true;
    } else {
        SDL_GL_SwapWindow(window.get());
        keepsLastFrame = false;
    }
}

bool SdlHost::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

DateTime SdlHost::Now() const {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return ToLocal(DateTime::FromUnixMilliseconds(now.time_since_epoch().count()));
}

DateTime SdlHost::ToLocal(const DateTime& time) const {
    const std::time_t seconds = time.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return time.AtOffset(static_cast<int>(local.tm_gmtoff / 60));
}

std::filesystem::path SdlHost::DataFolder() const {
    const SdlMemory<char> folder(SDL_GetPrefPath("", title.c_str()));
    if (!folder) {
        throw Error("There is no folder for saved games: {}", SDL_GetError());
    }
    return folder.get();
}

std::vector<DisplayMode> SdlHost::DisplayModes() const {
    const int monitor = SDL_GetWindowDisplayIndex(window.get());

    std::vector<DisplayMode> modes;
    for (int index = SDL_GetNumDisplayModes(monitor) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(monitor, index, &mode) == 0) {
            modes.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }

    // SDL lists a mode once for each pixel format.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

Language SdlHost::SystemLanguage() const {
    const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) {
        return Language::Other;
    }
    return LanguageFromCodes(preferred->language, preferred->country ? preferred->country : "");
}

std::unique_ptr<AudioOutput> SdlHost::OpenAudio() {
    return OpenSoundDevice();
}

std::string SdlHost::Clipboard() const {
    const SdlMemory<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlHost::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

void SdlHost::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlHost::SetCursorImage(const std::optional<CursorImage>& image) {
    Owned<SDL_Cursor> next(image ? CreateCursor(*image) : nullptr, SDL_FreeCursor);
    SDL_SetCursor(next ? next.get() : SDL_GetDefaultCursor());
    cursor = std::move(next);
}

void SdlHost::StartTextInput(const Rect& field) {
    const Vec2 scale = screen.window / screen.logical;
    const Int2 corner(Vec2(field.min.x, screen.logical.y - field.max.y) * scale);
    const Int2 size(field.Size() * scale);

    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlHost::StopTextInput() {
    SDL_StopTextInput();
}

std::vector<DeviceEvent> SdlHost::PollEvents() {
    std::vector<DeviceEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_WINDOWEVENT) {
            MeasureDisplay();
            exposed = exposed || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                      event.window.event == SDL_WINDOWEVENT_RESTORED;
        }
        input.Translate(event, screen, events);
    }
    return events;
}

void SdlHost::RequestQuit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

bool SdlHost::OpenInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void SdlHost::MeasureDisplay() {
    const Int2 before = display.pixels;
    SDL_GL_GetDrawableSize(window.get(), &display.pixels.x, &display.pixels.y);
    if (display.pixels != before && keepsLastFrame) {
        // Software drawing under X, among others, gives the back buffer the window's size only after a swap,
        // and the copy of a part is none: the first frame at the new size would fill a buffer of the old one,
        // and the window would show that corner of it, and of later frames only the parts that change. The
        // back buffer holds what the window shows, so that this swap changes nothing on the screen.
        SDL_GL_SwapWindow(window.get());
        keepsLastFrame = false;
    }

    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0) {
        display.dpi = dpi;
    }

    Int2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    screen = {.window = glm::max(size, Int2(1)), .logical = display.LogicalSize()};
}

} // namespace engine
