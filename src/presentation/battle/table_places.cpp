/*
 * Turns a card's index, or an amount of health, into what the table draws, by arithmetic alone and
 * with no state kept. The hand poses first settle how many columns the cards need, then a scale
 * that fits those columns into a fixed width, and then offsets from the middle of the row.
 */
#include "presentation/battle/table_places.h"

#include <algorithm>

namespace ostrel {

namespace {

constexpr float DeckSlant = 5.0f;

constexpr engine::Vec2 CardPitch{308.0f, 408.0f};
constexpr float HandWidth = 1232.0f;
/// A hand of one row has the table's width between the piles, so that its cards stay readable.
constexpr float OneRowHandWidth = 1800.0f;
constexpr int RowLength = 6;
constexpr float UpperRowY = 100.0f;

constexpr int LooseFanLimit = 10;
constexpr float FanSqueeze = 0.33f;
constexpr float TightFanWidth = 1300.0f;
constexpr float LooseFanDrop = 10.0f;
constexpr float TightFanDrop = 2.0f;
constexpr float FanTilt = 4.0f;
constexpr float FanScale = 0.5f;

constexpr float HalfTurn = 180.0f;
constexpr float PresentedScale = 1.2f;

constexpr int MostHearts = 20;
constexpr int HeartsPerRow = 10;

// Up to 12 cards fill rows of 6, so 8 lie as 6 and 2. Beyond that two rows share them, with the
// odd one above, so 13 lie as 7 and 6.
int ColumnsFor(int count) {
    return count <= 2 * RowLength ? std::min(count, RowLength) : (count + 1) / 2;
}

float HandScale(int count) {
    return std::min(HandWidth / (CardPitch.x * static_cast<float>(ColumnsFor(count))), 1.0f);
}

// Five cards keep full size in the wide row and six shrink to 1800 / 1848, about 0.97. A seventh
// starts a second row and narrows the width, which gives 1232 / 1848, about 0.67.
float ShownHandScale(int count) {
    const float width = count <= RowLength ? OneRowHandWidth : HandWidth;
    return std::min(width / (CardPitch.x * static_cast<float>(ColumnsFor(count))), 1.0f);
}

/// How many places from the middle of its row a card lies.
float FromMiddle(int index, int count) {
    return static_cast<float>(index) + 0.5f - static_cast<float>(count) * 0.5f;
}

} // namespace

engine::Vec3 DeckPosition(int index, bool isMonster) {
    const auto height = static_cast<float>(index);
    return {height * (isMonster ? -DeckSlant : DeckSlant), height * DeckSlant, height};
}

CardPose ShownHandPose(int index, int count) {
    const int columns = ColumnsFor(count);
    const float scale = ShownHandScale(count);
    const engine::Vec2 pitch = CardPitch * scale;

    const bool below = index >= columns;
    const float x =
        pitch.x * (below ? FromMiddle(index - columns, count - columns) : FromMiddle(index, columns));
    const float y = (count > columns ? UpperRowY : 0.0f) - (below ? pitch.y : 0.0f);
    return {.position = {x, y, index}, .scale = scale};
}

CardPose MinimisedHandPose(int index, int count) {
    const bool loose = count <= LooseFanLimit;
    // A tight fan divides a fixed width, so after the squeeze it spans about 429 however many
    // cards it holds.
    const float gap = loose ? CardPitch.x * HandScale(count) : TightFanWidth / static_cast<float>(count);
    const float lean = static_cast<float>(index) - static_cast<float>(count) * 0.5f;
    const float drop = std::abs(lean) * (loose ? LooseFanDrop : TightFanDrop);

    return {.position = {gap * FromMiddle(index, count) * FanSqueeze, -drop, index},
            .rotation = {0.0f, HalfTurn, lean * FanTilt},
            .scale = FanScale};
}

CardPose PresentedPose(int index, int count, float gap, bool faceDown) {
    return {.position = {-gap * FromMiddle(index, count), 0.0f, 0.0f},
            .rotation = {0.0f, faceDown ? HalfTurn : 0.0f, 0.0f},
            .scale = PresentedScale};
}

HeartCount CountHearts(int hp) {
    // Rounds the surplus over 20 up to whole tens, which leaves 11 to 20 hearts drawn: 21 gives 11
    // and 10, 40 gives 20 and 20.
    const int overflow =
        hp > MostHearts ? (hp - MostHearts + HeartsPerRow - 1) / HeartsPerRow * HeartsPerRow : 0;
    return {.drawn = hp - overflow, .overflow = overflow};
}

} // namespace ostrel
