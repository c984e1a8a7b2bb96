/*
 * Reads treasures and equipment, checks their bands, and builds the names and texts that views
 * show for them. Check runs after the fields are read, so it also judges defaults that the author
 * left alone. The tooltip draws on the locale for its words, while sprite names come from the raw
 * name text and do not change with the language.
 */
#include "content/records/treasure_data.h"

#include "content/authoring.h"
#include "content/locale/locale_manager.h"
#include "content/records/sprite_names.h"
#include "engine/core/strings.h"
#include "run/scripts/data_executable.h"

namespace ostrel {

namespace {

const engine::Registration<TreasureData> registration;

constexpr int HighestBand = 3;
// Added to the shown level of a loot chest, never to hope itself.
constexpr int LootChestLevelBonus = 2;

void Check(const TreasureData& data) {
    const auto isBand = [](int value) { return value >= 1 && value <= HighestBand; };

    Require(!data.treasureName.text.empty(), "a treasure needs a name");
    // An empty override passes, as the sprite is used then. Otherwise a slash has to be there to
    // part folder from template.
    Require(data.prefabOverride.empty() || data.prefabOverride.find('/') != std::string::npos,
            "prefabOverride must be \"Folder/Template\"");
    // Hope starts at 1, so equipment that leaves it out passes. Things that are not worn may have
    // any hope.
    Require(!IsWearable(data.slot) || isBand(data.hope), "equipment has a hope from 1 to {}", HighestBand);
    // Glory starts at 0, which is no band, so a treasure that joins the random pool has to state
    // its glory.
    Require(!data.randomPool || isBand(data.glory), "a treasure of the random pool has a glory from 1 to {}",
            HighestBand);
}

} // namespace

void TreasureData::Describe(engine::Schema<TreasureData>& schema) {
    schema.Base<HelmetHairOffsetDataHolder>();
    schema.Field("spriteOverride", &TreasureData::spriteOverride);
    schema.Field("prefabOverride", &TreasureData::prefabOverride);
    schema.Required("treasureName", &TreasureData::treasureName);
    schema.Field("treasureDescription", &TreasureData::treasureDescription);
    schema.Field("slot", &TreasureData::slot);
    schema.Field("rarity", &TreasureData::rarity);
    schema.Field("hope", &TreasureData::hope);
    schema.Field("glory", &TreasureData::glory);
    schema.Field("Health", &TreasureData::Health);
    schema.Field("randomPool", &TreasureData::randomPool);
    schema.Field("hideAllHair", &TreasureData::hideAllHair);
    schema.Field("hideClassClothes", &TreasureData::hideClassClothes);
    schema.Field("isLootChest", &TreasureData::isLootChest);
    schema.Field("sound", &TreasureData::sound);
    schema.Field("sparkleOffset", &TreasureData::sparkleOffset);
    schema.Field("charSheetOffset", &TreasureData::charSheetOffset);
    schema.Field("charSheetRotation", &TreasureData::charSheetRotation);
    schema.Field("charSheetScale", &TreasureData::charSheetScale);
    schema.Field("executable", &TreasureData::executable);
    schema.AfterRead(&Check);
}

std::shared_ptr<const TreasureData> TreasureData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<TreasureData>("Data/Treasures", loader, path);
}

std::string TreasureData::GetSpriteName() const {
    // The raw text field is the English name, and a sprite override replaces it entirely.
    return SpriteBaseName(treasureName.text, spriteOverride);
}

std::optional<std::string> TreasureData::GetSpriteNameColour() const {
    return ColourSpriteName(GetSpriteName());
}

std::optional<std::string> TreasureData::GetSpriteNameWhite() const {
    return WhiteSpriteName(GetSpriteName());
}

// A chest of hope 1 is labelled "3", while GetLevel still returns 1. Use GetLevel for rules and
// this for display.
std::string TreasureData::GetLevelLabel() const {
    return std::to_string(isLootChest ? hope + LootChestLevelBonus : hope);
}

std::string TreasureData::EquipmentTooltipText() const {
    std::vector<std::string> lines;
    for (const SkillSet& set : skills) {
        lines.push_back(set.ToString());
    }

    // Zero hearts get no line.
    if (Health != 0) {
        // The plus flag writes the sign of gains as well, and the doubled braces come out as
        // single ones: 2 gives "+2 {hp}" and -1 gives "-1 {hp}".
        lines.push_back(fmt::format("{:+} {{hp}}", Health));
    }

    const LocaleManager* locale = LocaleManager::Instance();
    for (const Trait trait : traits) {
        // A trait is left out if there is no locale or no text for it, so the tooltip may list
        // fewer traits than the item has.
        if (const TraitLocale* texts = locale != nullptr ? locale->GetTraitLocale(trait) : nullptr) {
            lines.push_back(texts->name.Text());
        }
    }
    return engine::Join(lines, "<BR>");
}

void TreasureRate::Describe(engine::Schema<TreasureRate>& schema) {
    schema.Field("rate", &TreasureRate::rate);
    schema.Required("treasure", &TreasureRate::treasure);
    // An entry may be just the treasure, which leaves the rate at 1.
    schema.Shorthand("treasure");
}

} // namespace ostrel
