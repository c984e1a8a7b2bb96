#pragma once

#include "engine/render/picture.h"

#include <memory>

namespace engine {

class DrawList;

/// Draws into memory, through an OpenGL ES context of its own that needs neither a window nor a display.
class Offscreen {
public:
    /// Throws an Error when there is no such context to be had.
    Offscreen();
    ~Offscreen();

    /// The running game, at the size of its display.
    Picture Capture();

    Picture Capture(const DrawList& list, Int2 pixels);

    /// Draws without reading the picture back, as a window does.
    void Draw(const DrawList& list, Int2 pixels);

    /// What the copies of the textures drawn so far, and still alive, take.
    size_t TextureBytes() const;

private:
    class Context;
    class Target;

    std::unique_ptr<Context> context;
    std::unique_ptr<Target> target;
};

} // namespace engine
