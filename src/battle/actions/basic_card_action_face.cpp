/*
 * Turns the fields of a basic action into what the player sees of it: a token icon, a sentence,
 * the rows on the card's face and a generated name. Everything here is const and works from the
 * action's current fields, so there is no order of calls to keep. PaseCardDisplay starts from the
 * row that MainRow builds, then appends rows for keywords, multipliers and the versus condition.
 * The sentence from OwnDescription is used only when no text was authored, as Description looks
 * for an override first.
 */
#include "battle/actions/basic_card_action.h"

#include "battle/actions/action_text.h"
#include "engine/core/utf8.h"

namespace ostrel {

namespace {

using Icon = BattleIconType;

constexpr float PerTextHeight = 24.0f;

/// Such as "/ card held", after the icons.
ParsedCardDisplay PerRow(std::string_view id) {
    return {.pre_str = "/", .post_str = UIText(id), .postHeight = PerTextHeight, .noBreak = true};
}

// Special, Any and None all end in `otherwise`, so a caller with an icon for one of them has to
// pick it out itself.
Icon ByDamageType(DamageType type, Icon physical, Icon magical, Icon otherwise) {
    if (type == DamageType::Physical) {
        return physical;
    }
    return type == DamageType::Magical ? magical : otherwise;
}

} // namespace

BattleIconType BasicCardAction::IconType() const {
    switch (type) {
    case BasicActionType::Attack:
        // A Special attack gets DmgSpecial, while one of type Any or None gets no icon. Blocks are
        // the other way round: Any has an icon and Special has none.
        return ByDamageType(damageType, Icon::DmgPhysical, Icon::DmgMagical,
                            damageType == DamageType::Special ? Icon::DmgSpecial : Icon::None);
    case BasicActionType::Block:
        return ByDamageType(damageType, Icon::BlockPhysical, Icon::BlockMagical,
                            damageType == DamageType::Any ? Icon::BlockAny : Icon::None);
    case BasicActionType::Heal:
        return Icon::Heart;
    case BasicActionType::TakeDamage:
        return Icon::LoseHeart;
    case BasicActionType::Recycle:
        return Icon::Recycle;
    case BasicActionType::Draw:
        return Icon::Card;
    default:
        return Icon::None;
    }
}

// A block with damage 0 stops everything, so its token needs a word; the empty string means there
// is no text to show.
std::string BasicCardAction::IconText() const {
    return IsBlock() && damage == 0 ? UIText("act_basic_all") : std::string();
}

std::string BasicCardAction::OwnDescription() const {
    switch (type) {
    case BasicActionType::Attack:
        return AttackDescription();
    case BasicActionType::Block:
        return FilledText(damage > 0 ? "act_basic_block_str" : "act_basic_block_all_str",
                          {{"{DAMAGE}", damage}, {"{DAMAGE_TYPE}", DamageTypeName(damageType)}});
    case BasicActionType::Heal:
        // The amount is known only once the attack or block is settled, so the sentence names its
        // source and leaves `damage` out.
        if (ScalesWithDamage()) {
            return UIText(quantityCondition == QuantityCondition::damageDealt ? "act_basic_heal_dealt_str"
                                                                              : "act_basic_heal_blocked_str");
        }
        return FilledText("act_basic_heal_str", {{"{DAMAGE}", damage}});
    case BasicActionType::TakeDamage:
        return fmt::format("<nobr>-{} {{hp}}</nobr>", damage);
    case BasicActionType::Recycle:
        return FilledText("act_basic_recycle_str", {{"{QUANTITY}", quantity}});
    case BasicActionType::Draw:
        return FilledText("act_basic_draw_str", {{"{QUANTITY}", quantity}});
    default:
        return {};
    }
}

std::string BasicCardAction::AttackDescription() const {
    const auto textIf = [](bool applies, std::string_view id) {
        return applies ? UIText(id) : std::string();
    };

    // A versus keyword wins over a multiplier: an attack with both takes the versus text.
    std::string_view id = "act_basic_dmg_str";
    if (versusKeyword != VersusKeyword::None) {
        id = "act_basic_dmg_str_vs_key";
    } else if (dmgMultiplier != DamageMultiplier::None) {
        id = "act_basic_dmg_multi_str";
    }

    // dmgMultiplier holds a single value, so at most one of the two strings is filled and adding
    // them merely picks it.
    const std::string multiplier =
        textIf(dmgMultiplier == DamageMultiplier::CardsInHand, "card_per_cardsinhand") +
        textIf(dmgMultiplier == DamageMultiplier::EquippedItems, "card_per_equippeditem");
    return FilledText(
        id, {{"{DAMAGE}", EvolvedDamage()},
             {"{DAMAGE_TYPE}", DamageTypeName(damageType)},
             {"{UNBLOCKABLE}", textIf(Unblockable(), "card_unblockable")},
             {"{QUICK}", textIf(Quick(), "card_quick")},
             {"{VERSUS_KEYWORD}", textIf(versusKeyword == VersusKeyword::Unblockable, "card_unblockable")},
             {"{MULTIPLIER}", multiplier}});
}

// `c` is the row's count, and PaseCardDisplay drops a main row whose count is not above 0. Amounts
// that have no fixed number therefore pass 1 to stay on the face.
ParsedCardDisplay BasicCardAction::MainRow() const {
    switch (type) {
    case BasicActionType::Attack:
        return {.icon = ByDamageType(damageType, Icon::DmgPhysical, Icon::DmgMagical, Icon::None),
                .c = damage,
                .pre_str = versusKeyword != VersusKeyword::None ? "+" : ""};
    case BasicActionType::Block:
        if (damage == 0) {
            return {.icon = IconType(), .c = 1, .post_str = UIText("card_all")};
        }
        return {.icon = IconType(), .c = damage};
    case BasicActionType::Heal:
        // With a condition the count is 1 whatever `damage` says: a damageDealt heal with damage 0
        // keeps its heart, while an unconditional heal of 0 loses its row.
        return {.icon = Icon::Heart, .c = quantityCondition != QuantityCondition::None ? 1 : damage};
    case BasicActionType::TakeDamage:
        return {.icon = Icon::Heart, .c = 1, .pre_str = "-"};
    case BasicActionType::Recycle:
        return {.icon = Icon::Recycle,
                .c = quantityCondition == QuantityCondition::cardsInHand ? 1 : quantity};
    case BasicActionType::Draw:
        return {.icon = Icon::Card, .c = quantity};
    default:
        return {};
    }
}

CardRows BasicCardAction::PaseCardDisplay(int actCount, std::optional<int> resultCount) const {
    CardRows rows;
    if (ParsedCardDisplay main = MainRow(); main.c > 0) {
        rows.push_back(std::move(main));
    }

    // An attack that has the card to itself can afford a row for its keywords.
    bool sameLine = actCount != 1 || resultCount != 0;
    // The first keyword row takes the value of sameLine and the exchange sets it to true for the
    // next. With one set and no results, an unblockable quick attack puts Unblockable on a new
    // line and Quick beside it; a merely quick one gives Quick the new line. A missing resultCount
    // differs from 0, so it keeps everything on one line.
    if (IsAttack() && Unblockable()) {
        rows.push_back({.icon = Icon::Unblockable, .c = 1, .noBreak = std::exchange(sameLine, true)});
    }
    if (IsAttack() && Quick()) {
        rows.push_back({.icon = Icon::Quick, .c = 1, .noBreak = sameLine});
    }

    if (IsAttack() || IsBlock()) {
        if (dmgMultiplier == DamageMultiplier::CardsInHand) {
            rows.push_back(PerRow("cards_cards_remaining"));
        } else if (dmgMultiplier == DamageMultiplier::DamageTaken) {
            rows.push_back(PerRow("card_damage_taken"));
        } else if (dmgMultiplier == DamageMultiplier::EquippedItems) {
            rows.push_back(PerRow("cards_equippeditems"));
        }
    }

    // Completes the single icon from MainRow, which stands for one recycled card per card in hand.
    if (type == BasicActionType::Recycle && quantityCondition == QuantityCondition::cardsInHand) {
        rows.push_back(PerRow("card_cardsinhand"));
    }
    // Closes the bonus that MainRow opened with "+", so the amount reads as extra damage against
    // that keyword.
    if (IsAttack() && versusKeyword == VersusKeyword::Unblockable) {
        rows.push_back({.icon = Icon::Unblockable, .c = 1, .pre_str = UIText("card_vs"), .noBreak = true});
    }
    return rows;
}

// A physical attack of 3 that is unblockable and quick becomes "atk_3_physical_unblock_quick". The
// suffixes come after the lower-casing, so a versus keyword keeps the case of its enum name.
std::string BasicCardAction::AutoName() const {
    std::string name = fmt::format("{}_", IsAttack() ? "atk" : engine::EnumName(type));
    if (type != BasicActionType::None) {
        name += std::to_string(CountsCards() ? quantity : damage);
    }
    if (IsAttack() || IsBlock()) {
        name += fmt::format("_{}", engine::EnumName(damageType));
    }
    name = engine::utf8::ToLower(name);

    if (IsAttack()) {
        name += Unblockable() ? "_unblock" : "";
        name += Quick() ? "_quick" : "";
        name +=
            versusKeyword != VersusKeyword::None ? fmt::format("_{}", engine::EnumName(versusKeyword)) : "";
    }
    return name;
}

} // namespace ostrel
