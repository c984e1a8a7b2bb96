#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = texture->Size();
    sprite->trim = {{0.0f, 0.0f}, sprite->size};
    sprite->uv = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace engine
