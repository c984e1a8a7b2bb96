/*
 * Goes through the graphics in drawing order and has each add its quads to one shared list, noting
 * which quads came from which graphic.
 */
#include "engine/render/painter.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"

namespace engine {

const DrawList& Painter::Paint(const World& world) {
    const Camera* camera = Camera::Main();
    list.Reset(ScreenSize(), camera ? camera->Background() : Camera::DefaultBackground);
    strokes.clear();

    for (const DrawItem& item : order.Collect(world.Root())) {
        if (item.opacity <= 0.0f || item.clip.Width() <= 0.0f) {
            continue;
        }

        Graphic& graphic = *item.graphic;
        // All four settings are made anew for each graphic, so what a Draw leaves behind, such as
        // a changed transform, does not reach the next one.
        list.SetTransform(order.LocalToScreen(item));
        list.SetTint(graphic.Tint().WithAlpha(graphic.Tint().a * item.opacity));
        list.SetClip(item.clip);
        list.SetMaterial(graphic.GetMaterial().get(), &graphic.OwnValues());
        const size_t before = list.Quads().size();
        graphic.Draw(list);
        // A graphic that added nothing gets no stroke. Going from 10 quads to 13 gives a first
        // quad of 10 and a count of 3.
        if (list.Quads().size() > before) {
            strokes.push_back({&graphic, before, list.Quads().size() - before});
        }
    }
    return list;
}

} // namespace engine
