/*
 * Proofreads the authored cards in bulk. CardSheets lays them out in grids of 24, once for each
 * language, and checks that labels, icons and pictures are present and fit. CardFaces reads the
 * text of the faces instead, without laying cards out, and compares each action's word order in
 * Japanese and Korean with the English. Both take their cards from the records under "Data", so
 * newly authored cards are covered without a change here.
 */
#include "app/game_manager.h"
#include "card_table.h"
#include "content/hero_data.h"
#include "content/locale/texts.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel_room_data.h"
#include "map/layout_tile.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/battle_face.h"
#include "support/proofreading.h"

#include <fstream>

namespace ostrel {
namespace {

/// Every authored card at the size at which it is played, in each language. Set OSTREL_SHOTS to a folder to
/// see the sheets.
class CardSheets : public testing::TestWithParam<LOCALE> {
protected:
    static constexpr int Columns = 8;
    // Place takes the column from the index modulo Columns, so a sheet has to stay a whole number
    // of rows.
    static constexpr int PerSheet = 3 * Columns;

    // Centres eight columns, from -1092 to 1092, and three rows at 440, 0 and -440. Index 29 is
    // the sixth card of the second sheet: column 5, row 29 % 24 / 8 = 0, so it lies at (468, 440).
    static engine::Vec2 Place(int index) {
        const int column = index % Columns;
        const int row = index % PerSheet / Columns;
        return {static_cast<float>(column) * 312.0f - 1092.0f, 440.0f - static_cast<float>(row) * 440.0f};
    }

    // Loads each record and keeps those that are a T or derive from it. An empty result is no
    // error here, so callers that need at least one must check for it.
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

    // Lets the cards settle for 0.4 seconds before the picture and the check. The failures do not
    // end the test, so one run reports the faults of all the sheets.
    void Inspect(const std::string& name) {
        table.RunFor(0.4f);
        table.Snap(fmt::format("{}_{}", name, LocaleCode(GetParam())));

        for (MonoCardCommon* card : table.top->GetAllInChildren<MonoCardCommon>()) {
            for (const std::string& fault : ProofreadLabels(*card->front)) {
                ADD_FAILURE() << card->cardName->Text() << ": " << fault;
            }
        }
    }

    // The next sheet uses the same places, so the old views must be gone before any new card is
    // laid.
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
            // A clone is laid on the table instead of the card that belongs to the shared skill
            // record.
            cards.push_back(card->Clone());
        }
    }
    // With no cards the loop below would pass without having checked anything.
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
            // Hidden and empty labels have nothing to read, and the text inside trait badges is
            // exempt from the size limit.
            if (words->IsLive() && !words->Text().empty() && !words->Self().GetInParents<MonoBattleTrait>()) {
                EXPECT_GE(words->FittedFontSize() * PreviewScale, SmallestCloseText)
                    << view.cardName->Text() << ": " << words->Text();
            }
        }
        for (const engine::Graphic* part : rows.GetAllInChildren<engine::Graphic>()) {
            const engine::Rect rect = engine::ScreenRectOf(part->Self());
            // Two opposite corners inside the face mean that the whole upright rectangle is
            // inside. Hidden parts may lie anywhere.
            EXPECT_TRUE(!part->IsLive() || (face.Contains(rect.min) && face.Contains(rect.max)))
                << view.cardName->Text();
        }

        // Closes a sheet when it is full or the cards run out. With 30 cards that happens after
        // index 23 and after index 29, giving sheets 0 and 1.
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
    // The atlases were requested with an empty callback, so nothing announces their arrival; two
    // frames pass before cards that need their pictures are laid.
    table.Step(2);

    // A room of each shape, plain, with a rune and with a fountain, and a room of the home.
    std::vector<std::shared_ptr<const ICard>> cards;
    const std::pair<RoomData::Exits, const char*> shapes[] = {{RoomData::Exits::S, "StairsEnd"},
                                                              {RoomData::Exits::NS, "RegularStraight"},
                                                              {RoomData::Exits::ES, "BedsCorner"},
                                                              {RoomData::Exits::NES, "RegularTee"},
                                                              {RoomData::Exits::NESW, "CarpetCross"}};
    for (const auto& [exits, name] : shapes) {
        // Five shapes in three variants make 15 rooms: 0 is plain, 1 has the favour and 2 the
        // fountain.
        for (int i = 0; i < 3; ++i) {
            auto room = std::make_shared<LayoutTile>();
            room->tile = {exits, name};
            room->favour = i == 1;
            room->fountain = i == 2 ? FountainData::Name::Clairvoyance : FountainData::Name::None;
            cards.push_back(room);
        }
    }
    const auto homeRooms = All<OstrelRoomData>();
    // Has to be fatal, because front() on an empty vector is undefined behaviour.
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
            // The same cards are inspected twice, first as they were laid and then after
            // scrolling, so Clear must wait until both pictures are taken.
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
        // None has no picture. Each other icon needs one in the card atlas and one in the battle
        // atlas under the same name, a caption when it stands alone on a line, and a sticker
        // picture only if it has a sticker name.
        if (icon != BattleIconType::None) {
            EXPECT_TRUE(has(name) && tokens->Find(name)) << name;
            EXPECT_TRUE(StickerSpriteName(icon).empty() || has(StickerSpriteName(icon))) << name;
            EXPECT_NE(FaceLine{.pieces = {{.icon = icon}}}.Caption(), "");
        }
    }
}

/// The words of a face, and what they are about: icons, a trait's badge or a skill's name.
enum class Part { Words, Object };

/// Every card, one action at a time, in each language. Set OSTREL_SHOTS to a folder to find there the lines
/// of every card in each language, for proofreading.
class CardFaces : public testing::Test {
protected:
    struct Said {
        std::vector<Part> parts;
        std::vector<std::string> texts;
        std::string lines;
    };

    // One pass gathers both the skills, for their names, and clones of their cards. The fixture is
    // not parameterised by language, since the test compares the languages with each other.
    CardFaces() {
        for (const std::string& path : table.Assets().List("Data")) {
            const auto record = table.Assets().GetRecord(path, engine::TypeOf<engine::Record>());
            if (const auto skill = std::dynamic_pointer_cast<const SkillData>(record)) {
                skills.push_back(skill);
                for (const BattleCardPtr& card : skill->cards) {
                    cards.push_back(card->Clone());
                }
            }
        }
    }

    // Switches the language of the running table and gives it two frames to follow. Texts fetched
    // earlier stay in the old language, so fetch names and titles after this call.
    void Speak(LOCALE language) {
        PlayerSettings()->SetLocale(language);
        table.Step(2);
    }

    /// A card that has only the card's set `index`, with what follows from it.
    static BattleCardPtr OnlySet(const BattleCardPtr& card, std::size_t index) {
        // The card data is shared, so the cut is made in a copy. The row counts are dropped as
        // well, because they were written for the full list of actions and not for a single one.
        auto data = std::make_shared<CardData>(*card->Data);
        data->actions = {card->Data->actions[index]};
        data->actionsPerRow.reset();

        BattleCardPtr single = card->Clone();
        single->Data = std::move(data);
        return single;
    }

    // Builds the skill names at levels 1 to 7 in the current language, exactly as a face would
    // write them, so that Say can recognise one by comparing whole strings. Call it again after
    // each Speak.
    std::set<std::string> SkillNames() const {
        std::set<std::string> names;
        for (const auto& skill : skills) {
            for (int level = 1; level <= 7; ++level) {
                names.insert(engine::ReplaceAll(
                    engine::ReplaceAll(UIText("skill_level"), "{SKILL}", skill->skillTitle.Text()), "{LEVEL}",
                    UIText(fmt::format("skill_{}", level))));
            }
        }
        return names;
    }

    /// Signs and numbers ("+", "-", "25%") are neither.
    static bool HasLetters(std::string_view text) {
        // In UTF-8 the bytes of Chinese, Japanese and Korean characters lie above 127 and are
        // negative in a signed char, so they count as letters. The cast is needed because isalpha
        // is undefined for negative values.
        return std::ranges::any_of(
            text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c < 0; });
    }

    // Reads the face in order and records three views of it: the kinds of its parts, its raw texts
    // and a printable version. A text such as "+" goes into the texts but adds no part, so a sign
    // at the end of a line does not hide whether words or an object came last. Dividers appear
    // only in the printable version.
    Said Say(const BattleCard& card, const std::set<std::string>& skillNames) {
        Said said;
        for (const FaceLine& line : BattleFace::Of(card).lines) {
            std::vector<std::string> pieces;
            for (const FacePiece& piece : line.pieces) {
                if (piece.trait != Trait::None) {
                    pieces.push_back("<" + MonoBattleTrait::NameOf(piece.trait) + ">");
                    said.parts.push_back(Part::Object);
                } else if (piece.IsIcon()) {
                    pieces.push_back(fmt::format("[{}]", engine::EnumName(piece.icon)));
                    said.parts.push_back(Part::Object);
                } else {
                    pieces.push_back(piece.text);
                    said.texts.push_back(piece.text);
                    // A skill's name has letters too, so it must be looked up before the letter
                    // check, or it would count as words.
                    if (skillNames.contains(piece.text)) {
                        said.parts.push_back(Part::Object);
                    } else if (HasLetters(piece.text)) {
                        said.parts.push_back(Part::Words);
                    }
                }
            }
            said.lines +=
                line.IsDivider() ? "  -- " + line.divider + " --\n" : "  " + engine::Join(pieces, " ") + "\n";
        }
        return said;
    }

    CardTable table;
    std::vector<std::shared_ptr<const SkillData>> skills;
    BattleCardList cards;
};

// English names the deed and then what it is done to ("Steal" and a card); Japanese and Korean end the
// sentence with the verb, so the card, badge or skill comes before the words that act on it.
TEST_F(CardFaces, SayEachActionInTheLanguagesOwnOrder) {
    ASSERT_FALSE(cards.empty());
    std::map<std::pair<std::size_t, std::size_t>, Said> english;
    int verbFirst = 0;

    // English has to come first: its pass fills the map that the later languages read.
    for (const LOCALE language : {LOCALE::EN, LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::JA, LOCALE::KO}) {
        Speak(language);
        const std::set<std::string> skillNames = SkillNames();
        const bool verbLast = language == LOCALE::JA || language == LOCALE::KO;
        std::string sheet;

        for (std::size_t c = 0; c < cards.size(); ++c) {
            const std::string title = cards[c]->Data->cardTitle.Text();
            sheet +=
                fmt::format("## {} ({})\n{}", title, SkillLine(*cards[c]), Say(*cards[c], skillNames).lines);

            for (std::size_t set = 0; set < cards[c]->Data->actions.size(); ++set) {
                // One action at a time, because on a full face the first and the last part could
                // belong to different actions.
                const Said said = Say(*OnlySet(cards[c], set), skillNames);
                for (const std::string& text : said.texts) {
                    // No markup, no unfilled placeholder and no stray spaces at the ends. Only
                    // "{hp}" may remain: in "{hp} left" both searches give 0, while "{LEVEL}"
                    // gives 0 and npos and fails.
                    EXPECT_TRUE(text.find("<BR>") == std::string::npos &&
                                text.find('{') == text.find("{hp}") && engine::Trim(text) == text)
                        << LocaleCode(language) << ", " << title << ": " << text;
                }

                if (language == LOCALE::EN) {
                    english[{c, set}] = said;
                    continue;
                }
                const Said& first = english[{c, set}];
                // "Steal" followed by a card icon gives Words, then Object, so the Japanese and
                // Korean versions must end in Words. Actions that English words differently are
                // not compared.
                const bool deedThenObject = !first.parts.empty() && first.parts.front() == Part::Words &&
                                            first.parts.back() == Part::Object;
                if (verbLast && deedThenObject) {
                    ++verbFirst;
                    EXPECT_TRUE(said.parts.back() == Part::Words)
                        << LocaleCode(language) << ", " << title << ":\n"
                        << first.lines << said.lines;
                }
            }
        }

        // The sheet holds each card's full face, not the single actions. The folder must already
        // exist, since an ofstream does not create one.
        if (const char* folder = std::getenv("OSTREL_SHOTS")) {
            std::ofstream(std::filesystem::path(folder) /
                          fmt::format("card_lines_{}.txt", LocaleCode(language)))
                << sheet;
        }
    }
    // Guards against an empty success: if the comparison above hardly ever applied, the test would
    // pass without having tested the word order.
    EXPECT_GT(verbFirst, 20);
}

// "+2 to the next physical attack": wherever a language puts the kind of attack, the bonus follows the plus.
TEST_F(CardFaces, GiveTheNextAttacksBonusItsOwnIcons) {
    const auto card = table.Write(R"({"cardTitle": "T", "actions": [
        {"type": "NextAttackAction", "damageType": "Physical", "damage": 2}]})");

    for (const LOCALE language : AllLocales) {
        Speak(language);
        const BattleFace face = BattleFace::Of(*card);
        ASSERT_EQ(face.lines.size(), 1u);

        const std::vector<FacePiece>& pieces = face.lines.front().pieces;
        // Finds the piece that ends in a plus, wherever the language puts it, and counts the
        // unbroken run of icons behind it. A damage of 2 must give two there; the third icon of
        // the line is the kind of attack, which must not touch that run.
        const auto plus =
            std::ranges::find_if(pieces, [](const FacePiece& piece) { return piece.text.ends_with("+"); });
        ASSERT_NE(plus, pieces.end()) << LocaleCode(language);
        const auto bonus =
            std::find_if_not(plus + 1, pieces.end(), [](const FacePiece& piece) { return piece.IsIcon(); }) -
            (plus + 1);
        EXPECT_EQ(bonus, 2) << LocaleCode(language);
        EXPECT_EQ(face.lines.front().IconCount(), 3) << LocaleCode(language);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, and they must be unique,
// so each locale code has to meet that.
INSTANTIATE_TEST_SUITE_P(Languages, CardSheets, testing::ValuesIn(AllLocales),
                         [](const auto& language) { return LocaleCode(language.param); });

} // namespace
} // namespace ostrel
