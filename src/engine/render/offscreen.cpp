/*
 * Draws lists into a renderbuffer through EGL and OpenGL ES, and reads the pixels back as a
 * picture. GL calls act on whichever context is current, so the context is made before the target,
 * and made current again before each draw and before destruction. Capture draws, reads the pixels
 * and then turns the rows over.
 */
#include "engine/render/offscreen.h"

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/painter.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

namespace {

/// Opened once and never closed: drivers do not take well to being unloaded.
EGLDisplay SharedDisplay() {
    static const EGLDisplay display = [] {
        // The surfaceless platform needs no window system; the default display is the fallback
        // where it is not offered.
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (opened == EGL_NO_DISPLAY) {
            opened = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        }
        // A display that fails to start shows up later, when no context can be created on it.
        eglInitialize(opened, nullptr, nullptr);
        return opened;
    }();
    return display;
}

// Swaps rows from the outside in, and so needs rows without gaps. Of 5 rows, 0 changes with 4 and
// 1 with 3, while the middle one stays.
void TurnUpsideDown(Picture& picture) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(picture.size.x) * Picture::BytesPerPixel;
    for (int y = 0; y < picture.size.y / 2; ++y) {
        const auto top = picture.bytes.begin() + y * rowBytes;
        std::swap_ranges(top, top + rowBytes, picture.bytes.end() - (y + 1) * rowBytes);
    }
}

} // namespace

class Offscreen::Context {
public:
    Context() {
        constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

        eglBindAPI(EGL_OPENGL_ES_API);
        // No config is chosen, as there is no window surface to match: the renderbuffer sets the
        // pixel format.
        context = eglCreateContext(SharedDisplay(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
        if (context == EGL_NO_CONTEXT || !MakeCurrent()) {
            throw Error("There is no OpenGL ES 3 context for drawing offscreen (EGL error {:#x})",
                        eglGetError());
        }
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        // EGL puts off destroying a context for as long as it is current, so it is released first.
        eglMakeCurrent(SharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(SharedDisplay(), context);
    }

    bool MakeCurrent() const {
        return eglMakeCurrent(SharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }

private:
    EGLContext context = EGL_NO_CONTEXT;
};

/// The frame buffer, which goes with the context, and the renderer that fills it.
class Offscreen::Target {
public:
    // The names of the two objects are not kept. Draw reaches them through their binding points,
    // and so relies on both staying bound.
    Target() {
        GLuint frameBuffer = 0;
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);

        GLuint colours = 0;
        glGenRenderbuffers(1, &colours);
        glBindRenderbuffer(GL_RENDERBUFFER, colours);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours);
    }

    void Draw(const DrawList& list, Int2 pixels) {
        // New storage loses the old picture. Show sees the new size as well, and then does not
        // count on a kept target.
        if (pixels != size) {
            size = pixels;
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        }
        // An empty size leaves the frame buffer incomplete too, so it ends here as an Error.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw Error("Cannot draw offscreen at {} x {}", size.x, size.y);
        }

        // Only the renderer writes to this frame buffer, so it keeps the last picture.
        renderer.Show(list, size, true);
    }

    size_t TextureBytes() const { return renderer.TextureBytes(); }

private:
    GlRenderer renderer;
    Int2 size{};
};

// The target's constructor already makes GL calls, so it needs the context that was made current
// just before it.
Offscreen::Offscreen() : context(std::make_unique<Context>()), target(std::make_unique<Target>()) {}

Offscreen::~Offscreen() {
    // Members are destroyed in reverse, the target before the context. What the target frees must
    // be freed in this context, though another may have become current since.
    context->MakeCurrent();
}

void Offscreen::Draw(const DrawList& list, Int2 pixels) {
    context->MakeCurrent();
    target->Draw(list, pixels);
}

size_t Offscreen::TextureBytes() const {
    return target->TextureBytes();
}

Picture Offscreen::Capture() {
    const Engine& running = Engine::Current();
    // The temporary Painter owns the list, and lives until the outer Capture has returned.
    return Capture(Painter().Paint(running.GetWorld()), running.GetHost().CurrentDisplay().pixels);
}

Picture Offscreen::Capture(const DrawList& list, Int2 pixels) {
    // When the list and size are the same as last time nothing is drawn, but the buffer still
    // holds that picture to read.
    Draw(list, pixels);

    Picture picture{.size = pixels};
    picture.bytes.resize(static_cast<size_t>(pixels.x) * pixels.y * Picture::BytesPerPixel);
    // Four-byte pixels make each row a multiple of GL's default pack alignment of 4, so the rows
    // arrive without gaps.
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());

    // GL hands over the bottom row first, while a Picture starts with the top one.
    TurnUpsideDown(picture);
    return picture;
}

} // namespace engine
