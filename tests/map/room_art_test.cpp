/*
 * Holds the art of the map rooms against the door tables, pixel by pixel. For every named room
 * that has a shape, the test loads its sprite and samples three points at each side to see whether
 * a passage is drawn there; the answer must match the door set that the shape is drawn with.
 * Decoded pictures are kept by file for the length of the test, since many samples come from the
 * same one.
 */
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "map/map_fixture.h"
#include "map/sides.h"

namespace ostrel {
namespace {

using engine::Vec2;

class RoomArt : public testing::Test {
protected:
    /// `at` is in cells from the picture's middle.
    engine::Color ColourAt(const engine::Sprite& sprite, Vec2 at) {
        const Vec2 point = (at + 0.5f) * sprite.size;
        // Only the trimmed part has pixels in the texture, so a point outside it counts as fully
        // transparent.
        if (!sprite.trim.Contains(point)) {
            return {.a = 0.0f};
        }

        const std::filesystem::path& file = sprite.texture->File();
        if (!pages.contains(file)) {
            pages.emplace(file, engine::Picture::Load(file));
        }

        const Vec2 uv =
            glm::mix(sprite.uv.min, sprite.uv.max, (point - sprite.trim.min) / sprite.trim.Size());
        // The vertical axis is turned over between texture and picture: a uv.y of 1 reads the
        // picture at y 0.
        return pages.at(file).At(Vec2(uv.x, 1.0f - uv.y) * Vec2(pages.at(file).size));
    }

    /// Whether a passage meets that edge: floor in the middle, and a wall at the common width to either side.
    bool IsOpen(const engine::Sprite& sprite, Exits side) {
        // Sampling stays just inside the border at 0.5. For a step of (0, 1) the points are (0,
        // 0.495), (0.147, 0.495) and (-0.147, 0.495).
        const Vec2 edge = Vec2(StepTo(side)) * 0.495f;
        const Vec2 along = Vec2(StepTo(side).y, StepTo(side).x) * 0.147f;
        const auto isWall = [&](Vec2 at) {
            const engine::Color colour = ColourAt(sprite, at);
            return colour.a > 0.9f && colour.g < 0.3f;
        };
        return ColourAt(sprite, edge).a > 0.9f && !isWall(edge) && isWall(edge + along) &&
               isWall(edge - along);
    }

    Stage stage;
    std::map<std::filesystem::path, engine::Picture> pages;
};

TEST_F(RoomArt, EveryShapedRoomIsOpenExactlyAtItsDoors) {
    constexpr std::array Drawn{N, NS, NE, NEW, NESW};
    int rooms = 0;

    for (const DungeonStyle style : engine::EnumValues<DungeonStyle>()) {
        for (const std::string_view name : RoomData::GetNames(style)) {
            const std::string key =
                fmt::format("Assets/Sprites/Maps/{}/{}.png", engine::EnumName(style), name);
            const auto sprite = stage.Assets().Get<engine::Sprite>(key);
            const auto shape = RoomData::ShapeOf(name);
            if (!shape) {
                continue;
            }

            ++rooms;
            for (const Exits side : RoomData::Sides) {
                EXPECT_EQ(IsOpen(*sprite, side), RoomData::HasDoor(Drawn[static_cast<int>(*shape)], side))
                    << key << " " << engine::EnumName(side);
            }
        }
    }
    // Rooms without a shape are skipped above, so the total of 160 stops the test from passing
    // with rooms left unchecked.
    EXPECT_EQ(rooms, 35 + 28 + 27 + 32 + 38);
}

} // namespace
} // namespace ostrel
