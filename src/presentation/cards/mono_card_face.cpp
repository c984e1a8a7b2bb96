/*
 * Fills a card's face from whichever kind of record the card holds. refreshCard resets the shared
 * parts, builds the entries for that kind and then asks for the sprite atlas, whose callback,
 * SetSprites, paints the frames, icons and picture. setText writes the words over the entries
 * already built and then queues FitDetails, which divides the scroll between flavour and details.
 * The steps find each other's entries through detailsHolder, by tag, node name and order, so a
 * change to how entries are built must be matched where they are read.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/locale/locale_font_switcher.h"
#include "content/locale/texts.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "content/skills_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/text/markup.h"
#include "engine/ui/layout.h"
#include "home/model/ostrel.h"
#include "home/ostrel_state.h"
#include "home/screens/ostrel_state_manager.h"
#include "map/layout_tile.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/details_scale.h"
#include "presentation/cards/mono_card.h"
#include "presentation/cards/tier_stars.h"
#include "presentation/figures/ui_hero.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

// The entry prefabs must carry these tags: setText finds the skill lines by the first, and
// SetSprites finds the icon groups by the second.
constexpr std::string_view SkillTag = "CardSkill";
constexpr std::string_view SkillIconsTag = "CardSkillIcons";

/// More skills than this, each on a line of its own, would squeeze the scroll's writing below a readable
/// size.
constexpr int MostSkillLines = 5;
// Bounds on the flavour's height in FitDetails. The upper one applies only when there are details
// to share the scroll with.
constexpr float LeastFlavourRoom = 66.0f;
constexpr float MostFlavourRoom = 116.0f;

/// The sprites and the word that mark a kind of card.
struct Suit {
    std::string_view colour;
    std::string_view typeIcon;
    std::string_view backWord;
};

// An empty typeIcon hides the top group and an empty backWord hides the label on the back. The
// colour must not be empty, as it begins the names of the blank and back sprites.
Suit SuitOf(CardType type) {
    switch (type) {
    case CardType::MONSTER:
        return {"red", "type_dread", "DREAD"};
    case CardType::TREASURE:
    case CardType::MAP:
        return {"gold", "type_hope", "HOPE"};
    case CardType::TILE:
        return {"blue", "type_seek", "SEEK"};
    case CardType::BLESSING:
        return {"gold", {}, {}};
    default:
        return {"blue", {}, {}};
    }
}

// Null counts as no equipment, so callers can pass the result of a failed DataAs without testing
// it first.
bool IsEquipment(const TreasureData* treasure) {
    return treasure != nullptr && IsWearable(treasure->slot);
}

/// Stupidity is a hero's skill too, but a monster does not gain it as a bonus.
std::string SkillText(const SkillSet& set, CardType type) {
    std::string text = set.ToString();
    // Only a lone plus sign is taken out; text with several keeps them all.
    if (type == CardType::MONSTER && set.skill == Skill::Stupidity && std::ranges::count(text, '+') == 1) {
        std::erase(text, '+');
    }
    return text;
}

/// All that a piece of equipment gives, in one run of text.
std::string Gains(const TreasureData& item) {
    std::vector<std::string> gains;
    for (const SkillSet& set : item.skills) {
        gains.push_back(set.ToString());
    }
    for (const Trait trait : item.traits) {
        gains.push_back(MonoBattleTrait::NameOf(trait));
    }
    if (item.Health != 0) {
        // The sign is written for gains too, so 3 gives "+3 {hp}"; the doubled braces leave a
        // literal {hp} in the text.
        gains.push_back(fmt::format("{:+} {{hp}}", item.Health));
    }
    // Each gain sits in a no-break run of its own, and the joining text closes one run and opens
    // the next. A line can then break beside a separator but not inside a gain. With no gains, one
    // empty run is left.
    return "<nobr>" + engine::Join(gains, "</nobr>" + UIText("icon_separator") + "<nobr>") + "</nobr>";
}

std::string RoomSummary(const LayoutTile& room) {
    if (room.ostrelRoom) {
        return UIText("card_kind_home_room");
    }

    const auto shapeName = engine::EnumName(RoomData::ShapeOf(room.tile.exits));
    const std::string shape = UIText(fmt::format("card_shape_{}", shapeName));
    // The text names one feature at most, so a fountain hides a favour in the same room.
    if (room.fountain != FountainData::Name::None) {
        return UIText("card_with_fountain", {shape});
    }
    return room.favour ? UIText("card_with_rune", {shape}) : shape;
}

int StarsOf(const ClassData& shown) {
    const auto listed = ClassData::GetClassData(shown.className.text, 0);
    // The tier listed under the class's name at 0 goes before the tier of the class shown, which
    // serves only when no such entry is found. Part tiers round up, so 1.5 gives two stars.
    return shown.IsNamed("chump") ? 0 : static_cast<int>(std::ceil(listed ? listed->tier : shown.tier));
}

/// The hero in the flesh, whose equipment then shows. Previews and graves show the bare record.
std::shared_ptr<Hero> LiveHero(const HeroData& data) {
    const GameManager* game = GameManager::instance;
    if (game == nullptr) {
        return nullptr;
    }

    // Home is asked first and its answer is final: when no hero there has the same id name, the
    // result is null and the dungeon is not tried. Null tells heroPrefabLoaded to show the bare
    // record.
    if (const OstrelStateManager* home = game->ActiveOstrel()) {
        using enum OstrelState;
        constexpr std::array Bare{Expand, ExpandDetails, ExpandDetailsExamine, Graveyard, GraveyardDetails};
        if (CurrentOstrel() == nullptr || std::ranges::count(Bare, home->CurrentState()) > 0) {
            return nullptr;
        }

        for (const auto& hero : CurrentOstrel()->wendrakes) {
            if (hero->heroData()->IdName() == data.IdName()) {
                return hero;
            }
        }
        return nullptr;
    }

    const DungeonStateManager* run = game->ActiveDungeon();
    return run != nullptr ? run->GetHero() : nullptr;
}

} // namespace

void MonoCard::refreshCard() {
    if (!card || !card->Data()) {
        return;
    }

    const CardType type = card->type;
    tileGrp->SetActive(type == CardType::TILE);
    heroGrp->SetActive(type == CardType::HERO);
    blessingImage->Self().SetActive(type == CardType::BLESSING);
    blessingText->Self().SetActive(type == CardType::BLESSING);
    flavour->Self().SetActive(type != CardType::BLESSING);
    Animator().SetBool("hero", type == CardType::HERO);

    level->SetText(type == CardType::TILE ? "" : std::to_string(card->Data()->GetLevel()));
    level->Self().SetActive(type != CardType::TILE);
    tierStars->SetVertical();
    // The monster and room branches set no tier, so stars from a card shown earlier would stay lit
    // without this.
    tierStars->SetTier(0);

    HideTooltips();
    // The lists below append to what is there, so a second refresh would double the entries if the
    // old ones were not cleared. Tooltips are hidden and counted from 0 again instead, which lets
    // ListMonster reuse their nodes.
    tooltipCount = 0;
    detailsHolder->DestroyChildren();

    if (const auto monster = card->DataAs<MonsterData>()) {
        ListMonster(*monster);
    } else if (const auto treasure = card->DataAs<TreasureData>()) {
        ListTreasure(*treasure);
    } else if (const auto blessing = card->DataAs<BlessingData>()) {
        tierStars->SetTier(blessing->tier);
    } else if (const auto room = card->DataAs<LayoutTile>()) {
        ShowRoom(*room);
    } else if (const auto heroData = card->DataAs<HeroData>()) {
        ShowHero(*heroData);
    }

    // Without an atlas of its own the picture falls back to the usual one for its kind. The image
    // stays off until ShowPicture turns it on, which it does only for monsters and treasures.
    entityAtlas = nullptr;
    entityImage->Self().SetActive(false);
    // Comes after the lists are built, because SetSprites walks detailsHolder to find the icons it
    // must paint.
    AtlasCache::LoadAtlasCallback(ElementsKey, {this, &MonoCard::SetSprites});
    localised.Write();
}

void MonoCard::setText() {
    if (!card || !card->Data()) {
        return;
    }

    const ICard& data = *card->Data();
    ShowTitle(data.GetName());

    const auto monster = card->DataAs<MonsterData>();
    const std::string description = monster && monster->noCardflavour ? "" : data.GetDescription();
    (card->type == CardType::BLESSING ? blessingText : flavour)->SetText(WithHearts(description));
    summary->SetText(WithHearts(Summary()));

    const auto heroData = card->DataAs<HeroData>();
    if (const auto heroClass = heroData ? heroData->classData() : nullptr) {
        className->SetText(heroClass->className.Text());
    }

    if (const ISkillCard* skilled = card->SkillData()) {
        // Lines and skills are paired by order, so the iterator moves on only at a tagged child
        // and passes over health and trait entries. ListSkillsAndTraits must go on adding the
        // lines in the order of GetSkills.
        auto skill = skilled->GetSkills().begin();
        for (const engine::Node* entry : detailsHolder->Children()) {
            if (entry->Tag() == SkillTag && skill != skilled->GetSkills().end()) {
                entry->GetInChildren<engine::Label>()->SetText(SkillText(*skill++, card->type));
            }
        }
    }
    setDetailsSize();
}

void MonoCard::ShowTitle(const std::string& name) {
    const auto heroData = card ? card->DataAs<HeroData>() : nullptr;

    // A hero's name is escaped, so characters that look like markup show as written. Other names
    // keep their markup.
    cardName->SetText(heroData ? engine::EscapeMarkup(name) : name);
    // Passing nullopt for other cards clears the font locale that a hero's name may have left on
    // the label.
    cardName->Self().Get<LocaleFontSwitcher>()->SetOverrideLocale(
        heroData ? std::optional(heroData->nameLocale) : std::nullopt);
    cardName->SetWordWrapping(!heroData);
}

std::string MonoCard::Summary() const {
    if (const auto monster = card->DataAs<MonsterData>()) {
        return UIText("card_kind_monster", {std::to_string(monster->health)});
    }
    if (card->type == CardType::BLESSING) {
        return UIText("card_kind_blessing");
    }
    if (const auto room = card->DataAs<LayoutTile>()) {
        return RoomSummary(*room);
    }

    const auto treasure = card->DataAs<TreasureData>();
    // Heroes come this far as well and get an empty summary.
    if (!treasure) {
        return {};
    }
    if (!IsEquipment(treasure.get())) {
        return treasure->glory > 0 ? UIText("card_gold_value", {std::to_string(treasure->glory)})
                                   : UIText("card_kind_treasure");
    }

    return Gains(*treasure);
}

void MonoCard::ListMonster(const MonsterData& monster) {
    AddDetail(*healthPrefab, std::to_string(monster.health));
    ListSkillsAndTraits();
    Self().SetName(monster.AssetName());

    const auto prefab = PrefabCache::getPrefab("Tooltip");
    for (const Trait trait : monster.traits) {
        // Existing tooltip nodes are used up before new ones are made: with two left from an
        // earlier refresh and three traits, one is added. The return on a missing prefab skips
        // only the remaining tooltips, as all else is done by then.
        if (tooltipCount == tooltipPosition->ChildCount()) {
            if (!prefab) {
                return;
            }
            prefab->Instantiate<Tooltip>(tooltipPosition)->Hide();
        }

        auto* tooltip = tooltipPosition->Child(tooltipCount++)->Get<Tooltip>();
        tooltip->SetTrait(trait);
        tooltip->SetScaleable(false);
    }
}

void MonoCard::ListTreasure(const TreasureData& treasure) {
    ListSkillsAndTraits();
    Self().SetName(treasure.AssetName());

    if (!IsEquipment(&treasure)) {
        AddDetail(*goldvaluePrefab, std::to_string(treasure.glory));
        // The gold value doubles as the number of stars, and values beyond the stars there are
        // simply light them all.
        tierStars->SetTier(treasure.glory);
        return;
    }

    if (treasure.Health != 0) {
        AddDetail(*extrahealthPrefab, fmt::format("{:+}", treasure.Health));
    }
    tierStars->SetTier(static_cast<int>(treasure.rarity));
    levelLabel->SetText(treasure.GetLevelLabel());
}

void MonoCard::ListSkillsAndTraits() {
    // The card must have skill data here; the callers are the monster and treasure lists alone.
    const ISkillCard& data = *card->SkillData();

    // Five skills still get a line each, while six become a group of icons with bare level
    // numbers.
    if (std::ssize(data.GetSkills()) > MostSkillLines) {
        engine::Node* icons = skillIconsPrefab->Instantiate(detailsHolder);
        for (const SkillSet& set : data.GetSkills()) {
            engine::Node* icon = skillIconPrefab->Instantiate(icons);
            const SkillData* skill = SkillsManager::getSkill(set.skill);
            const bool overridden = skill != nullptr && skill->skillImageOverride != Skill::None;
            // The node's name carries the sprite name: SetSprites reads it back once the atlas has
            // loaded, so it must stay the lower-case name of the skill or of its override.
            icon->SetName(
                engine::utf8::ToLower(engine::EnumName(overridden ? skill->skillImageOverride : set.skill)));
            icon->GetInChildren<engine::Label>()->SetText(std::to_string(set.levels));
        }
    } else {
        for (const SkillSet& set : data.GetSkills()) {
            AddDetail(*skillPrefab, SkillText(set, card->type));
        }
    }

    for (const Trait trait : data.GetTraits()) {
        const Prefab& prefab = disableTraitTooltip ? traitNoTooltipPrefab : traitPrefab;
        auto* badge = prefab->Instantiate<MonoBattleTrait>(detailsHolder);
        badge->SetTrait(BattleTrait(trait), true, BattleTrait::ShowDir::Top);
        ShareInput(badge->Self());
    }
}

void MonoCard::AddDetail(const engine::Template& prefab, const std::string& text) {
    prefab.Instantiate<engine::Label>(detailsHolder)->SetText(text);
}

void MonoCard::setDetailsSize() {
    // Queued rather than called, so that the fit measures the entries after the caller has
    // finished with them.
    After(0.0f, {this, &MonoCard::FitDetails});
}

void MonoCard::FitDetails() {
    // The size read next would be out of date if the layout were not rebuilt first.
    engine::RebuildLayout(*detailsHolder);
    const float details = detailsHolder->Size().y;

    // The flavour gives way first: it shrinks into what the details leave, down to a share of its own.
    const bool hasFlavour = flavour->Self().IsActiveSelf() && !flavour->Text().empty();
    // If the details leave 90, the flavour takes 90; if they leave 40 it still takes 66, and if
    // they leave 200 it stops at 116. Without details it may fill the scroll, so ScrollRoom must
    // not be below LeastFlavourRoom, or the clamp has no valid range.
    const float mostRoom = details > 0.0f ? MostFlavourRoom : ScrollRoom;
    const float flavourHeight =
        hasFlavour ? std::clamp(ScrollRoom - details, LeastFlavourRoom, mostRoom) : 0.0f;
    flavour->Self().SetHeight(flavourHeight);

    const float scale = DetailsScale(flavourHeight, details);
    detailsHolder->SetLocalScale(scale);
    // Shifts the details by half of what the flavour takes: a flavour 90 high moves them to -45,
    // and none leaves them at 0.
    detailsHolder->SetAnchoredPosition({0.0f, -flavourHeight * 0.5f});
}

// Finds the smallest font size among the front's visible, non-empty labels, as it appears at the
// card's own scale. The result is 0 when there are no such labels.
float MonoCard::SmallestWords(float scrollRaise) const {
    const engine::Node* writing = flavour->Self().Parent();
    float smallest = 0.0f;
    for (engine::Label* label : front->GetAllInChildren<engine::Label>()) {
        if (!label->Self().IsActive() || label->Text().empty()) {
            continue;
        }
        // Measured across, which the scroll keeps while it is rolled up: it is squashed only upright.
        float em = label->FittedFontSize();
        for (const engine::Node* node = &label->Self(); node != nullptr && node != &Self();
             node = node->Parent()) {
            // Scales multiply on the way up, stopping short of the card's node: a size of 20 under
            // nodes scaled 0.5 and 1.2 counts as 12. The raise is applied once, at the flavour's
            // parent, and so only to labels beneath that node.
            em *= node->LocalScale().x * (node == writing ? scrollRaise : 1.0f);
        }
        // Zero means nothing has been found yet, so the first label is taken as it is.
        smallest = smallest > 0.0f ? std::min(smallest, em) : em;
    }
    return smallest;
}

void MonoCard::SetSprites(AtlasPtr atlas) {
    // This runs as a loading callback, so the card is tested again here and not taken over from
    // refreshCard.
    if (!atlas || !card || !card->Data()) {
        return;
    }

    const auto show = [&](engine::Image& image, std::string_view name) {
        ShowSprite(image, AtlasCache::getAtlasSprite(atlas, name));
    };

    const Suit suit = SuitOf(card->type);
    show(*bg, fmt::format("{}_blank", suit.colour));
    show(*backbg, fmt::format("{}_back", suit.colour));
    backLabel->SetText(std::string(suit.backWord));
    backLabel->Self().Parent()->SetActive(!suit.backWord.empty());

    const auto treasure = card->DataAs<TreasureData>();
    const bool isEquipment = IsEquipment(treasure.get());
    slotGrp->Self().SetActive(isEquipment);
    topGrp->SetActive(!isEquipment && !suit.typeIcon.empty());

    if (isEquipment) {
        // The treasure cannot be null here, since IsEquipment has already ruled that out.
        show(*slotGrp, "Card_level_" + engine::utf8::ToLower(engine::EnumName(treasure->slot)));
    } else if (!suit.typeIcon.empty()) {
        show(*typeIcon, suit.typeIcon);
    }
    for (const engine::Node* entry : detailsHolder->Children()) {
        if (entry->Tag() == SkillIconsTag) {
            for (engine::Node* icon : entry->Children()) {
                show(*icon->GetInChildren<engine::Image>(), icon->Name());
            }
        }
    }
    ShowPicture();
}

// Call this after refreshCard, which drops the stored atlas. It may come before or after
// SetSprites: both end in ShowPicture, so the later one paints with the atlas given here.
void MonoCard::setEntityAtlas(AtlasPtr atlas) {
    entityAtlas = std::move(atlas);
    if (card) {
        ShowPicture();
    }
}

void MonoCard::ShowPicture() {
    const auto show = [&](std::string_view usualAtlas, const std::optional<std::string>& sprite) {
        const std::string name = sprite.value_or("");
        // An atlas handed in by setEntityAtlas goes before the usual one. A record without a
        // sprite name looks up an empty name.
        ShowSprite(*entityImage, entityAtlas ? AtlasCache::getAtlasSprite(entityAtlas, name)
                                             : AtlasCache::getAtlasSprite(usualAtlas, name));
        entityImage->Self().SetActive(true);
    };

    if (const auto monster = card->DataAs<MonsterData>()) {
        show("monstersLargeWhite", monster->GetSpriteNameWhite());
    } else if (const auto treasure = card->DataAs<TreasureData>()) {
        show("ItemsWhite", treasure->GetSpriteNameWhite());
    } else if (const auto blessing = card->DataAs<BlessingData>()) {
        // Blessings have an image of their own, so the entity image stays off for them.
        ShowSprite(*blessingImage, AtlasCache::getAtlasSprite("UnlockIcons", blessing->spriteName));
    }
}

void MonoCard::ShowRoom(const LayoutTile& room) {
    const std::string_view atlas = RoomData::GetStyleAtlasName(room.style).value_or("");
    ShowSprite(*hatching, AtlasCache::getAtlasSprite(atlas, "hatching"));
    ShowSprite(*tileImg, AtlasCache::getAtlasSprite(atlas, room.tile.roomName));
    tileImg->Self().SetLocalRotation(static_cast<float>(room.tile.Rotation()));

    const bool hasFountain = room.fountain != FountainData::Name::None;
    fountainImg->Self().SetActive(hasFountain);
    if (hasFountain) {
        const auto name = FountainData::GetFountainSpriteName(room.fountain, room.style, {});
        ShowSprite(*fountainImg, AtlasCache::getAtlasSprite("ItemsWhite", name.value_or("")));
    }

    favourImg->Self().SetActive(room.favour);
    Self().SetName(fmt::format("{}_{}", room.tile.roomName, engine::EnumName(room.tile.exits)));
}

void MonoCard::ShowHero(const HeroData& data) {
    const auto heroClass = data.classData();
    for (int i = 0; i < heroHearts->ChildCount(); ++i) {
        // Lights one heart for each point of class health, so health 3 shows children 0 to 2.
        // Without a class, none show.
        heroHearts->Child(i)->SetActive(heroClass && i < heroClass->health);
    }

    tierStars->SetTier(heroClass ? StarsOf(*heroClass) : 0);
    PrefabCache::LoadPrefabCallback("UI", "UIHero", {this, &MonoCard::heroPrefabLoaded});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature that an Event<Prefab> binds.
void MonoCard::heroPrefabLoaded(Prefab prefab) {
    // The card may have changed since the prefab was asked for, so the hero is read from the card
    // now.
    const auto data = card ? card->ShownHero() : nullptr;
    if (!prefab || !data) {
        return;
    }

    // The figure is made once and kept; later refreshes only give it another hero.
    if (!hero) {
        hero = prefab->Instantiate<UIHero>(heroPosition);
        hero->SetOnCard(true);
    }

    constexpr UIHero::Role Role{.hideClassClothes = true};
    if (auto live = LiveHero(*data)) {
        hero->SetHero(std::move(live), Role);
    } else {
        hero->SetHero(data, Role);
    }
}

// Call this after refreshCard, which sets the tier from the record and would overwrite the one
// given here.
void MonoCard::ShowTierInPlaceOfLevel(int tier) {
    level->Self().Parent()->SetActive(false);
    tierStars->Self().SetActive(true);
    tierStars->SetVertical();
    tierStars->SetTier(tier);
}

void MonoCard::RefreshHero(const std::string& name) {
    // There is no figure until its prefab has loaded, but the title is written either way.
    if (hero) {
        hero->refreshHero();
    }
    ShowTitle(name);
}

} // namespace ostrel
