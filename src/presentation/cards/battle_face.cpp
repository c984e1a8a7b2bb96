/*
 * Turns a card's actions into the lines of its face, the captions of those lines, the stickers
 * laid over it and the line that names its skill. The face is written in one pass over the action
 * sets, each display adding pieces to the line being filled, and a caption is later read back from
 * the finished pieces. Stickers are planned separately from the same sets, and need to know
 * whether the face came out with icons.
 */
#include "presentation/cards/battle_face.h"

#include "battle/actions/basic_card_action.h"
#include "battle/actions/card_changing_actions.h"
#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "battle/card_data.h"
#include "content/locale/texts.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "engine/core/strings.h"

#include <ranges>

namespace ostrel {

namespace {

using Quantity = CardAction::QuantityCondition;

/// A line of words alone, rather than of icons or a sign such as "+". The icons of an action that has one
/// belong to its sentence, before or after those words as the language has it, and need no caption.
bool IsWords(const ParsedCardDisplay& display) {
    // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and pass by the
    // second test. The cast is needed because isalpha is undefined for negative values other than
    // EOF.
    const auto hasLetters = [](std::string_view text) {
        return std::ranges::any_of(
            text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c < 0; });
    };
    return display.c == 0 && (hasLetters(display.pre_str) || hasLetters(display.post_str));
}

// Good for one face: `Write` moves the result out, and the card is held by reference, so it must
// outlive the writer.
class FaceWriter {
public:
    explicit FaceWriter(const BattleCard& card) : card(card) {}

    BattleFace Write() {
        for (const CardActionSet& set : card.Data->actions) {
            // Only the first result action is drawn, and it is left out as well when its main
            // action returned false, so that no "if successful" part stands without what it
            // depends on.
            if (set.action && AddAction(set, *set.action, false) && !set.resultActions.empty() &&
                set.resultActions.front()) {
                AddAction(set, *set.resultActions.front(), true);
            }
        }

        // Dividers count as lines here, so the card's own description steps in only when no action
        // left anything at all.
        if (face.lines.empty()) {
            AddWords(card.Data->Description());
        }
        return std::move(face);
    }

private:
    /// False for growth on a card that cannot grow.
    bool AddAction(const CardActionSet& set, const CardAction& action, bool isResult) {
        const auto* evolve = dynamic_cast<const EvolveAction*>(&action);
        const bool growsItself = evolve != nullptr && evolve->target == CardAction::ActionTarget::Self;

        if (isResult) {
            AddDivider("card_if_successful");
        } else if (evolve != nullptr && card.CanEvolve()) {
            // An empty line goes in first, so that the divider does not open the face when growth
            // is the card's first entry.
            if (face.lines.empty()) {
                face.lines.push_back({.pieces = {FacePiece{}}});
            }
            AddDivider("card_after_played");
        }

        // Growth of the card itself leaves no words here, while growth aimed elsewhere is still
        // spelt out. Returning before `EndAction` keeps the action from using up a place in its
        // row.
        if (evolve != nullptr && !card.CanEvolve()) {
            if (!growsItself) {
                AddWords(action.Description());
            }
            return false;
        }

        if (action.quantityCondition == Quantity::damageDealt) {
            AddDivider("card_per_damage");
        } else if (action.quantityCondition == Quantity::damageBlocked) {
            AddDivider("card_per_block");
        }

        const auto setCount = static_cast<int>(card.Data->actions.size());
        const auto resultCount = static_cast<int>(set.resultActions.size());
        const CardRows displays = action.PaseCardDisplay(setCount, resultCount);
        // Marks the row as a sentence, for which `Caption` returns nothing. The test for empty
        // displays has to come first, since front() on an empty list is undefined.
        const bool inWords =
            !displays.empty() && (displays.front().c == 0 || std::ranges::any_of(displays, &IsWords));
        const std::optional<ParsedCardDisplay> growth =
            growsItself ? card.getNextEvolution() : std::optional<ParsedCardDisplay>();
        for (const ParsedCardDisplay& display : displays) {
            // The first action of a row opens a line for each of its displays unless one asks for
            // no break. Later actions of that row find `actionsInRow` above 0 and go on in the
            // same line, which keeps the `continued` it was opened with.
            if (!row || (!display.noBreak && actionsInRow == 0)) {
                OpenRow();
                Row().continued = inWords;
            }

            // What the card grows by stands within the last line, where its sentence says.
            AddDisplay(display, growth && &display == &displays.back() ? &*growth : nullptr);
        }

        // A basic action without displays is passed over in silence; any other is described in
        // words.
        if (displays.empty() && action.AsBasic() == nullptr) {
            AddWords(action.Description());
        }
        if (growth && displays.empty()) {
            AddIcons(*growth);
        }

        EndAction();
        return true;
    }

    void AddDivider(std::string_view id) { face.lines.push_back({.divider = UIText(id)}); }

    /// What has no symbols is spelt out, or the face would hide it.
    void AddWords(const std::string& words) {
        if (!words.empty()) {
            face.lines.push_back({.pieces = {{.text = words}}});
        }
    }

    // The row is kept as an index, not a pointer, because dividers and words are appended to the
    // same vector and may move its lines.
    void OpenRow() {
        row = face.lines.size();
        face.lines.emplace_back();
    }

    FaceLine& Row() {
        if (!row) {
            OpenRow();
        }
        return face.lines[*row];
    }

    /// The growth's icons do not count among the face's.
    void AddDisplay(const ParsedCardDisplay& display, const ParsedCardDisplay* growth) {
        if (!display.pre_str.empty()) {
            Row().pieces.push_back({.text = display.pre_str, .height = display.preHeight});
        }
        if (display.trait != Trait::None) {
            Row().pieces.push_back({.trait = display.trait, .height = display.preHeight});
        }

        if (display.c > 0) {
            AddIcons(display);
            face.iconCount += display.c;
            if (display.rowSpacing != 0.0f) {
                Row().spacing = display.rowSpacing;
            }
        }
        if (growth != nullptr) {
            AddIcons(*growth);
        }

        if (!display.post_str.empty()) {
            Row().pieces.push_back({.text = display.post_str, .height = display.postHeight});
        }
    }

    void AddIcons(const ParsedCardDisplay& display) {
        // An attack that is neither physical nor magical names no icon.
        const auto icon = display.icon == BattleIconType::None ? BattleIconType::DmgSpecial : display.icon;
        for (int i = 0; i < display.c; ++i) {
            Row().pieces.push_back({.icon = icon});
        }
    }

    // Result actions are counted too, since they pass through `AddAction` as well. With rows of
    // {2, 1} the first two actions share a line and the third has its own; once the list is used
    // up, or without one, every action completes a row. Entries must be 1 or more, because the
    // count is already 1 at the first comparison.
    void EndAction() {
        ++actionsInRow;

        const auto& perRow = card.Data->actionsPerRow;
        if (!perRow || face.completedRows >= std::ssize(*perRow) ||
            (*perRow)[face.completedRows] == actionsInRow) {
            ++face.completedRows;
            actionsInRow = 0;
        }
    }

    const BattleCard& card;
    BattleFace face;

    /// The line that is being filled.
    std::optional<std::size_t> row;
    int actionsInRow = 0;
};

using Stickers = std::vector<BattleIconType>;

// Quick wins over unblockable, and either replaces the action's own icon. The number follows the
// damage but is at least 1, so a bonus that only makes the action quick still shows one sticker,
// and one with 3 damage shows three.
void AddStickers(Stickers& to, const BasicCardAction& action, const ActionBonusStats& bonus) {
    BattleIconType icon = action.IconType();
    if (bonus.quick) {
        icon = BattleIconType::Quick;
    } else if (bonus.unblockable) {
        icon = BattleIconType::Unblockable;
    }
    to.insert(to.end(), std::max(1, bonus.damage), icon);
}

// With a holder the action parses its bonuses anew first, which is why it is not const; without
// one, those it already has are taken.
std::vector<ActionBonusStats> FreshBonuses(BasicCardAction& action, BattleEntity* holder) {
    if (holder != nullptr) {
        action.ParseBonuses(holder, {.stickerOnly = true});
    }
    return action.AllBonuses();
}

// Bonuses from a blessing show only while the holder is in a battle, that is, when its `BM()` is
// not null.
void AddBonusStickers(Stickers& to, BasicCardAction& action, BattleEntity* holder) {
    const bool inBattle = holder != nullptr && holder->BM() != nullptr;

    for (const ActionBonusStats& bonus : FreshBonuses(action, holder)) {
        if (!bonus.noSticker && (inBattle || !bonus.fromBlessing)) {
            AddStickers(to, action, bonus);
        }
    }
}

/// The sets that traits added come first, and then the card's own from last to first.
std::vector<const CardActionSet*> InStickerOrder(const CardActionSets& sets) {
    // Walking backwards and putting added sets at the front restores their own order: card sets A,
    // B followed by added T1, T2 come out as T1, T2, B, A. `StickerPlan::Of` relies on the added
    // ones being first. The pointers lead into `sets`, which must outlive the result.
    std::vector<const CardActionSet*> ordered;
    for (const CardActionSet& set : std::views::reverse(sets)) {
        ordered.insert(set.action && set.action->isBonus ? ordered.begin() : ordered.end(), &set);
    }
    return ordered;
}

} // namespace

// Icons of a growth are pieces like the others and count here, unlike in the face's `iconCount`.
int FaceLine::IconCount() const {
    return static_cast<int>(std::ranges::count_if(pieces, &FacePiece::IsIcon));
}

// Names each kind of icon once, so three equal icons give one word. One piece that explains the
// row already, such as a trait or a longer text, empties the whole caption. Lengths are in bytes,
// so a single non-ASCII character is too long anywhere but at the end.
std::string FaceLine::Caption() const {
    std::vector<std::string> words;
    const FacePiece* previous = nullptr;

    for (const FacePiece& piece : pieces) {
        // A sign, or a short word at the end, does not explain the row by itself.
        const std::size_t tolerated = &piece == &pieces.back() ? 4 : 1;
        if (continued || piece.trait != Trait::None || piece.text.size() > tolerated) {
            return {};
        }

        if (piece.icon != BattleIconType::None) {
            // A heart right after a minus sign is named as a loss.
            const bool isLoss = piece.icon == BattleIconType::Heart && previous && previous->text == "-";
            const auto icon = isLoss ? BattleIconType::LoseHeart : piece.icon;
            std::string word = UIText(fmt::format("icon_{}", engine::EnumName(icon)));
            if (std::ranges::find(words, word) == words.end()) {
                words.push_back(std::move(word));
            }
        }
        previous = &piece;
    }
    return engine::Join(words, UIText("icon_separator"));
}

BattleFace BattleFace::Of(const BattleCard& card) {
    return FaceWriter(card).Write();
}

StickerPlan StickerPlan::Of(const CardActionSets& sets, BattleEntity* holder, bool faceHasIcons) {
    StickerPlan plan;
    bool actionless = !faceHasIcons;

    // Holds `actionless` by reference, so the answer changes once the loop below clears it.
    // Actions with a versus type or a quantity condition go to the result group whatever the flag
    // says.
    const auto groupOf = [&](const CardAction& action) -> Stickers& {
        if (action.versusType != DamageType::None || action.quantityCondition != Quantity::None) {
            return plan.result;
        }
        return actionless ? plan.actionless : plan.main;
    };

    for (const CardActionSet* set : InStickerOrder(sets)) {
        if (BasicCardAction* action = set->action ? set->action->AsBasic() : nullptr) {
            // An icon without a sticker sprite is skipped here, as `StickerSpriteName` returns an
            // empty name for it.
            if (action->isBonus && action->damage > 0 && !StickerSpriteName(action->IconType()).empty()) {
                Stickers& group = groupOf(*action);
                group.insert(group.end(), action->damage, action->IconType());
            }

            // The first added action stands in for the icons that the face lacks, so its bonuses show too.
            if (!action->isBonus || std::exchange(actionless, false)) {
                // The flag is cleared before the group is chosen. On a face without icons, a first
                // added action with 2 damage and no condition puts two stickers in `actionless`,
                // while its bonuses go to `main`.
                AddBonusStickers(groupOf(*action), *action, holder);
            }
        }

        // Bonuses of result actions belong to the result group, whatever kind of set they hang
        // from.
        for (const CardActionPtr& result : set->resultActions) {
            if (BasicCardAction* action = result ? result->AsBasic() : nullptr) {
                for (const ActionBonusStats& bonus : FreshBonuses(*action, holder)) {
                    AddStickers(plan.result, *action, bonus);
                }
            }
        }
    }
    return plan;
}

// Empty for a kind that is not in the table. The names are literals, so the view stays valid.
std::string_view StickerSpriteName(BattleIconType icon) {
    using enum BattleIconType;

    static constexpr std::pair<BattleIconType, std::string_view> Names[] = {
        {BlockAny, "Sticker-all-block-1"},
        {BlockPhysical, "Sticker-physical-block-1"},
        {BlockMagical, "Sticker-magic-block-1"},
        {DmgPhysical, "Sticker-physical-att-1"},
        {DmgMagical, "Sticker-magic-att-1"},
        {Quick, "Sticker-quick-1"},
        {Unblockable, "Sticker-unblockable-1"},
        {Heart, "Sticker-health-1"},
        {NoDamage, "Sticker-no-attack-1"},
        {Favour, "Sticker-favour-1"},
        {Freeze, "Sticker-freeze-1"},
        {Coin, "Sticker-steal-gold-1"},
    };

    for (const auto& [kind, name] : Names) {
        if (kind == icon) {
            return name;
        }
    }
    return {};
}

std::string SkillLine(const BattleCard& card) {
    const SkillData* group = card.group;
    if (group == nullptr) {
        return {};
    }

    // A class group, or one that hides its number, gets a bare name: the class's if there is class
    // data, otherwise the skill's title.
    if (group->type == SkillData::Type::Class || group->hideNumber) {
        return (group->classData ? group->classData->className : group->skillTitle).Text();
    }

    const std::string line = engine::ReplaceAll(UIText("skill_level"), "{SKILL}", group->skillTitle.Text());
    // `groupIndex` counts from 0 and the level from 1, so index 2 reads as level 3.
    return engine::ReplaceAll(line, "{LEVEL}", std::to_string(card.groupIndex + 1));
}

} // namespace ostrel
