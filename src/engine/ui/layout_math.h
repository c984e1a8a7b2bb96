#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout_source.h"

#include <span>
#include <vector>

namespace engine {

/// A stretch along one axis, measured in reading order: from the left, or from the top.
struct Extent {
    float start = 0.0f;
    float size = 0.0f;

    bool operator==(const Extent&) const = default;
};

struct LineItem {
    LayoutSize wish;

    /// How much of the line one unit of the item's own size takes up.
    float scale = 1.0f;
};

LayoutSize MeasureAlongLine(std::span<const LineItem> items, float spacing);
LayoutSize MeasureAcrossLine(std::span<const LineItem> items);

/// Shares `room` out: first the minimum sizes, then evenly towards the preferred ones, then the rest by
/// flexibility. What nobody takes is split by `alignment`, 0 putting the items first and 1 last.
std::vector<Extent> ShareLine(std::span<const LineItem> items, Extent room, float spacing, float alignment);

/// The slot of an item across its line, where it has all of `room` to itself.
Extent FitAcrossLine(const LineItem& item, Extent room, float alignment);

/// The length of `count` cells with their gaps.
float GridLength(int count, float cell, float spacing);

/// How many cells `length` holds; never fewer than one.
int CellsThatFit(float length, float cell, float spacing);

/// The largest size of the given width-to-height ratio inside `room`, and the smallest that covers it.
Vec2 FitInside(Vec2 room, float aspect);
Vec2 Cover(Vec2 room, float aspect);

/// The scale at which `reference` matches the screen's width (`match` 0), its height (1) or a blend of both.
float MatchScale(Vec2 screen, Vec2 reference, float match);

} // namespace engine
