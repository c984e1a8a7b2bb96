/*
 * Splits a health number over the rows and brings the hearts from the split on display to the new
 * one. `shown` holds the count each row has reached, and both `ShowAtOnce` and `ChangeTo` end with
 * it equal to the new split. `Heart` makes hearts on demand, and surplus ones are scaled to
 * nothing but kept, so a row can have more children than it shows.
 */
#include "run/sheet/sheet_hearts.h"

#include "app/game_manager.h"
#include "engine/animation/tween.h"
#include "run/sheet/sheet_order.h"

namespace ostrel {

static const engine::Registration<SheetHearts> registration;

void SheetHearts::Describe(engine::Schema<SheetHearts>& schema) {
    schema.Required("rows", &SheetHearts::rows);
    schema.Field("heroHealthBeforeTwoRows", &SheetHearts::heroHealthBeforeTwoRows);
    schema.Field("halfHeartWidth", &SheetHearts::halfHeartWidth);
    schema.Field("heartScaleTime", &SheetHearts::heartScaleTime);
    schema.Field("heartResetScaleDelay", &SheetHearts::heartResetScaleDelay);
    schema.Field("heartResetScaleTime", &SheetHearts::heartResetScaleTime);
}

void SheetHearts::ShowAtOnce(int health) {
    shown = HeartsPerRow(health, heroHealthBeforeTwoRows);
    FitRow(shown[0]);
    for (const int row : {0, 1}) {
        rows[row]->Tween().MoveX(RowX(shown[row]), 0.0f);
        // Runs past the wanted count to hide hearts left over from a higher health.
        for (int index = 0; index < std::max(shown[row], rows[row]->ChildCount()); ++index) {
            Heart(row, index).Tween().Scale(index < shown[row] ? 1.0f : 0.0f, 0.0f);
        }
    }
}

engine::Sequence SheetHearts::ChangeTo(int health) {
    const std::array wanted = HeartsPerRow(health, heroHealthBeforeTwoRows);
    if (wanted == shown) {
        co_return;
    }

    // The first row is never the shorter one, so its count alone decides the scale.
    FitRow(wanted[0]);

    const float speed = AnimationSpeed();
    const bool switchesRows = (wanted[1] > 0) != (shown[1] > 0);
    const float shrinkSeconds = (switchesRows ? heartResetScaleTime : heartScaleTime) / speed;
    for (const int row : {0, 1}) {
        const auto hearts = static_cast<float>(std::max(wanted[row], 1));
        rows[row]->Tween().MoveX(RowX(wanted[row]), heartResetScaleTime / speed * hearts);
    }

    // The two rows take turns, so that they stay level.
    while (shown[0] > wanted[0] || shown[1] > wanted[1]) {
        // Takes from the longer row, or from the second when they are level: with the default
        // limit, going from 12 to 10 health turns {6, 6} into {6, 5} and then {5, 5}.
        const int row = shown[0] > wanted[0] && (shown[0] > shown[1] || shown[1] <= wanted[1]) ? 0 : 1;
        Heart(row, --shown[row]).Tween().Scale(0.0f, shrinkSeconds);
        co_await engine::Seconds(heartResetScaleDelay / speed);
    }

    // No row is above its target by now, so hearts are only added. From 9 to 10 health, {9, 0} has
    // shrunk to {5, 0} and the second row now grows to 5.
    while (shown != wanted) {
        const int row = shown[0] < wanted[0] && (shown[0] <= shown[1] || shown[1] == wanted[1]) ? 0 : 1;
        Heart(row, shown[row]++).Tween().Scale(1.0f, heartScaleTime / speed);
        co_await engine::Seconds(heartResetScaleDelay / speed);
    }
    co_await engine::Seconds(heartScaleTime / speed);
}

void SheetHearts::FitRow(int hearts) {
    // Counting at least one heart avoids a division by zero. By default a heart takes 45 units, so
    // 10 hearts need 450, and a node 360 wide gives a scale of 0.8.
    Self().SetLocalScale(std::min(1.0f, Self().Size().x / (-2.0f * RowX(std::max(hearts, 1)))));
}

engine::Node& SheetHearts::Heart(int row, int index) {
    while (rows[row]->ChildCount() <= index) {
        const auto place = static_cast<float>(rows[row]->ChildCount());
        engine::Node* heart = rows[0]->Child(0)->Clone(rows[row]);
        heart->SetLocalPosition(engine::Vec2(halfHeartWidth * (2.0f * place + 1.0f), 0.0f));
        heart->SetLocalScale(0.0f);
    }
    return *rows[row]->Child(index);
}

} // namespace ostrel
