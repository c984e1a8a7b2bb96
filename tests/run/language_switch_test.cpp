/*
 * Switches the language in the middle of play and checks that texts on screen follow, in the home,
 * in a quest and in a battle. SwitchTo notes which catalogue ids each visible label could be
 * showing, changes the setting, and then compares the same labels with the new catalogue. Start
 * and Name have to come first: one supplies the game and the English catalogue, the other the
 * hero's name that is looked for after each switch.
 */
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/locale/locale_manager.h"
#include "content/locale/locale_string_entry.h"
#include "content/locale/translation_catalog.h"
#include "content/records/class_data.h"
#include "engine/assets/loader.h"
#include "engine/core/utf8.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_save_data.h"
#include "home/screens/home_screen.h"
#include "persistence/game_settings.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>
#include <set>

namespace ostrel {
namespace {

/// Switches the language as the options do, and checks that every text on screen that the old language has a
/// translation for now shows the new language's.
class LanguageSwitch : public testing::Test {
protected:
    template <class T>
    T& Start(std::unique_ptr<T> started) {
        // The reference is taken before ownership moves to the fixture, so the caller keeps the
        // derived type while game holds the base.
        T& typed = *started;
        game = std::move(started);

        // The English catalogue holds every source text, and so tells which labels show one.
        LocaleManager::Instance()->LoadTranslation(LOCALE::EN, false);
        // Loading is only requested above; finishing it here makes the texts available before the
        // first comparison.
        engine::Loader::Current().CompleteRequests();
        return typed;
    }

    static const std::map<std::string, std::string, std::less<>>& TextsOf(LOCALE language) {
        return LocaleManager::Instance()->GetTranslationCatalog(language)->translations;
    }

    std::vector<engine::Label*> Shown() {
        std::vector<engine::Label*> shown;
        for (engine::Label* label : game->GetWorld().Root().GetAllInChildren<engine::Label>()) {
            // Live labels with some text are the ones a player could read; the rest are of no
            // interest.
            if (label->IsLive() && !label->Text().empty()) {
                shown.push_back(label);
            }
        }
        return shown;
    }

    void SwitchTo(LOCALE language, std::string_view where) {
        const LOCALE before = PlayerSettings()->Locale();
        // Keyed by label, so a label created by the switch itself has no entry and is skipped
        // later. One text may match several ids, and all are kept.
        std::map<engine::Label*, std::vector<std::string>> ids;
        for (engine::Label* label : Shown()) {
            for (const auto& [id, text] : TextsOf(before)) {
                if (text == LocaleStringEntry::Sanitize(label->Text())) {
                    ids[label].push_back(id);
                }
            }
        }

        PlayerSettings()->SetLocale(language);
        // The new catalogue has to be loaded before the game runs on, and the labels then get half
        // a second to refresh.
        engine::Loader::Current().CompleteRequests();
        game->RunFor(0.5f);

        int followed = 0;
        for (engine::Label* label : Shown()) {
            const auto found = ids.find(label);
            if (found == ids.end()) {
                continue;
            }

            // Texts that two ids share in one language may differ in the other; any of them will do.
            std::set<std::string> wanted;
            for (const std::string& id : found->second) {
                const auto text = TextsOf(language).find(id);
                // An id without a translation is expected in English. An id missing there as well
                // makes at() throw.
                wanted.insert(text != TextsOf(language).end() ? text->second : TextsOf(LOCALE::EN).at(id));
            }
            const std::string shown = LocaleStringEntry::Sanitize(label->Text());
            // If the old text is also right in the new language, an unchanged label proves
            // nothing, so it is neither checked nor counted. The first id is enough, since all of
            // them had the same text before.
            if (wanted.contains(TextsOf(before).at(found->second.front()))) {
                continue;
            }

            // English shows its source text, which the catalogue holds in its tables' form.
            EXPECT_TRUE(wanted.contains(shown)) << where << ": " << label->Self().Path() << " still shows "
                                                << shown << " for " << found->second.front();
            followed += wanted.contains(shown) ? 1 : 0;
        }
        // Guards against a pass with nothing compared: at least three labels must really have
        // changed to the right text.
        EXPECT_GE(followed, 3) << where << ": too few texts on screen to tell";
        ExpectNameShown(where);
    }

    /// The hero's name stays as it was given, and every character of it has a glyph in the label's font.
    void ExpectNameShown(std::string_view where) {
        int found = 0;
        for (engine::Label* label : Shown()) {
            if (label->Text().find(name) == std::string::npos) {
                continue;
            }
            ++found;
            const engine::Font& font = *label->GetFont();
            // Decoding gives whole characters instead of bytes. The typeface is asked for per
            // character, as one font may draw on several.
            for (const char32_t character : engine::utf8::Decode(name)) {
                EXPECT_TRUE(font.TypefaceFor(character).Face().Has(character))
                    << where << ": " << label->Self().Path() << " cannot draw " << name;
            }
        }
        EXPECT_GT(found, 0) << where << ": " << name << " is nowhere on screen";
    }

    void Name(HeroData& hero, std::string given, LOCALE language) {
        // The name is kept for the checks as well as given to the hero, so the two cannot differ.
        name = std::move(given);
        hero.heroName = name;
        hero.nameLocale = language;
    }

    std::unique_ptr<Game> game;
    std::string name;
};

TEST_F(LanguageSwitch, RefreshesTheHomeTheQuestAndTheBattle) {
    QuestGame& quest = Start(std::make_unique<QuestGame>());
    // Named before the quest begins, so the hero enters it with this name. Its Chinese characters
    // must still be drawn when the rest of the screen is Korean or English.
    Name(*CurrentOstrel()->wendrakes.front()->heroData(), "石阿墩", LOCALE::ZHHANT);
    quest.Begin("TrialFight");
    quest.RunFor(1.0f);
    SwitchTo(LOCALE::KO, "quest");
    // Each switch starts from the language the last one left, so going back tests the opposite
    // direction too.
    SwitchTo(LOCALE::ZHHANT, "quest");

    quest.WalkIntoBattle();
    quest.RunFor(1.0f);
    SwitchTo(LOCALE::KO, "battle");
    SwitchTo(LOCALE::EN, "battle");
}

TEST_F(LanguageSwitch, RefreshesTheHomeAndKeepsAnEnglishName) {
    Game& home = Start(std::make_unique<Game>());
    OstrelSaveData save = home.FreshHome();
    save.journal = {0};
    auto hero = std::make_shared<HeroData>();
    hero->SetClass(ClassData::GetClassData("Chump", 0));
    hero->Randomise();
    // Naming comes after Randomise, so the given name is the one that stands.
    Name(*hero, "Kezia Lark", LOCALE::EN);
    save.wendrakes.push_back(hero);
    home.Play(save);

    for (const char* button : {"WendrakesBtn", "roster_card0"}) {
        // A tap is made only once the screen is at rest, so that it meets the button in its final
        // place.
        home.RunUntil([] { return HomeScreen().IsAtRest(); });
        home.RunFor(1.5f);
        home.Tap(button);
    }
    // The second tap starts another change of screen. Switching before the details are up would
    // compare labels that are about to go.
    home.RunUntil([] {
        return HomeScreen().CurrentState() == OstrelState::WendrakesDetails && HomeScreen().IsAtRest();
    });
    home.RunFor(1.5f);
    SwitchTo(LOCALE::ZHHANT, "home");
    SwitchTo(LOCALE::KO, "home");
    SwitchTo(LOCALE::EN, "home");
}

} // namespace
} // namespace ostrel
