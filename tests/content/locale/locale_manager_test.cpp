/*
 * Runs LocaleManager on a headless engine whose first asset folder is a temporary one, so that
 * files a test writes take the place of the game's. Files are written before TestLocale is built,
 * since that is when the tables are read. The fixture gathers log lines and counts language
 * changes, which shows both what was announced and what stayed silent. The last two tests need no
 * engine and work on the text tables and FormatText directly.
 */
#include "content/locale/gather_texts.h"
#include "content/locale/texts.h"
#include "support/stage.h"
#include "support/test_locale.h"

#include <fstream>
#include <set>

namespace ostrel {
namespace {

/// An engine whose assets are the game's, except for those that the test writes.
class LanguageService : public testing::Test {
protected:
    LanguageService() {
        // Placed in front of the game's folders so that a written file is found first, and done
        // before the engine is made from this host.
        host.assetFolders.insert(host.assetFolders.begin(), folder.Path());
        engine = std::make_unique<engine::Engine>(host);
        engine::OnLog().Add(&listener, [this](engine::LogLevel, const std::string& line) { log += line; });
        LocaleManager::OnLocaleChanged.Add(&listener, [this] { ++changes; });

        // The tables differ on purpose. Portal in the English catalogue and Door here tell which
        // source answered; the Japanese one holds only blanks for key and has nothing for map.
        Write("UIStrings", R"({"type": "UIStrings", "strings": {
            "door": "Door", "key": "Key", "map": "Map", "go": "Go, {CLASS}, {CLASS}!", "dmg_magical": "magic"}})");
        Write("Translations/en", R"({"type": "TranslationCatalog", "locale": "EN",
            "translations": {"door": "Portal"}})");
        Write("Translations/ja",
              R"({"type": "TranslationCatalog", "locale": "JA",
            "translations": {"door": "扉", "key": " \u3000", "dmg_magical": "魔法"}})");
    }

    // Replaces a file of the same name, so a test can override what the constructor wrote. The
    // stream is a temporary and closes with its statement, so the text is on disk when Write
    // returns.
    void Write(const std::string& asset, std::string_view json) {
        const std::filesystem::path file = folder.Path() / "Data/Locale" / (asset + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    engine::TemporaryFolder folder;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Engine> engine;
    engine::Object listener;
    std::string log;
    int changes = 0;
};

TEST_F(LanguageService, ShowsEnglishWhereATranslationIsAbsentOrBlank) {
    TestLocale locale;
    locale.SwitchTo(LOCALE::JA);

    EXPECT_EQ(UIText("door"), "扉");
    // A translation made only of a space and an ideographic space counts as blank.
    EXPECT_EQ(UIText("key"), "Key");
    EXPECT_EQ(UIText("map"), "Map");
    EXPECT_EQ(locale.manager.GetDamageType(DamageType::Magical), "魔法");
    // The table has no entry for this damage type, so the answer is the name of the enum value,
    // and nothing is logged for it.
    EXPECT_EQ(locale.manager.GetDamageType(DamageType::Physical), "Physical");
    EXPECT_EQ(locale.manager.GetDamageType(DamageType::Special), "Special");

    locale.SwitchTo(LOCALE::EN);
    EXPECT_EQ(UIText("door"), "Door") << "English never consults its catalogue";
    EXPECT_EQ(log, "");
}

TEST_F(LanguageService, AnnouncesASwitchOnceTheCatalogueIsThere) {
    TestLocale locale;

    locale.manager.SetCurrentLocale(LOCALE::JA);
    // The language itself changes at once, but texts stay English and nobody is told until the
    // engine steps and the catalogue is there.
    EXPECT_TRUE(locale.manager.IsAsian());
    EXPECT_EQ(UIText("door"), "Door");
    EXPECT_EQ(changes, 0);

    engine->Step();
    EXPECT_EQ(changes, 1);

    int changesAtCallback = 0;
    // The catalogue is loaded by now, so no step is needed. The callback runs before the
    // announcement: it still sees one change, and the second is counted after it.
    locale.manager.LoadTranslation(LOCALE::JA, true, [&] { changesAtCallback = changes; });
    EXPECT_EQ(changesAtCallback, 1);
    EXPECT_EQ(changes, 2);

    // With false the load stays silent, so the count remains 2. GetTranslation reads the catalogue
    // directly and finds Portal, which UIText does not show in English.
    locale.manager.LoadTranslation(LOCALE::EN, false);
    engine->Step();
    EXPECT_EQ(*locale.manager.GetTranslation("door", LOCALE::EN), "Portal");
    EXPECT_EQ(changes, 2);
}

TEST_F(LanguageService, GoesOnInEnglishWithoutACatalogue) {
    // Cut off after one brace, so it cannot be parsed. Unlike a broken table, a broken catalogue
    // does not stop the game: the switch is still announced and English fills in.
    Write("Translations/ko", "{");
    TestLocale locale;
    locale.SwitchTo(LOCALE::KO);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(locale.manager.GetTranslationCatalog(LOCALE::KO), nullptr);
    EXPECT_EQ(UIText("door"), "Door");
}

TEST_F(LanguageService, ReportsOnceWhenItsTablesHaveLoadedAndAnswersNothingBefore) {
    TestLocale locale;
    int reports = 0;
    locale.manager.AssetsLoadedCallback.Add([&] { ++reports; });
    locale.manager.Init();
    // Init does not report from within the call; the callback comes with the next step.
    EXPECT_EQ(reports, 0);
    engine->Step();
    EXPECT_EQ(reports, 1);

    // Init is never called on this manager, so it has no tables and must answer with null or no
    // value.
    LocaleManager second(locale);
    EXPECT_EQ(second.GetTraitLocale(Trait::Burn), nullptr);
    EXPECT_EQ(second.GetRandomWendrakeName(Gender::Male), std::nullopt);
}

TEST_F(LanguageService, EndsTheGameOverABrokenTable) {
    Write("NameStrings_KO", R"({"strings": 3})");
    try {
        const TestLocale locale;
        // Reached only if the broken table was accepted, since the constructor above should throw.
        FAIL();
    } catch (const engine::Error& error) {
        // The message gives the asset's path with the ending .asset, although the file on disk
        // ends in .json.
        EXPECT_NE(std::string(error.what()).find("Assets/Data/Locale/NameStrings_KO.asset"),
                  std::string::npos);
    }
}

TEST_F(LanguageService, FillsInTheClassOnlyInTheDungeonAndLogsMissingStrings) {
    TestLocale locale;
    EXPECT_EQ(UIText("go"), "Go, {CLASS}, {CLASS}!");

    const QorvString mime{.text = "Mime"};
    // The rig keeps a pointer, so mime has to live for as long as texts are read. While it is set,
    // both places in the string are filled; before that the marker stays as written.
    locale.dungeonClassName = &mime;
    EXPECT_EQ(UIText("go"), "Go, Mime, Mime!");

    // Ids are case-sensitive: the table has door, not Door. GetUIStringObj fails silently, while
    // GetUIString logs the miss.
    EXPECT_EQ(locale.manager.GetUIStringObj("Door"), nullptr);
    EXPECT_EQ(log, "");
    EXPECT_EQ(locale.manager.GetUIString("Door"), std::nullopt);
    EXPECT_EQ(log, "can not find UI string Door");
}

TEST_F(LanguageService, DrawsNamesOfTheCurrentLanguageAndLinesOfTheOutcome) {
    Write("NameStrings_JA", R"({"strings": {"maleNames": ["ネッド"], "femaleNames": ["ネル"]}})");
    Write("GameOverStrings", R"({"victoryStrings": ["Won"], "defeatStrings": ["Lost"]})");
    TestLocale locale;
    locale.SwitchTo(LOCALE::JA);

    std::set<std::string> either;
    for (int draw = 0; draw < 40; ++draw) {
        EXPECT_EQ(locale.manager.GetRandomWendrakeName(Gender::Female), "ネル");
        // Each list holds one name, so Either has two outcomes. If they are equally likely, forty
        // draws miss one of them about once in 2 to the power of 39 runs.
        either.insert(*locale.manager.GetRandomWendrakeName(Gender::Either));
    }
    EXPECT_EQ(either.size(), 2U);

    EXPECT_EQ(locale.manager.GetRandomGameOverString(VictoryState::Win), "Won");
    EXPECT_EQ(locale.manager.GetRandomGameOverString(VictoryState::DebugLose), "Lost");
    // A cancelled game is neither won nor lost and so has no line.
    EXPECT_EQ(locale.manager.GetRandomGameOverString(VictoryState::Cancel), std::nullopt);
}

TEST_F(LanguageService, GathersEveryExportedTextUnderAnIdThatSurvivesReordering) {
    Write("TraitStrings", R"({"type": "TraitStrings", "traits": [
        {"trait": "Burn", "name": "Alight", "description": {"text": "Hot", "export": false}},
        {"trait": "Wise", "name": "One"},
        {"trait": "Wise", "name": {"text": "Two", "id": "own", "comment": "Short"}}]})");
    const LocaleStringsFile table = GatherTexts(engine->Assets());

    // An id is built from the asset path and the entry's trait, so moving the entry keeps it. Wise
    // occurs twice and cannot serve as a key, so its first entry falls back to its index, 1; an id
    // given in the file replaces the built one.
    EXPECT_EQ(table.GetEntry("Data/Locale/TraitStrings.traits.Burn.name")->referenceText, "Alight");
    EXPECT_EQ(table.GetEntry("Data/Locale/TraitStrings.traits.Burn.description"), nullptr);
    EXPECT_EQ(table.GetEntry("Data/Locale/TraitStrings.traits.1.name")->referenceText, "One");
    EXPECT_EQ(table.GetEntry("own")->comment, "Short");
    EXPECT_EQ(table.GetEntry("door")->referenceText, "Door");

    Write("GameOverStrings",
          R"({"type": "GameOverStrings", "defeatStrings": [{"text": "Gate", "id": "door"}]})");
    // The id door already belongs to a UI string, and two texts under one id are refused.
    EXPECT_THROW(GatherTexts(engine->Assets()), engine::Error);
}

TEST(TextTables, StartWithAnEntryForEachValueAndFollowTheTraits) {
    std::string fountains;
    for (const FountainLocale& entry : FountainStrings().fountains) {
        // Cuts the common prefix but leaves the space after it, which separates the names in the
        // joined string.
        fountains += entry.name.text.substr(std::string("Fountain of").size());
    }
    EXPECT_EQ(fountains, " Blindness Clairvoyance Combustion Decay Heroism Knowledge Power Stupidity");

    TraitStrings table;
    table.traits = {TraitLocale(Trait::Wise), TraitLocale(static_cast<Trait>(190)), TraitLocale(Trait::Wise)};
    // Only the first of the two Wise entries is renamed, so the lookup after the refresh shows
    // which of them was kept.
    table.traits[0].name.text = "Kept";
    table.RefreshList();

    EXPECT_EQ(table.traits.size(), 139U);
    EXPECT_EQ(table.traits[1].trait, Trait::Wise);
    EXPECT_EQ(table.GetTraitLocale(Trait::Wise)->name.text, "Kept");
    EXPECT_EQ(table.GetTraitLocale(Trait::Brittle)->name.text, "Brittle");
    EXPECT_EQ(table.GetTraitLocale(Trait::None), nullptr);
}

TEST(FormatText, FillsNumberedBracesOnly) {
    // A value that was put in is not scanned again, so {0} gives a literal {1}. A number without a
    // value, empty braces, a name and an unclosed brace stay as they are, while {x{1}} still has
    // its inner part filled and becomes {xb}.
    EXPECT_EQ(FormatText("{1} {0}{hp} {2} {} {0 {x{1}}{", {"{1}", "b"}), "b {1}{hp} {2} {} {0 {xb}{");
    // A number too large for an index is left as text and does not fail.
    EXPECT_EQ(FormatText("{99999999999}", {"a"}), "{99999999999}");
}

} // namespace
} // namespace ostrel
