/*
 * Reads adventures and regions from their authored data and checks that an adventure's quests and
 * ids are usable. Reading alone does not connect them: Parse later points each quest at its
 * adventure and the adventure at its region.
 */
#include "content/quests/region_data.h"

#include "content/authoring.h"
#include "content/quests/quest_data.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace ostrel {

namespace {

const engine::Registration<AdvantureData, RegionData> registration;

void CheckIds(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        for (const std::string& id : engine::Split(entry, '|')) {
            // A piece that is no number yields an empty optional, which is never greater than 0,
            // so it fails just as 0 does. "4|x" is refused at its second piece. Blank entries
            // pass, in line with QuestManager::CanUnlock, which skips them.
            Require(entry.empty() || engine::ParseInt(id) > 0,
                    "\"{}\" is not an adventure id, or several joined by |", entry);
        }
    }
}

void Check(const AdvantureData& adventure) {
    const std::string_view letters = AdvantureData::QuestLetters;
    // Must come before the loop, which takes one letter per quest and would run past the end of
    // the letters.
    Require(!adventure.quests.empty() && adventure.quests.size() <= letters.size(),
            "an adventure has from one to {} quests", letters.size());

    for (std::size_t index = 0; index < adventure.quests.size(); ++index) {
        // The order counts as well as the name. The quests of an adventure asset "12" must be
        // "12-A", "12-B" and "12-C", in that sequence.
        const std::string expected = fmt::format("{}-{}", adventure.AssetName(), letters[index]);
        Require(adventure.quests[index]->AssetName() == expected,
                "the quest must be named {}, or its win is never recorded", expected);
    }

    CheckIds(adventure.questPrereqs);
    CheckIds(adventure.questUnlocks);
}

} // namespace

void AdvantureData::Describe(engine::Schema<AdvantureData>& schema) {
    schema.Required("adventureName", &AdvantureData::adventureName);
    schema.Field("trophyName", &AdvantureData::trophyName);
    schema.Field("trophySprite", &AdvantureData::trophySprite);
    schema.Field("icon", &AdvantureData::icon);
    schema.Field("journalPage", &AdvantureData::journalPage);
    schema.Field("journalPageOnCompletion", &AdvantureData::journalPageOnCompletion);
    schema.Required("quests", &AdvantureData::quests);
    schema.Field("questPrereqs", &AdvantureData::questPrereqs);
    schema.Field("questUnlocks", &AdvantureData::questUnlocks);
    schema.AfterRead(&Check);
}

std::shared_ptr<const AdvantureData> AdvantureData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<AdvantureData>("Data/Quests", loader, path);
}

int AdvantureData::Id() const {
    // Without a dash the whole name is parsed, so "12" and "12-Cave" both give 12.
    return engine::ParseInt(AssetName().substr(0, AssetName().find('-'))).value_or(0);
}

std::shared_ptr<const QuestData> AdvantureData::LastQuest() const {
    return quests.empty() ? nullptr : quests.back();
}

// Can write through const objects because the links and the tier are mutable. A second call
// overwrites them, so a quest listed by two adventures belongs to the one parsed last.
int AdvantureData::Parse(const RegionData& owner) const {
    for (const auto& quest : quests) {
        quest->adventure = this;
        quest->tier = owner.tier;
    }

    region = &owner;
    return Id();
}

void RegionData::Describe(engine::Schema<RegionData>& schema) {
    schema.Required("region", &RegionData::region);
    schema.Required("regionName", &RegionData::regionName);
    schema.Field("tier", &RegionData::tier);
    schema.Field("adventures", &RegionData::adventures);
}

} // namespace ostrel
