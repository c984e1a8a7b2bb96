/*
 * Builds the face of a battle card: its titles, tooltip text, emblem and frame, the rows of action
 * icons and words, and the stickers. Control comes in through setText, which runs again for a new
 * language, and through SetSprites, which brings the atlas. Both can lead to parseActionsIcons,
 * which clears the rows, measures the words and shares the height that is left among the icons.
 * That ends in ParseStickers, which relies on the icon count stored just before. The free
 * functions at the top do the arithmetic, within the size of the iconRows node.
 */
#include "app/atlas_cache.h"
#include "app/widgets/tooltip.h"
#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "battle/card_data.h"
#include "content/locale/locale_font_switcher.h"
#include "content/locale/texts.h"
#include "content/records/skill_data.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/line_layout.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/battle_face.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

namespace {

constexpr int CrowdedRows = 3;
constexpr int OverlappingIcons = 3;
constexpr float CrowdedSpacing = -10.0f;
constexpr float TextSpacing = 4.0f;

// The room that the parts of a face take, from which follows how large its icons can be.
constexpr float LargestIcon = 124.0f;
// Wins in IconHeight even when the rows then outgrow the room. IconWidth can still bring an icon
// below it, down to SignWidth.
constexpr float SmallestIcon = 40.0f;
constexpr float IconBesideText = 58.0f;
constexpr float DividerHeight = 32.0f;
constexpr float CaptionHeight = 26.0f;
constexpr float TextRowHeight = 60.0f;

/// What a card does, told over its icons where the card is shown small, as in a loot's preview: as large as
/// the panel holds in two or three lines of English, which stays above the floor of readable text there.
constexpr float FaceWordsSize = 30.0f;
constexpr float RowPadding = 10.0f;
// Serves three ends: the room set aside for a sign, the least share of an icon in IconWidth and,
// at three quarters, the minimum width of a sign's label.
constexpr float SignWidth = 30.0f;
// A flat estimate for a text that is no sign, whatever its length.
constexpr float WordWidth = 62.0f;
constexpr float SignSize = 48.0f;

/// Every row of icons gets the same share of the height that dividers and texts leave.
float IconHeight(const BattleFace& face, float room) {
    // With 300 of room, one divider and three icon rows without captions, 300 - 32 - 3 * 10 leaves
    // 238, so about 79 for each row. Without icon rows the divisor is 1, and room that has gone
    // negative comes out as SmallestIcon.
    int iconRows = 0;
    for (const FaceLine& line : face.lines) {
        if (line.IsDivider()) {
            room -= DividerHeight;
        } else if (line.IconCount() == 0) {
            room -= TextRowHeight;
        } else {
            room -= RowPadding + (line.Caption().empty() ? 0.0f : CaptionHeight);
            ++iconRows;
        }
    }
    return std::clamp(room / static_cast<float>(std::max(1, iconRows)), SmallestIcon, LargestIcon);
}

/// How much taller than the room set aside for it a row's caption is at its full size.
float CaptionOverrun(const engine::Node& row, float width) {
    auto* caption = row.GetInChildren<engine::Label>();
    // AddRow switches an empty caption off, and such a row must add nothing here.
    return caption != nullptr && caption->Self().IsActiveSelf()
               ? std::max(caption->HeightAt(width) - CaptionHeight, 0.0f)
               : 0.0f;
}

/// How much taller than the room set aside for it a row of words is at its full size.
float TextOverrun(const engine::Node& row, float width) {
    float height = 0.0f;
    for (engine::Label* words :
         row.GetInChildren<engine::RowLayout>()->Self().GetAllInChildren<engine::Label>()) {
        // The texts stand side by side, so the tallest counts and not their sum. One that is 70
        // high gives 70 + 10 - 60 = 20, while anything up to 50 fits the room set aside.
        height = std::max(height, words->HeightAt(width));
    }
    return std::max(height + RowPadding - TextRowHeight, 0.0f);
}

// Goes by length alone, so a single digit counts as a sign as much as a plus does.
bool IsSign(const FacePiece& piece) {
    return piece.text.size() == 1;
}

/// A long run of icons overlaps, so that they can stay large, and texts get a little air.
float Spacing(const FaceLine& line) {
    // Zero means that the line sets no spacing of its own and leaves the choice to the rules
    // below.
    if (line.spacing != 0.0f) {
        return line.spacing;
    }
    if (line.IconCount() < std::ssize(line.pieces)) {
        return TextSpacing;
    }
    return line.IconCount() < OverlappingIcons ? 0.0f : CrowdedSpacing;
}

float IconWidth(const FaceLine& line, float room) {
    // There is one gap fewer than there are pieces, and negative spacing gives room back: five
    // icons in 300 share 300 + 40, which is 68 each.
    room -= Spacing(line) * static_cast<float>(std::ssize(line.pieces) - 1);
    for (const FacePiece& piece : line.pieces) {
        if (!piece.IsIcon()) {
            room -= IsSign(piece) ? SignWidth : WordWidth;
        }
    }

    // The floor matters when words have used up the row, as the share could otherwise reach zero
    // or less.
    const float share = std::max(SignWidth, room / static_cast<float>(std::max(1, line.IconCount())));
    return line.Caption().empty() ? std::min(share, IconBesideText) : share;
}

} // namespace

void MonoBattleCard::setText() {
    if (!card || !card->Data) {
        return;
    }

    const CardData& data = *card->Data;
    cardName->SetText(data.cardTitle.Text());
    groupLabel->SetText(SkillLine(*card));

    // Without a tooltip the description isn't worked out at all, and hasDescription keeps its
    // value.
    if (tooltip) {
        const std::string description =
            card->Evolved() ? data.EvolvedDescription(*card->CloneActionsForExecution()) : data.Description();
        hasDescription = !description.empty();
        tooltip->SetTooltip(description, std::nullopt, {.fontSize = tooltipOnFace ? FaceWordsSize : 0.0f});
    }
    // The rows hold captions and words too, so they are made anew along with the other texts.
    parseActionsIcons();
}

void MonoBattleCard::SetSprites(AtlasPtr loaded) {
    if (!loaded || !card) {
        return;
    }

    // The parameter is moved from here, so the lambda below has to read the member. isNew is true
    // only if there was no atlas before.
    const bool isNew = std::exchange(atlas, std::move(loaded)) == nullptr;
    const auto show = [&](engine::Image& image, std::string_view name) {
        ShowSprite(image, AtlasCache::getAtlasSprite(atlas, name));
    };

    const SkillData* group = card->group;
    groupImage->Self().SetActive(group != nullptr);
    if (group != nullptr) {
        const bool overridden = group->skillImageOverride != Skill::None;
        const Skill emblem = overridden ? group->skillImageOverride : group->skillGroup;
        show(*groupImage, engine::utf8::ToLower(engine::EnumName(emblem)));
    }

    // A card without a group counts as None and gets the red set, like every side other than Hero
    // and Class.
    const SkillData::Type side = group != nullptr ? group->type : SkillData::Type::None;
    const bool isHeros = side == SkillData::Type::Hero || side == SkillData::Type::Class;
    show(*bg, isHeros ? "blue_blank" : "red_blank");
    show(*backbg, isHeros ? "blue_back" : "red_back");
    show(*backShield, isHeros ? "battle-card-shield-hero" : "battle-card-shield-monster");

    // setText may have built the rows while there was no atlas to draw from. A later atlas is
    // stored too, but the icons already on the face stay until the rows are next built.
    if (isNew) {
        parseActionsIcons();
    }
}

void MonoBattleCard::parseActionsIcons() {
    // Expects a card, which setText and SetSprites check for. The old rows go before the data is
    // checked, so a card without data ends up with no rows.
    iconRows->DestroyChildren();
    if (!card->Data) {
        return;
    }

    const BattleFace face = BattleFace::Of(*card);
    const engine::Vec2 room = iconRows->Size();

    // The rows and their words come first, so that a caption or a text that takes more lines at its full size
    // than was set aside for it leaves less to the icons.
    std::vector<std::pair<const FaceLine*, engine::Node*>> rows;
    float taller = 0.0f;
    for (const FaceLine& line : face.lines) {
        if (line.IsDivider()) {
            InsertTextDiv(line.divider);
        } else if (line.IconCount() == 0) {
            // A row of words gets its pieces at once, since it can only be measured with its
            // labels in place. Icon rows are filled in the second loop, but their nodes are made
            // here, which keeps the order of the lines.
            engine::Node* row = AddRow(line);
            AddPieces(*row, line, SmallestIcon);
            taller += TextOverrun(*row, room.x) + CaptionOverrun(*row, room.x);
        } else {
            // Points into face.lines, so the face must stay unchanged until the second loop is
            // done.
            rows.emplace_back(&line, AddRow(line));
            taller += CaptionOverrun(*rows.back().second, room.x);
        }
    }

    // IconHeight already takes the standard room for captions and texts, so only the excess comes
    // off here: a caption 40 high costs 40 - 26 = 14 more.
    const float iconHeight = IconHeight(face, room.y - taller);
    for (const auto& [line, row] : rows) {
        // Icons are square, so the tighter limit decides: 79 by height and 68 by width gives 68.
        AddPieces(*row, *line, std::min(iconHeight, IconWidth(*line, room.x)));
    }

    iconRows->Get<engine::ColumnLayout>()->SetSpacing(face.completedRows < CrowdedRows ? 0.0f
                                                                                       : CrowdedSpacing);
    // ParseStickers reads this count, so it must be stored before the call.
    total_icon_count = face.iconCount;
    ParseStickers();
}

void MonoBattleCard::InsertTextDiv(const std::string& text) {
    textDividerPrefab->Instantiate<engine::Label>(iconRows)->SetText(text);
}

engine::Node* MonoBattleCard::AddRow(const FaceLine& line) {
    engine::Node* row = iconRowPrefab->Instantiate(iconRows);

    const std::string words = line.Caption();
    auto* caption = row->GetInChildren<engine::Label>();
    caption->SetText(words);
    caption->Self().SetActive(!words.empty());
    return row;
}

void MonoBattleCard::AddPieces(engine::Node& row, const FaceLine& line, float iconSize) {
    auto* pieces = row.GetInChildren<engine::RowLayout>();
    pieces->SetSpacing(Spacing(line));
    for (const FacePiece& piece : line.pieces) {
        AddPiece(pieces->Self(), piece, iconSize);
    }
}

void MonoBattleCard::AddPiece(engine::Node& row, const FacePiece& piece, float iconSize) {
    // The order of the tests matters: a piece with a trait becomes a badge whatever else it holds,
    // and only what is neither trait nor icon is written as text.
    if (piece.trait != Trait::None) {
        auto* badge = traitPrefab->Instantiate<MonoBattleTrait>(&row);
        badge->SetTrait(BattleTrait(piece.trait), true, BattleTrait::ShowDir::Top);
        ShareInput(badge->Self());
    } else if (piece.IsIcon()) {
        auto* image = iconPrefab->Instantiate<engine::Image>(&row);
        // A spacer gets no sprite but the same size as an icon, so it keeps its place in the row.
        const bool isSpacer = piece.icon == BattleIconType::None;
        ShowSprite(*image,
                   isSpacer ? nullptr : AtlasCache::getAtlasSprite(atlas, engine::EnumName(piece.icon)));

        auto* element = image->Self().Get<engine::LayoutElement>();
        element->SetMinimum({iconSize, 0.0f});
        element->SetPreferred(engine::Vec2(iconSize));
    } else {
        auto* label = textPrefab->Instantiate<engine::Label>(&row);
        engine::TextFormat format = label->Format();
        // Tested before the piece's own height, which therefore has no effect on a sign. A longer
        // text with no height keeps the size from its template.
        if (IsSign(piece)) {
            format.fontSize = format.maxSize = SignSize;
            label->Self().Get<engine::LayoutElement>()->SetMinimum({SignWidth * 0.75f, 0.0f});
        } else if (piece.height != 0.0f) {
            format.fontSize = format.maxSize = piece.height;
        }

        label->SetFormat(format);
        label->Self().Get<LocaleFontSwitcher>()->ReInit();
        label->SetText(WithHearts(piece.text));
    }
}

void MonoBattleCard::ParseStickers() {
    if (!card || !card->Data) {
        return;
    }

    // Uses the icon count from the last build of the rows, so a call on its own, without a
    // rebuild, plans with that.
    const auto plan =
        StickerPlan::Of(*card->CloneActionsForExecution(), card->Holder(), total_icon_count > 0);
    PlaceStickers(*stickers, plan.main);
    PlaceStickers(*resultStickers, plan.result);
    PlaceStickers(*actionlessStickers, plan.actionless);
}

void MonoBattleCard::PlaceStickers(engine::Node& slots, const std::vector<BattleIconType>& kinds) {
    const std::vector<engine::Vec2>& locations = card->Data->overrideStickerLocations;
    slots.SetActive(!kinds.empty());

    // Slots are fixed children of the node, so kinds beyond their number aren't shown. With three
    // slots, two kinds and one location, the first slot is moved, the second stays where it is and
    // the third is hidden.
    for (int i = 0; i < slots.ChildCount(); ++i) {
        engine::Node& slot = *slots.Child(i);
        slot.SetActive(i < std::ssize(kinds));
        if (!slot.IsActiveSelf()) {
            continue;
        }

        const std::string_view name = StickerSpriteName(kinds[i]);
        ShowSprite(*slot.Get<engine::Image>(),
                   name.empty() ? nullptr : AtlasCache::getAtlasSprite(atlas, name));
        if (i < std::ssize(locations)) {
            slot.SetLocalPosition(locations[i]);
        }
    }
}

void MonoBattleCard::ForceUpdateIconLayout() {
    // An active card puts the rebuild off through a zero delay, an inactive one does it at once.
    if (Self().IsActive()) {
        After(0.0f, [this] { engine::RebuildLayout(*iconRows); });
    } else {
        engine::RebuildLayout(*iconRows);
    }
}

} // namespace ostrel
