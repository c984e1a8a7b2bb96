#pragma once

#include "battle/battle_fwd.h"
#include "battle/battle_icon_type.h"
#include "battle/trait.h"

#include <string>

// What the face of a battle card shows, worked out apart from how it is drawn.
namespace ostrel {

/// One thing in a row: a text, a trait's badge or else an icon.
struct FacePiece {
    bool IsIcon() const { return text.empty() && trait == Trait::None; }

    BattleIconType icon = BattleIconType::None;
    std::string text;
    Trait trait = Trait::None;

    /// Of a badge, or of each line of a text; 0 is the usual one.
    float height = 0.0f;
};

/// A row of pieces, or a divider that says on what the rows below it depend.
struct FaceLine {
    bool IsDivider() const { return !divider.empty(); }
    int IconCount() const;

    /// The words for a row that has only icons to explain it; otherwise empty.
    std::string Caption() const;

    std::string divider;
    std::vector<FacePiece> pieces;
    float spacing = 0.0f;

    /// Its icons belong to a sentence that the words of its action say, on this line or another.
    bool continued = false;
};

struct BattleFace {
    static BattleFace Of(const BattleCard& card);

    std::vector<FaceLine> lines;
    int completedRows = 0;

    /// Without those that the card has yet to gain.
    int iconCount = 0;
};

/// The stickers that mark what traits, blessings and growth add to a card, for each group of slots.
struct StickerPlan {
    /// Works the bonuses of `sets` out afresh. The holder may be null.
    static StickerPlan Of(const CardActionSets& sets, BattleEntity* holder, bool faceHasIcons);

    std::vector<BattleIconType> main;

    /// For what only happens on a condition.
    std::vector<BattleIconType> result;

    /// For a face without icons, where stickers have nothing to stand beside.
    std::vector<BattleIconType> actionless;
};

/// Empty for an icon that has no sticker.
std::string_view StickerSpriteName(BattleIconType icon);

/// The line under a card's face: its skill and level, or its class.
std::string SkillLine(const BattleCard& card);

} // namespace ostrel
