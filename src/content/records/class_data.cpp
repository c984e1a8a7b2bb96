/*
 * Reads hero classes and the list of them, joins each class to its upgrade, and finds classes by
 * name and level. The list sits in one global slot that LoadClassList or SetClassList fills, and
 * until then GetClassData returns null. Links run both ways: upgrade is authored, while parent is
 * written by Link when the lower class is read.
 */
#include "content/records/class_data.h"

#include "content/authoring.h"
#include "content/bark_text.h"
#include "content/records/skill_data.h"
#include "content/records/sprite_names.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace ostrel {

namespace {

const engine::Registration<ClassData, ClassList> registration;

constexpr std::string_view ClassListKey = "Assets/Data/Classes/ClassList.asset";

// Returns the slot itself by reference, which lets SetClassList assign through it.
std::shared_ptr<const ClassList>& LoadedList() {
    return engine::Global<std::shared_ptr<const ClassList>>();
}

void Check(const ClassData& data) {
    Require(data.health > 0, "a class needs at least one heart");
    Require(data.battleCards->type == SkillData::Type::Class && !data.battleCards->cards.empty(),
            "battleCards must be a skill of kind Class with cards in it");

    const BarkGroup* idle = data.FindBarks(BarkType::Idle);
    // A missing Idle group and one without lines are both refused.
    Require(idle != nullptr && !idle->lines.empty(), "a class needs Idle barks");
    CheckBarkTokens(data.barks, Speaker::Hero);
}

void CheckUpgradableNames(const ClassList& list) {
    for (const auto& data : list.classes) {
        // Only the first class of a chain is tested. In A to B to C, B has an upgrade too, but its
        // parent is A. This relies on Link having set the parents before the list is checked.
        const bool startsChain = data->upgrade && !data->parent;
        Require(!startsChain || engine::ParseEnum<Skill>(data->AssetName()).has_value(),
                "{} has an upgrade, which rooms can only grant to a class named after a skill",
                data->AssetName());
    }
}

} // namespace

void ClassData::Describe(engine::Schema<ClassData>& schema) {
    schema.Base<HelmetHairOffsetDataHolder>();
    schema.Required("className", &ClassData::className);
    schema.Field("tier", &ClassData::tier);
    schema.Required("health", &ClassData::health);
    schema.Required("battleCards", &ClassData::battleCards);
    schema.Field("upgrade", &ClassData::upgrade);
    schema.Field("bard", &ClassData::bard);
    schema.Field("hideAllHairWithClassHelmet", &ClassData::hideAllHairWithClassHelmet);
    schema.Field("winAchievementID", &ClassData::winAchievementID);
    schema.AfterRead(&Check);
    // Comes after Check, so that a refused class has not written itself into its upgrade or its
    // cards.
    schema.AfterRead(&ClassData::Link);
}

std::shared_ptr<const ClassData> ClassData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<ClassData>("Data/Classes", loader, path);
}

void ClassData::LoadClassList(const engine::Event<>& callback) {
    const auto request = engine::Loader::Current().Request<ClassList>(ClassListKey);
    // The callback is captured by copy because the load may finish after the caller's reference is
    // gone.
    request->completed.Add([callback](const engine::Load& load) {
        if (!load.Succeeded()) {
            engine::LogError("could not load ClassList");
            throw engine::Error("{}", load.Failure());
        }

        // The list is in place before the callback fires, so listeners can already call
        // GetClassData. After a failed load neither happens.
        SetClassList(load.Result<ClassList>());
        callback.Fire();
    });
}

// A raw pointer that does not keep the list alive. Replacing the list through SetClassList may
// leave it dangling.
const ClassList* ClassData::classList() {
    return LoadedList().get();
}

void ClassData::SetClassList(std::shared_ptr<const ClassList> list) {
    LoadedList() = std::move(list);
}

std::shared_ptr<const ClassData> ClassData::GetClassData(std::string_view className, int lvl) {
    if (!LoadedList()) {
        return nullptr;
    }

    for (const auto& data : LoadedList()->classes) {
        // Either the asset name or the text of className will do, and the first class in the list
        // that matches wins. Here lvl counts upgrades, so 0 gives the class itself.
        if (data->AssetName() == className || data->className.text == className) {
            return Upgraded(data, lvl);
        }
    }
    return nullptr;
}

// Stops early at the end of the chain: 2 steps from a class with a single upgrade give that
// upgrade. Null stays null, and a negative count changes nothing.
std::shared_ptr<const ClassData> ClassData::Upgraded(std::shared_ptr<const ClassData> from, int steps) {
    for (; steps > 0 && from && from->upgrade; --steps) {
        from = from->upgrade;
    }
    return from;
}

void ClassData::Link() const {
    if (upgrade) {
        upgrade->parent = this;
    }

    // An upgrade is read before its class, but cards that the two share are named for the class.
    if (battleCards && (!battleCards->classData || battleCards->classData.Get() == upgrade.get())) {
        // If A upgrades to B and both use the same cards, B is linked first and claims them, then
        // A finds its own upgrade there and takes over. Cards claimed by an unrelated class are
        // left alone.
        battleCards->classData = this;
    }
}

// Climbs parent links to the start of the chain. A class that nothing upgrades to, or whose parent
// is not yet linked, returns itself.
const ClassData& ClassData::BaseClass() const {
    return parent ? parent->BaseClass() : *this;
}

std::string ClassData::SpriteName() const {
    return SpriteBaseName(AssetName());
}

// Only className is lowered, so an argument with capitals in it never matches.
bool ClassData::IsNamed(std::string_view lowerCaseEnglish) const {
    return engine::utf8::ToLower(className.text) == lowerCaseEnglish;
}

void ClassList::Describe(engine::Schema<ClassList>& schema) {
    schema.Required("classes", &ClassList::classes);
    schema.AfterRead(&CheckUpgradableNames);
}

std::shared_ptr<const ClassData> ClassList::GetClass(std::string_view assetName) const {
    return FindAsset(classes, assetName);
}

int ClassList::TotalLines() const {
    int lines = 0;
    for (const auto& data : classes) {
        lines = 0;
        for (const BarkGroup& group : data->barks) {
            lines += static_cast<int>(group.lines.size());
        }
        engine::LogInfo("{} {}", data->className.text, lines);
    }
    return lines;
}

} // namespace ostrel
