/*
 * Builds the lists of traits an author can choose for heroes and monsters, and takes a trait's
 * badge off the screen. Both lists come from PopupList and differ only in what they exclude.
 */
#include "battle/battle_trait.h"

#include "battle/views/battle_view_parts.h"
#include "engine/core/enum_names.h"

#include <fmt/core.h>

#include <span>

namespace ostrel {

namespace {

constexpr std::array heroExclude{Trait::Conceal};
constexpr std::array<Trait, 0> monsterExclude{};

std::vector<std::string> PopupList(std::span<const Trait> excluded) {
    std::vector<std::string> entries;
    for (const Trait trait : engine::EnumValues<Trait>()) {
        // Scars and blessings are left out for both sides, whatever `excluded` holds.
        const bool earned =
            BattleTrait::TraitIsScar(trait) || std::ranges::count(BattleTrait::BlessingList, trait) > 0;
        if (!earned && std::ranges::count(excluded, trait) == 0) {
            const std::string_view name = engine::EnumName(trait);
            entries.push_back(fmt::format("{}/{}", name.front(), name));
        }
    }

    std::ranges::sort(entries);
    return entries;
}

} // namespace

const std::vector<std::string>& BattleTrait::HeroTraitsPopupList() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> list = PopupList(heroExclude);
    return list;
}

const std::vector<std::string>& BattleTrait::MonsterTraitsPopupList() {
    static const std::vector<std::string> list = PopupList(monsterExclude);
    return list;
}

void BattleTrait::Destroy() {
    if (viewTrait) {
        viewTrait->Destroy();
    }
    // Cleared so that a second call does nothing.
    viewTrait = nullptr;
}

} // namespace ostrel
