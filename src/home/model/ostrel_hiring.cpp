/*
 * Moves heroes between the living, the graveyard and the hiring cooldowns. A death puts the hero's
 * data in the graveyard and starts or lengthens the cooldown of that class; LastRun ticks the
 * cooldowns down, and HireWendrakes passes over a class for as long as its entry remains.
 */
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/records/class_data.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"

namespace ostrel {

namespace {

constexpr std::size_t FullGraveyardSize = 20;

} // namespace

std::shared_ptr<Hero> Ostrel::HireWendrakes(bool nohire, std::string_view forceHireClass) {
    // AddRoom appends to the layout, so walking it backwards meets the newest room first.
    for (auto tile = layout.rbegin(); tile != layout.rend() && !nohire; ++tile) {
        const std::shared_ptr<const ClassData>& roomClass = tile->ostrelRoom->roomClass;
        const auto livesThere = [&](const auto& hero) {
            return &hero->classData()->BaseClass() == roomClass.get();
        };
        if (!roomClass || std::ranges::any_of(wendrakes, livesThere)) {
            continue;
        }

        const bool forced = roomClass->BaseClass().className.text == forceHireClass;
        // Being forced lifts only the cooldown. The order of rooms still holds, so a newer vacant
        // room whose class is not waiting is filled first.
        if (!forced &&
            std::ranges::count(hireCooldowns, roomClass->AssetName(), &HireCooldown::classname) > 0) {
            continue;
        }

        auto data = std::make_shared<HeroData>();
        data->SetClass(roomClass);
        data->Randomise();
        dirt();
        return wendrakes.emplace_back(std::make_shared<Hero>(std::move(data)));
    }
    return nullptr;
}

void Ostrel::RemoveWendrake(const Hero& hero) {
    dirt();

    // Copied, since `hero` may be the very one that is about to go.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<HeroData> data = hero.heroData();
    const auto living = std::ranges::find(wendrakes.rbegin(), wendrakes.rend(), data, &Hero::heroData);
    if (living == wendrakes.rend()) {
        return;
    }

    // A reverse iterator's base() is one element further on, hence the step. With A, B, C and B
    // found, base() alone would point at C and erase the wrong hero.
    wendrakes.erase(std::next(living).base());
    deadWendrakes.push_back(data);

    const std::shared_ptr<const ClassData> heroClass = data->classData();
    const auto waiting = std::ranges::find(hireCooldowns, heroClass->AssetName(), &HireCooldown::classname);
    if (waiting != hireCooldowns.end()) {
        // Deaths add up: a second one while the class still waits makes a cooldown of 1 into 2.
        ++waiting->cooldown;
    } else {
        hireCooldowns.push_back({heroClass->AssetName(), 1});
        if (mode != Mode::Ironman) {
            newHireNeededClass = heroClass->className;
        }
    }

    if (const LocaleManager* texts = LocaleManager::Instance()) {
        data->obitId = texts->GetRandomObitId(*data);
    }
    ++unseenGraves;

    if (deadWendrakes.size() >= FullGraveyardSize) {
        AwardAchievement(AchievementID::FullGraveyard);
    }
}

void Ostrel::TickHireCooldowns() {
    if (mode == Mode::Ironman) {
        return;
    }

    // Erasing comes before counting down, so an entry of 2 becomes 1 and still blocks hiring until
    // the next tick. The other way round it would be gone after one.
    std::erase_if(hireCooldowns, [](const HireCooldown& waiting) { return waiting.cooldown <= 1; });
    for (HireCooldown& waiting : hireCooldowns) {
        --waiting.cooldown;
    }
}

int Ostrel::DeadClassCount(std::string_view englishClassName) const {
    return static_cast<int>(std::ranges::count_if(deadWendrakes, [&](const auto& hero) {
        return hero->classData()->className.text == englishClassName;
    }));
}

void Ostrel::LastRun(std::string heroId, TierGroup blessing) {
    lastWendrake = std::move(heroId);
    lastBlessing = blessing;
    TickHireCooldowns();
    dirt();
}

} // namespace ostrel
