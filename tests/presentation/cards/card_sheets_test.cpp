#include "card_table.h"
#include "content/hero_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel_room_data.h"
#include "map/layout_tile.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/battle_face.h"
#include "support/proofreading.h"

namespace ostrel {
namespace {

/// Every authored card at the size at which it is played, in each language. Set OSTREL_SHOTS to a folder to
/// see the sheets.
class CardSheets : public testing::TestWithParam<LOCALE> {
protected:
    static constexpr int Columns = 8;
    static constexpr int PerSheet = 3 * Columns;

    static engine::Vec2 Place(int index) {
        const int column = index % Columns;
        const int row = index % PerSheet / Columns;
        return {static_cast<float>(column) * 312.0f - 1092.0f, 440.0f - static_cast<float>(row) * 440.0f};
    }

    template <class T>
    std::vector<std::shared_ptr<const T>> All() {
        std::vector<std::shared_ptr<const T>> found;
        for (const std::string& path : table.Assets().List("Data")) {
            const auto record = table.Assets().GetRecord(path, engine::TypeOf<engine::Record>());
            if (auto wanted = std::dynamic_pointer_cast<const T>(record)) {
                found.push_back(std::move(wanted));
            }
        }
        return found;
    }

    void Inspect(const std::string& name) {
        table.RunFor(0.4f);
        table.Snap(fmt::format("{}_{}", name, LocaleCode(GetParam())));

        for (MonoCardCommon* card : table.top->GetAllInChildren<MonoCardCommon>()) {
            for (const std::string& fault : ProofreadLabels(*card->front)) {
                ADD_FAILURE() << card->cardName->Text() << ": " << fault;
            }
        }
    }

    void Clear() {
        for (MonoCardCommon* card : table.top->GetAllInChildren<MonoCardCommon>()) {
            card->destroy();
        }
        table.Step();
    }

    CardTable table{PointerKind::Touch, GetParam()};
};

TEST_P(CardSheets, EveryBattleCardShowsWhatItDoesWithinItsFace) {
    const auto skills = All<SkillData>();
    BattleCardList cards;
    for (const auto& skill : skills) {
        for (const BattleCardPtr& card : skill->cards) {
            cards.push_back(card->Clone());
        }
    }
    ASSERT_FALSE(cards.empty());

    for (int i = 0; i < std::ssize(cards); ++i) {
        const MonoBattleCard& view = table.Lay(cards[i], Place(i));
        table.Step();

        const engine::Node& rows = *view.Self().Find("iconRows");
        const engine::Rect face = engine::ScreenRectOf(*view.front);
        EXPECT_FALSE(CardTable::Texts(rows).empty()) << view.cardName->Text();
        // The loot preview shows cards at four fifths of this size, so the words beside the icons keep their
        // full size rather than shrink towards what would be too small there.
        constexpr float PreviewScale = 0.8f;
        for (engine::Label* words : rows.GetAllInChildren<engine::Label>()) {
            if (words->IsLive() && !words->Text().empty() && !words->Self().GetInParents<MonoBattleTrait>()) {
                EXPECT_GE(words->FittedFontSize() * PreviewScale, SmallestCloseText)
                    << view.cardName->Text() << ": " << words->Text();
            }
        }
        for (const engine::Graphic* part : rows.GetAllInChildren<engine::Graphic>()) {
            const engine::Rect rect = engine::ScreenRectOf(part->Self());
            EXPECT_TRUE(!part->IsLive() || (face.Contains(rect.min) && face.Contains(rect.max)))
                << view.cardName->Text();
        }

        if ((i + 1) % PerSheet == 0 || i + 1 == std::ssize(cards)) {
            Inspect(fmt::format("battle_cards_{}", i / PerSheet));
            Clear();
        }
    }
}

TEST_P(CardSheets, EveryOtherCardFitsRolledUpAndUnrolled) {
    const std::string_view atlases[] = {"monstersLargeWhite", "ItemsWhite", "UnlockIcons", "Hero/Equipment",
                                        *RoomData::GetStyleAtlasName(DungeonStyle::Stone)};
    for (const std::string& path : table.Assets().List("Sprites")) {
        if (std::ranges::any_of(atlases, [&](std::string_view name) { return path.ends_with(name); })) {
            AtlasCache::LoadAtlasCallback(fmt::format("Assets/{}.spriteatlas", path), {});
        }
    }
    table.Step(2);

    // A room of each shape, plain, with a rune and with a fountain, and a room of the home.
    std::vector<std::shared_ptr<const ICard>> cards;
    const std::pair<RoomData::Exits, const char*> shapes[] = {{RoomData::Exits::S, "StairsEnd"},
                                                              {RoomData::Exits::NS, "RegularStraight"},
                                                              {RoomData::Exits::ES, "BedsCorner"},
                                                              {RoomData::Exits::NES, "RegularTee"},
                                                              {RoomData::Exits::NESW, "CarpetCross"}};
    for (const auto& [exits, name] : shapes) {
        for (int i = 0; i < 3; ++i) {
            auto room = std::make_shared<LayoutTile>();
            room->tile = {exits, name};
            room->favour = i == 1;
            room->fountain = i == 2 ? FountainData::Name::Clairvoyance : FountainData::Name::None;
            cards.push_back(room);
        }
    }
    const auto homeRooms = All<OstrelRoomData>();
    ASSERT_FALSE(homeRooms.empty());
    auto homeRoom = std::make_shared<LayoutTile>();
    homeRoom->tile = {RoomData::Exits::ES, "BedsCorner"};
    homeRoom->ostrelRoom = homeRooms.front();
    cards.push_back(homeRoom);
    for (const auto& heroClass : ClassData::classList()->classes) {
        auto hero = std::make_shared<HeroData>();
        hero->SetClass(heroClass);
        hero->Randomise();
        cards.push_back(hero);
    }
    std::ranges::copy(All<BlessingData>(), std::back_inserter(cards));
    std::ranges::copy(All<MonsterData>(), std::back_inserter(cards));
    std::ranges::copy(All<TreasureData>(), std::back_inserter(cards));

    for (int i = 0; i < std::ssize(cards); ++i) {
        table.Lay(cards[i], Place(i));

        if ((i + 1) % PerSheet == 0 || i + 1 == std::ssize(cards)) {
            Inspect(fmt::format("cards_{}", i / PerSheet));
            for (MonoCard* view : table.top->GetAllInChildren<MonoCard>()) {
                view->ScrollUp(2.0f, false);
            }
            Inspect(fmt::format("cards_{}_unrolled", i / PerSheet));
            Clear();
        }
    }
}

TEST_P(CardSheets, EverySkillSymbolAndStickerHasItsPicture) {
    const auto tokens = table.Assets().Get<engine::Atlas>("Sprites/Battle/BattleIconAtlas");
    const auto has = [](std::string_view name) { return AtlasCache::getAtlasSprite("CardElements", name); };

    for (const Skill skill : engine::EnumValues<Skill>()) {
        EXPECT_TRUE(has(engine::utf8::ToLower(engine::EnumName(skill)))) << engine::EnumName(skill);
    }

    for (const BattleIconType icon : engine::EnumValues<BattleIconType>()) {
        const std::string_view name = engine::EnumName(icon);
        if (icon != BattleIconType::None) {
            EXPECT_TRUE(has(name) && tokens->Find(name)) << name;
            EXPECT_TRUE(StickerSpriteName(icon).empty() || has(StickerSpriteName(icon))) << name;
            EXPECT_NE(FaceLine{.pieces = {{.icon = icon}}}.Caption(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CardSheets, testing::ValuesIn(AllLocales),
                         [](const auto& language) { return LocaleCode(language.param); });

} // namespace
} // namespace ostrel
