#include "app/widgets/tooltip.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/locale/texts.h"
#include "content/quests/quest_data.h"
#include "content/records/treasure_data.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_tier_tree.h"
#include "interaction/input/input_manager.h"
#include "persistence/game_settings.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "run/loot/loot_selection.h"
#include "run/loot/preview_row.h"
#include "run/loot/skip_loot_button.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/dungeon_deck_display.h"
#include "run/sheet/sheet_hearts.h"
#include "support/proofreading.h"
#include "support/quest_game.h"
#include "support/text_floor.h"

#include <set>

namespace ostrel {
namespace {

/// A quest at its first hand, with a few ways to the loot screen and the sheet.
class LootGame : public QuestGame {
public:
    explicit LootGame(GameOptions options = {}, std::string_view questName = "1-Cellar-B")
        : QuestGame(std::move(options)) {
        const auto quest = Quest(questName);
        quest->dialogueLines = {};
        Begin(quest);
    }

    LootSelection& Loot() const { return *Run().lootSelection; }
    CharacterSheet& Sheet() const { return *Run().charsheet; }
    std::shared_ptr<Hero> TheHero() const { return Run().GetHero(); }
    MonoCard& Offered(int index) const {
        return dynamic_cast<MonoCard&>(*Loot().Cards().at(index)->ViewCard());
    }

    void Offer(int level) {
        Run().Loot(level);
        RunUntil([this] { return Loot().AwaitsChoice(); });
    }

    void AwaitClosing() {
        RunUntil([this] { return !Loot().InLootSelection() && !Sheet().IsPresenting(); });
    }

    int DeckSize() {
        Tap("sheet_deck");
        RunFor(0.5f);
        Snap("deck");
        const int cards = Run().deckDisplay->carousel->Count();

        Tap("deck_close");
        RunFor(0.5f);
        return cards;
    }
};

TEST(LootScreen, ATapPreviewsAndTheButtonEquipsAndLevelsUp) {
    for (const engine::Int2 pixels : {engine::Int2(1920, 1080), {2400, 1080}, {1024, 768}}) {
        LootGame game({.pixels = pixels});
        for (const auto& item : *CurrentOstrel()->GetLevelEquipment(1)) {
            game.TheHero()->AddItem(item);
        }
        game.Step(2);
        game.TheHero()->TrackLevelUp();
        game.Offer(3);
        game.Snap(fmt::format("loot-{}", pixels.x));
        const auto item = game.Loot().Cards().at(1)->DataAs<TreasureData>();

        game.Tap(game.Offered(0));
        game.Tap(game.Offered(0));
        game.RunFor(0.6f);
        EXPECT_FALSE(game.Loot().CurrentHighlight() || game.CanReach("loot_equip"));

        game.Tap(game.Offered(1));
        game.RunFor(0.8f);
        game.Snap(fmt::format("loot-preview-{}", pixels.x));
        EXPECT_EQ(game.Loot().CurrentHighlight(), game.Loot().Cards()[1].get());

        game.Tap("loot_equip");
        game.AwaitClosing();
        EXPECT_EQ(game.TheHero()->GetSlotItem(item->slot), item);
        EXPECT_EQ(game.TheHero()->Level(), 2);
        EXPECT_FALSE(game.Sheet().Showing());
        game.Snap(fmt::format("loot-taken-{}", pixels.x));
    }
}

// A hat of two skills, a heart and a trait lays out a long row of cards to lose, and its tooltip has four
// lines.
TEST(LootScreen, APreviewOfAWornItemWithManyCardsStaysReadable) {
    for (const engine::Int2 pixels : {engine::Int2(1920, 1080), {1024, 768}}) {
        LootGame game({.pixels = pixels});
        const auto hat = game.Assets().Get<TreasureData>("Data/Treasures/Toadstool");
        game.TheHero()->AddItem(hat);
        game.Step(2);

        game.Loot().ShowTutorialLoot(game.TheHero(),
                                     {game.Assets().Get<TreasureData>("Data/Treasures/BearHat")}, false);
        game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
        game.Tap(game.Offered(0));
        game.RunFor(2.5f);
        ASSERT_TRUE(game.Loot().CurrentHighlight());
        game.Snap(fmt::format("loot-long-preview-{}", pixels.x));

        for (const std::string& fault : ProofreadLabels(game.Loot().Self())) {
            ADD_FAILURE() << pixels.x << ": " << fault;
        }

        // What a lost card does is told on the card, clear of the row of gains above it.
        const engine::Rect gains = engine::ScreenRectOf(game.Loot().gainedRow->Self());
        int told = 0;
        for (int index = 0; MonoBattleCard* card = game.Loot().lostRow->CardAt(index); ++index) {
            const auto* tooltip = card->Self().GetInChildren<Tooltip>();
            ASSERT_TRUE(tooltip != nullptr && tooltip->IsShowing());
            const engine::Rect toldAt = engine::ScreenRectOf(*tooltip->Self().Find("visuals"));
            EXPECT_FALSE(toldAt.Overlaps(gains)) << pixels.x;
            EXPECT_TRUE(engine::ScreenRectOf(card->Self()).Overlaps(toldAt)) << pixels.x;
            ++told;
        }
        EXPECT_EQ(told, 2);
    }
}

// What a gained card does is told on the card as well, so that the words stay clear of the offered cards
// above the row, the one raised and the others.
TEST(LootScreen, APreviewOfGainsTellsWhatTheCardsDoClearOfTheOffer) {
    const std::vector<std::vector<std::string_view>> offers{
        {"HedgeRobe", "Fork", "HornedHelm"},
        {"HedgeRobe", "HornedHelm", "Fork"},
        {"Breastplate", "HedgeRobe", "HornedHelm", "Fork"},
        // Summaries on two lines reach down to the equip button under a raised card.
        {"BarkWaistcoat", "Toadstool", "HedgeRobe", "Fork"}};
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}, {1440, 1080}}) {
        for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
            for (const auto& names : offers) {
                SCOPED_TRACE(fmt::format("{} {} {}", pixels.x,
                                         pointer == PointerKind::Mouse ? "mouse" : "touch", names.size()));
                LootGame game({.pixels = pixels, .pointer = pointer});
                LootSelection::Items items;
                for (const std::string_view name : names) {
                    items.push_back(TreasureData::Resolve(game.Assets(), name));
                }
                game.Loot().ShowTutorialLoot(game.TheHero(), items, false);
                game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
                for (int index = 0; index < std::ssize(names); ++index) {
                    if (pointer == PointerKind::Mouse) {
                        game.Hover(game.Offered(index).front);
                    } else {
                        game.Tap(game.Offered(index));
                    }
                    game.RunFor(2.5f);
                    game.Snap(fmt::format("loot-gains-{}-{}-{}", pixels.x, static_cast<int>(pointer), index));
                    for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                        ADD_FAILURE() << index << ": " << fault;
                    }
                }
            }
        }
    }
}

/// Deals the hero a bear hat, ends the fight and offers these items, and waits for the choice.
void OfferToAHeroInABearHat(LootGame& game, const std::vector<std::string_view>& names) {
    game.TheHero()->AddItem(TreasureData::Resolve(game.Assets(), "BearHat"));
    game.Step(2);
    LootSelection::Items items;
    for (const std::string_view item : names) {
        items.push_back(TreasureData::Resolve(game.Assets(), item));
    }
    game.Loot().ShowTutorialLoot(game.TheHero(), items, false);
    game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
}

/// Windows and languages whose words on the loot screen run widest or tallest for a tapped offer's button.
const struct {
    engine::Int2 pixels;
    LOCALE language;
} TakeItWindows[] = {{{1024, 576}, LOCALE::KO},     {{1024, 768}, LOCALE::ZHHANS},
                     {{1024, 576}, LOCALE::JA},     {{2400, 1080}, LOCALE::JA},
                     {{1024, 768}, LOCALE::KO},     {{2400, 1080}, LOCALE::ZHHANS},
                     {{1280, 720}, LOCALE::ZHHANT}, {{1280, 720}, LOCALE::EN}};

// By touch an offer is tapped, and "Take it" comes under it, over the strip of gains: its tall letters in
// Chinese, Japanese and Korean reach up to the button, and the strips' cards and hearts down to their edge.
TEST(LootScreen, TheButtonUnderATappedOfferLeavesTheGainsLabelWholeInEveryLanguage) {
    const std::vector<std::string_view> names{"BarkWaistcoat", "Toadstool", "HedgeRobe", "Fork"};
    for (const auto& [pixels, language] : TakeItWindows) {
        const std::string name = fmt::format("{}x{}-{}", pixels.x, pixels.y, static_cast<int>(language));
        SCOPED_TRACE(name);
        LootGame game({.pixels = pixels,
                       .pointer = PointerKind::Touch,
                       .settings = [language](GameSettings& settings) { settings.SetLocale(language); }});
        OfferToAHeroInABearHat(game, names);
        for (int index = 0; index < std::ssize(names); ++index) {
            game.Tap(game.Offered(index));
            game.RunFor(2.5f);
            game.Snap(fmt::format("loot-take-it-{}-{}", name, index));
            const engine::Rect button = engine::ScreenRectOf(game.Find("loot_equip"));
            const engine::Node& caption = *game.Loot().Self().Find("gained")->Find("tab")->Child(0);
            EXPECT_GE(button.min.y, engine::ScreenRectOf(caption).max.y) << index;
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                ADD_FAILURE() << index << ": " << fault;
            }
        }
    }
}

// What the cards of a preview do, the item's tooltip and the offer itself are drawn large enough to be read
// at every window size and shape, with a worn item to lose beside the one to gain.
TEST(LootScreen, EveryTextOfAPreviewIsDrawnAboveTheFloor) {
    // Five cards, as a hero with traits is offered, make the row smaller; two leave it its full size.
    const std::vector<std::vector<std::string_view>> offers{
        {"Breastplate", "Toadstool", "Fork", "HedgeRobe", "StatuesToga"}, {"Toadstool", "Fork"}};
    for (const engine::Int2 pixels :
         {engine::Int2(1024, 576), {1280, 720}, {1024, 768}, {2400, 1080}, {1920, 1080}}) {
        for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
            for (const auto& names : offers) {
                const char* device = pointer == PointerKind::Mouse ? "mouse" : "touch";
                SCOPED_TRACE(fmt::format("{}x{} {} {} cards", pixels.x, pixels.y, device, names.size()));
                LootGame game({.pixels = pixels, .pointer = pointer});
                const auto treasure = [&](std::string_view name) {
                    return game.Assets().Get<TreasureData>(fmt::format("Data/Treasures/{}", name));
                };
                game.TheHero()->AddItem(treasure("BearHat"));
                game.Step(2);

                LootSelection::Items items;
                for (const std::string_view name : names) {
                    items.push_back(treasure(name));
                }
                game.Loot().ShowTutorialLoot(game.TheHero(), items, false);
                game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
                for (const std::string& fault : FindTextBelowTheFloor(game.Loot().Self())) {
                    ADD_FAILURE() << fault;
                }
                for (int index = 0; index < std::ssize(names); ++index) {
                    if (pointer == PointerKind::Mouse) {
                        game.Hover(game.Offered(index).front);
                    } else {
                        game.Tap(game.Offered(index));
                    }
                    game.RunFor(2.5f);
                    ASSERT_TRUE(game.Loot().CurrentHighlight());
                    game.Snap(fmt::format("loot-floor-{}x{}-{}-{}-of-{}", pixels.x, pixels.y, device, index,
                                          names.size()));
                    for (const std::string& fault : FindTextBelowTheFloor(game.Loot().Self())) {
                        ADD_FAILURE() << index << ": " << fault;
                    }
                    for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                        ADD_FAILURE() << index << ": " << fault;
                    }
                }
            }
        }
    }
}

/// Every item that the home can come to own, whether it is owned yet or not.
LootSelection::Items EveryItem() {
    LootSelection::Items items;
    const OstrelTierTree& tree = *Ostrel::Tree();
    for (const auto* groups :
         {&tree.baseGroup, &tree.wendrakesGroup, &tree.blessingsGroup, &tree.lootGroup, &tree.miscGroup}) {
        for (const OstrelTierGroup& group : *groups) {
            for (const OstrelTierData& tier : group.tierData) {
                std::ranges::copy(tier.equipment, std::back_inserter(items));
                std::ranges::copy(tier.treasures, std::back_inserter(items));
            }
        }
    }
    return items;
}

/// The items whose flavour, and those whose title, each card fits smallest in the game's language: five of
/// each.
std::vector<LootSelection::Items> LongestWords(LootGame& game) {
    const LootSelection::Items items = EveryItem();
    std::vector<std::pair<float, std::shared_ptr<const TreasureData>>> flavours;
    std::vector<std::pair<float, std::shared_ptr<const TreasureData>>> titles;
    for (std::size_t start = 0; start < items.size(); start += 5) {
        const LootSelection::Items offer(items.begin() + static_cast<std::ptrdiff_t>(start),
                                         items.begin() +
                                             static_cast<std::ptrdiff_t>(std::min(items.size(), start + 5)));
        game.Loot().ShowTutorialLoot(game.TheHero(), offer, false);
        game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
        for (int index = 0; index < std::ssize(offer); ++index) {
            const engine::Node& card = game.Offered(index).Self();
            flavours.emplace_back(card.Find("flavour")->Get<engine::Label>()->FittedFontSize(), offer[index]);
            titles.emplace_back(card.Find("title")->Get<engine::Label>()->FittedFontSize(), offer[index]);
        }
        game.Loot().SelectCard(*game.Loot().Cards().front());
        game.AwaitClosing();
    }

    std::vector<LootSelection::Items> offers;
    for (auto* sizes : {&flavours, &titles}) {
        std::ranges::stable_sort(*sizes, {}, [](const auto& entry) { return entry.first; });
        auto& offer = offers.emplace_back();
        for (int index = 0; index < 5; ++index) {
            offer.push_back(sizes->at(index).second);
        }
    }
    return offers;
}

// Five offers make the row its smallest, and so do four beside a long goal, which shrinks the row nearly to
// where the goals step aside; a long flavour or title is fitted small on its card. Whatever the item and the
// language, what a card says stays above the floor, in the row and when the card is tapped to be read, and
// spills out of no box. The longest words of each language are tried at every size and shape.
TEST(LootScreen, TheLongestWordsOfEveryItemStayAboveTheFloorInAFullRow) {
    constexpr std::string_view LongGoal = "13-Temple-A";
    for (const LOCALE language : AllLocales) {
        const auto inLanguage = [language](GameSettings& settings) { settings.SetLocale(language); };
        std::vector<LootSelection::Items> offers;
        {
            LootGame game({.pixels = {1280, 720}, .pointer = PointerKind::Touch, .settings = inLanguage},
                          LongGoal);
            offers = LongestWords(game);
        }
        offers.emplace_back(offers.front().begin(), offers.front().end() - 1);
        for (const engine::Int2 pixels :
             {engine::Int2(1024, 576), {1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}}) {
            for (const LootSelection::Items& items : offers) {
                SCOPED_TRACE(fmt::format("{} {}x{}: {} of {}", LocaleCode(language), pixels.x, pixels.y,
                                         items.size(), items.front()->AssetName()));
                LootGame game({.pixels = pixels, .pointer = PointerKind::Touch, .settings = inLanguage},
                              LongGoal);
                game.Loot().ShowTutorialLoot(game.TheHero(), items, false);
                game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
                std::vector<std::string> faults = FindTextBelowTheFloor(game.Loot().Self());
                for (int index = 0; index < std::ssize(items); ++index) {
                    game.Tap(game.Offered(index));
                    game.RunFor(1.5f);
                    std::ranges::copy(FindTextBelowTheFloor(game.Offered(index).Self()),
                                      std::back_inserter(faults));
                    std::ranges::copy(ProofreadLabels(game.Offered(index).Self()),
                                      std::back_inserter(faults));
                }
                for (const std::string& fault : std::set(faults.begin(), faults.end())) {
                    ADD_FAILURE() << fault;
                }
            }
        }
    }
}

// What a worn item gives up is told in the row of losses, which leaves the titles of the hand's cards below
// it to be read.
TEST(LootScreen, ThePreviewOfLossesLeavesTheHandInView) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
            SCOPED_TRACE(
                fmt::format("{} wide, {}", pixels.x, pointer == PointerKind::Mouse ? "mouse" : "touch"));
            LootGame game({.pixels = pixels, .pointer = pointer});
            const auto treasure = [&](std::string_view name) {
                return game.Assets().Get<TreasureData>(fmt::format("Data/Treasures/{}", name));
            };
            game.TheHero()->AddItem(treasure("Sledgehammer"));
            game.Step(2);

            game.Loot().ShowTutorialLoot(
                game.TheHero(), {treasure("Fork"), treasure("BearHat"), treasure("Toadstool")}, false);
            game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
            if (pointer == PointerKind::Mouse) {
                game.Hover(game.Offered(0).front);
            } else {
                game.Tap(game.Offered(0));
            }
            game.RunFor(2.5f);
            ASSERT_TRUE(game.Loot().CurrentHighlight());
            ASSERT_TRUE(game.Loot().lostRow->CardAt(0) != nullptr);
            game.Snap(fmt::format("loot-losses-{}-{}", pixels.x,
                                  pointer == PointerKind::Mouse ? "mouse" : "touch"));
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                ADD_FAILURE() << fault;
            }
        }
    }
}

// By touch a tapped offer shows what it brings and takes in two strips under the row: the cards, the
// item's words and the box of hearts lie inside each strip's inked edge, whole, with the item's words on
// screen.
TEST(LootScreen, TheStripsOfATappedOfferHoldTheirCardsAndBoxesWhole) {
    // The panel's frame is inked this far inside its box: its shadow's margin and its line.
    constexpr float FrameEdge = 19.0f;
    const struct {
        std::string_view worn;
        std::string_view offered;
    } cases[] = {{"BearHat", "CaptainsCoat"},
                 {"Sledgehammer", "Fork"},
                 {"RainBarrel", "CaptainsCoat"},
                 {"Toadstool", "BearHat"}};
    for (const engine::Int2 pixels :
         {engine::Int2(1024, 576), {1280, 720}, {1024, 768}, {2400, 1080}, {1440, 1080}}) {
        for (const auto& [worn, offered] : cases) {
            SCOPED_TRACE(fmt::format("{}x{}: {} for {}", pixels.x, pixels.y, offered, worn));
            LootGame game({.pixels = pixels, .pointer = PointerKind::Touch});
            game.TheHero()->AddItem(TreasureData::Resolve(game.Assets(), worn));
            game.Step(2);
            game.Loot().ShowTutorialLoot(game.TheHero(),
                                         {TreasureData::Resolve(game.Assets(), "HedgeRobe"),
                                          TreasureData::Resolve(game.Assets(), offered)},
                                         false);
            game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
            game.Tap(game.Offered(1));
            game.RunFor(2.5f);
            game.Snap(fmt::format("loot-strips-{}x{}-{}-for-{}", pixels.x, pixels.y, offered, worn));
            const engine::Rect screen{{0.0f, 0.0f}, engine::ScreenSize()};
            for (const PreviewRow* row : {game.Loot().gainedRow.Get(), game.Loot().lostRow.Get()}) {
                const engine::Rect strip = engine::ScreenRectOf(row->Self());
                const float edge = FrameEdge * strip.Size().y / row->Self().Size().y;
                const engine::Rect inside{strip.min + edge, strip.max - edge};
                std::vector<const engine::Node*> held;
                for (int index = 0; MonoBattleCard* card = row->CardAt(index); ++index) {
                    if (card->Self().IsActive()) {
                        held.push_back(card->visuals.Get());
                    }
                }
                for (const Tooltip* tooltip : row->Self().GetAllInChildren<Tooltip>()) {
                    if (tooltip->Self().IsActive() && tooltip->IsShowing()) {
                        held.push_back(tooltip->Self().Find("visuals"));
                    }
                }
                for (const engine::Node* node : held) {
                    const engine::Rect box = engine::ScreenRectOf(*node);
                    EXPECT_TRUE(box.min.y >= inside.min.y && box.max.y <= inside.max.y)
                        << node->Path() << " spans " << box.min.y << " to " << box.max.y << " of "
                        << inside.min.y << " to " << inside.max.y;
                    EXPECT_TRUE(box.min.y >= screen.min.y && box.max.y <= screen.max.y) << node->Path();
                }
            }
        }
    }
}

/// Whether two panels overlap by more than their soft edges.
bool Meet(const engine::Rect& a, const engine::Rect& b) {
    constexpr float SoftEdge = 8.0f;
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > SoftEdge &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > SoftEdge;
}

bool OnScreen(const engine::Rect& panel) {
    const engine::Vec2 screen = engine::ScreenSize();
    return panel.min.x >= 0.0f && panel.min.y >= 0.0f && panel.max.x <= screen.x && panel.max.y <= screen.y;
}

// The offer stands clear of the quest's goal and of the hero's sheet, even when a card is raised to be read,
// and the sheet clear of the hand; a raised card stays wholly on screen.
// A quest with a timer has two goals on show, and Japanese makes their plates the widest; a hero's traits can
// lengthen the row by a card or two.
TEST(LootScreen, NoOfferHidesTheGoalOrGoesUnderTheSheet) {
    const struct {
        const char* quest;
        LOCALE locale;
        std::vector<Trait> traits;
    } quests[] = {{"1-Cellar-B", LOCALE::EN, {}},
                  {"2-Turnpike-B", LOCALE::EN, {}},
                  {"2-Turnpike-B", LOCALE::JA, {}},
                  {"1-Cellar-B", LOCALE::EN, {Trait::Selective}},
                  {"2-Turnpike-B", LOCALE::KO, {Trait::Selective, Trait::Covetous}}};
    for (const auto& [quest, locale, traits] : quests) {
        for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
            for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
                SCOPED_TRACE(fmt::format("{}, {}, {} traits, {} wide, {}", quest, static_cast<int>(locale),
                                         traits.size(), pixels.x,
                                         pointer == PointerKind::Mouse ? "mouse" : "touch"));
                LootGame game({.pixels = pixels,
                               .pointer = pointer,
                               .settings = [locale](GameSettings& settings) { settings.SetLocale(locale); }},
                              quest);
                for (const Trait trait : traits) {
                    game.TheHero()->AddTrait(trait);
                }
                game.Offer(3);
                ASSERT_EQ(game.Loot().Cards().size(), 3 + traits.size());
                game.RunFor(1.0f);
                game.Snap(fmt::format("loot-{}-{}-{}-{}", quest, static_cast<int>(locale), traits.size(),
                                      pixels.x));
                for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                    ADD_FAILURE() << fault;
                }
                for (const std::string& fault : ProofreadLabels(game.Loot().Self())) {
                    ADD_FAILURE() << fault;
                }
                const engine::Rect sheet = engine::ScreenRectOf(*game.Sheet().Self().Find("paper"));
                std::vector<engine::Rect> goals;
                for (const engine::Node* goal : game.Find("objectives").Children()) {
                    if (const engine::Node* plate = goal->Find("slide");
                        plate != nullptr && plate->IsActive()) {
                        goals.push_back(engine::ScreenRectOf(*plate));
                    }
                }
                ASSERT_FALSE(goals.empty());
                const auto clearOfTheGoals = [&](const engine::Rect& panel) {
                    return std::ranges::none_of(goals,
                                                [&](const engine::Rect& goal) { return Meet(panel, goal); });
                };
                EXPECT_TRUE(clearOfTheGoals(engine::ScreenRectOf(game.Loot().skipButton->Self())));

                for (int index = 0; index < static_cast<int>(game.Loot().Cards().size()); ++index) {
                    if (pointer == PointerKind::Mouse) {
                        game.Hover(game.Offered(index).front);
                    } else {
                        game.Tap(game.Offered(index));
                    }
                    game.RunFor(1.5f);
                    game.Snap(fmt::format("loot-raised-{}-{}-{}-{}-{}-{}", quest, static_cast<int>(locale),
                                          traits.size(), pixels.x, static_cast<int>(pointer), index));
                    for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                        ADD_FAILURE() << index << ": " << fault;
                    }
                    const engine::Rect raised = engine::ScreenRectOf(*game.Offered(index).visuals);
                    EXPECT_FALSE(Meet(raised, sheet)) << index;
                    EXPECT_TRUE(clearOfTheGoals(raised)) << index;
                    EXPECT_TRUE(OnScreen(raised)) << index;
                }
            }
        }
    }
}

// A card raised under the mouse grows from its middle, down towards the strip of gains that its preview
// opens: it stops short of the strip's tab, whose Chinese words fill their box to its top. Beside a quest's
// two goals and a sheet with traits, three offers put the middle one over the tab.
TEST(LootScreen, ARaisedOfferLeavesTheGainsTabWholeInEveryLanguage) {
    for (const LOCALE locale : {LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::EN, LOCALE::JA, LOCALE::KO}) {
        for (const engine::Int2 pixels : {engine::Int2(2400, 1080), {1920, 1080}, {1440, 1080}}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", pixels.x, pixels.y, static_cast<int>(locale)));
            LootGame game({.pixels = pixels,
                           .pointer = PointerKind::Mouse,
                           .settings = [locale](GameSettings& settings) { settings.SetLocale(locale); }},
                          "2-Turnpike-B");
            game.TheHero()->AddTrait(Trait::Selective);
            game.TheHero()->AddTrait(Trait::Covetous);
            game.Step(2);
            LootSelection::Items items;
            for (const std::string_view name : {"Colander", "UnluckyOpal", "BreadKnife"}) {
                items.push_back(TreasureData::Resolve(game.Assets(), name));
            }
            game.Loot().ShowTutorialLoot(game.TheHero(), items, false);
            game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
            const engine::Node& tab = *game.Loot().gainedRow->Self().Find("tab");
            for (int index = 0; index < std::ssize(items); ++index) {
                game.Hover(game.Offered(index).front);
                game.RunFor(1.5f);
                game.Snap(fmt::format("loot-raised-over-tab-{}x{}-{}-{}", pixels.x, pixels.y,
                                      static_cast<int>(locale), index));
                const engine::Rect raised = engine::ScreenRectOf(*game.Offered(index).visuals);
                const engine::Rect plate = engine::ScreenRectOf(tab);
                const bool apart =
                    raised.min.y >= plate.max.y || raised.max.x <= plate.min.x || raised.min.x >= plate.max.x;
                EXPECT_TRUE(apart) << index << ": the raised card comes down to " << raised.min.y
                                   << ", the tab reaches up to " << plate.max.y;
                for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                    ADD_FAILURE() << index << ": " << fault;
                }
            }
        }
    }
}

// "Take it" stands under the tapped card, as near its middle as the room allows: under the first card of a
// row that starts beside the hero's sheet it moves right, whole and clear of the sheet, and under the last
// it stays on screen; either way it stays above the tab of the strip of gains.
TEST(LootScreen, TheButtonUnderATappedOfferStaysWholeClearOfTheSheet) {
    const std::vector<std::string_view> names{"BarkWaistcoat", "Toadstool", "HedgeRobe", "Fork"};
    for (const auto& [pixels, language] : TakeItWindows) {
        const std::string name = fmt::format("{}x{}-{}", pixels.x, pixels.y, LocaleCode(language));
        SCOPED_TRACE(name);
        LootGame game({.pixels = pixels,
                       .pointer = PointerKind::Touch,
                       .settings = [language](GameSettings& settings) { settings.SetLocale(language); }});
        OfferToAHeroInABearHat(game, names);
        const engine::Rect sheet = engine::ScreenRectOf(*game.Sheet().Self().Find("paper"));
        for (const int index : {0, static_cast<int>(std::ssize(names)) - 1}) {
            game.Tap(game.Offered(index));
            game.RunFor(2.5f);
            game.Snap(fmt::format("loot-take-it-ends-{}-{}", name, index));
            const engine::Rect button = engine::ScreenRectOf(game.Find("loot_equip"));
            const engine::Rect card = engine::ScreenRectOf(*game.Offered(index).visuals);
            const float middle = (button.min.x + button.max.x) * 0.5f;
            EXPECT_GE(button.min.x, sheet.max.x) << index << ": the button starts at " << button.min.x
                                                 << ", under the sheet ending at " << sheet.max.x;
            EXPECT_TRUE(OnScreen(button)) << index << ": " << button.min.x << " to " << button.max.x;
            EXPECT_TRUE(middle >= card.min.x && middle <= card.max.x)
                << index << ": the button's middle " << middle << " lies outside the card's " << card.min.x
                << " to " << card.max.x;
            EXPECT_LE(button.max.y, card.min.y) << index << ": the button comes up over its card";
            const engine::Rect tab = engine::ScreenRectOf(*game.Loot().gainedRow->Self().Find("tab"));
            EXPECT_FALSE(Meet(button, tab)) << index << ": the button comes down to " << button.min.y
                                            << ", the tab of gains reaches up to " << tab.max.y;
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                ADD_FAILURE() << index << ": " << fault;
            }
            game.Tap(game.Offered(index));
            game.RunFor(1.0f);
        }
    }
}

// The hint over the offer says what to do with the device in hand: point with a mouse, tap with a finger,
// move onto a card with a gamepad. It changes with the device while the offer is up.
TEST(LootScreen, TheHintIsWordedForTheDeviceInUse) {
    using Style = InputManager::ControllerStyle;
    const struct {
        Style style;
        const char* id;
    } devices[] = {
        {Style::Touch, "loot_hint_touch"}, {Style::Mouse, "loot_hint"}, {Style::Xbox, "loot_hint_pad"}};

    for (const LOCALE language : AllLocales) {
        SCOPED_TRACE(LocaleCode(language));
        LootGame game({.pixels = {1280, 720},
                       .pointer = PointerKind::Touch,
                       .settings = [language](GameSettings& settings) { settings.SetLocale(language); }});
        game.Offer(2);
        std::set<std::string> wordings;
        for (const auto& [style, id] : devices) {
            game.Manager().Input()->SetStyle(style);
            game.RunFor(0.5f);
            const std::string wanted = UIText(id);
            wordings.insert(wanted);
            std::vector<std::string> shown;
            for (const engine::Label* label :
                 game.Loot().Self().Find("choose")->GetAllInChildren<engine::Label>()) {
                if (label->IsLive()) {
                    shown.push_back(label->Text());
                }
            }
            EXPECT_EQ(std::ranges::count(shown, wanted), 1) << id << ": " << engine::Join(shown, " | ");
            if (style == Style::Touch) {
                game.Snap(fmt::format("loot-hint-touch-{}", LocaleCode(language)));
            }
            for (const std::string& fault : ProofreadLabels(*game.Loot().Self().Find("choose"))) {
                ADD_FAILURE() << id << ": " << fault;
            }
        }
        EXPECT_EQ(wordings.size(), 3u) << "each device has words of its own";
    }
}

// Early on, few items are unlocked and the offer may hold a single card: raised, it stays clear of the skip
// card beside it, and, like an end card of a larger offer, it grows only as far as its whole face and title
// stay on screen, clear of the hero's sheet and the goals.
TEST(LootScreen, ASingleCardOfferedGrowsClearOfTheSkipCard) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
            const char* const kind = pointer == PointerKind::Mouse ? "mouse" : "touch";
            SCOPED_TRACE(fmt::format("{} wide, {}", pixels.x, kind));
            LootGame game({.pixels = pixels, .pointer = pointer});
            game.Loot().ShowTutorialLoot(game.TheHero(), {TreasureData::Resolve(game.Assets(), "Fork")},
                                         false);
            game.Run().ActivateDeactivateSkipButton(true);
            game.RunUntil([&] { return game.Loot().AwaitsChoice(); });
            ASSERT_EQ(game.Loot().Cards().size(), 1U);
            if (pointer == PointerKind::Mouse) {
                game.Hover(game.Offered(0).front);
            } else {
                game.Tap(game.Offered(0));
            }
            game.RunFor(1.5f);
            game.Snap(fmt::format("loot-single-{}-{}", pixels.x, kind));
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                ADD_FAILURE() << fault;
            }
            const engine::Rect raised = engine::ScreenRectOf(*game.Offered(0).visuals);
            EXPECT_FALSE(Meet(raised, engine::ScreenRectOf(game.Loot().skipButton->Self())));
            EXPECT_TRUE(OnScreen(raised)) << raised.max.y;
            EXPECT_TRUE(OnScreen(engine::ScreenRectOf(game.Offered(0).cardName->Self())));
            EXPECT_FALSE(Meet(raised, engine::ScreenRectOf(*game.Sheet().Self().Find("paper"))));
            for (const engine::Node* goal : game.Find("objectives").Children()) {
                if (const engine::Node* plate = goal->Find("slide"); plate != nullptr && plate->IsActive()) {
                    EXPECT_FALSE(Meet(raised, engine::ScreenRectOf(*plate))) << goal->Name();
                }
            }
        }
    }
}

// Where the goals leave the offer too little room they slide away, and they come back once the loot is taken.
TEST(LootScreen, GoalsSetAsideForAnOfferComeBackAfterIt) {
    LootGame game({.pixels = {1280, 720}}, "2-Turnpike-B");
    ASSERT_TRUE(game.Run().Objectives().OnScreen());
    game.Offer(3);
    game.RunFor(1.0f);
    EXPECT_FALSE(game.Run().Objectives().OnScreen());

    game.Tap("loot_skip");
    game.AwaitClosing();
    game.RunFor(1.0f);
    EXPECT_TRUE(game.Run().Objectives().OnScreen());
    for (const engine::Node* goal : game.Find("objectives").Children()) {
        if (goal->IsActive()) {
            EXPECT_EQ(engine::ScreenRectOf(*goal->Find("slide")), engine::ScreenRectOf(*goal))
                << goal->Name();
        }
    }
}

TEST(LootScreen, OnlyTheFirstChoiceCountsAndTheSheetCannotBeClosedOnIt) {
    LootGame game({.pointer = PointerKind::Mouse});
    game.Offer(1);
    const std::shared_ptr<Card> card = game.Loot().Cards().at(0);
    const int gold = game.Run().GoldEarned().loot;
    int choices = 0;
    game.Loot().SelectionCallback.Add([&] { ++choices; });

    game.Click(game.Offered(0));
    game.Loot().SelectCard(*card);
    game.Loot().OnSkip();
    game.Step(2);
    game.Click("sheet_toggle");
    EXPECT_TRUE(game.Sheet().Showing());

    game.AwaitClosing();
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(game.Run().GoldEarned().loot, gold);
    EXPECT_FALSE(game.Run().selectedLoot);
}

TEST(LootScreen, SkippingBringsATreasureOrNothingWhenNoneIsUnlocked) {
    LootGame game;
    game.Offer(1);
    game.Tap("loot_skip");
    game.AwaitClosing();
    EXPECT_TRUE(std::exchange(game.Run().selectedLoot, false));

    CurrentOstrel()->SetGroupTierLevel(TierGroup::Base, 1, false);
    game.Offer(1);
    EXPECT_TRUE(game.Loot().Cards().empty());
    game.Tap("loot_skip");
    game.AwaitClosing();
    EXPECT_FALSE(game.Run().selectedLoot);
}

TEST(LootScreen, TheStickStepsAlongTheCardsOntoTheSkipButtonAndBack) {
    LootGame game;
    game.PressKey(engine::Key::Q);
    game.Manager().Input()->SetStyle(InputManager::ControllerStyle::Xbox);
    game.Offer(1);
    DungeonStateManager& run = game.Run();
    const auto count = static_cast<int>(game.Loot().Cards().size());
    ASSERT_GE(count, 2);

    const auto card = [&](int index) -> INavigable* { return &game.Offered(index); };
    for (int index = 0; index < count; ++index) {
        run.InputMove({1.0f, 0.0f});
        EXPECT_EQ(run.NavFocused(), card(index));
    }

    run.InputMove({1.0f, 0.0f});
    EXPECT_EQ(run.NavFocused(), game.Loot().skipButton.Get());
    run.InputMove({-1.0f, 0.0f});
    EXPECT_EQ(run.NavFocused(), card(count - 1));
}

TEST(HeroSheet, FollowsTheHeroAndOpensItsDeckSkillsAndTraits) {
    LootGame game;
    game.Tap("sheet_toggle");
    game.RunFor(0.5f);
    const int before = game.DeckSize();

    game.TheHero()->AddBonusHealth(20);
    game.TheHero()->AddTrait(Trait::Wise);
    game.TheHero()->AddFountain(FountainData::Name::Stupidity);
    game.RunFor(2.0f);
    game.Snap("sheet");
    EXPECT_GT(game.DeckSize(), before);

    int hearts = 0;
    game.Sheet().Self().GetInChildren<SheetHearts>()->Self().Visit([&](const engine::Node& node) {
        hearts += node.Name() == "heart" && node.LocalScale().x == 1.0f ? 1 : 0;
    });
    EXPECT_EQ(hearts, game.TheHero()->Health());

    for (const char* entry : {"SheetSkill", "sheet_traits", "sheet_traits"}) {
        game.Tap(entry);
        game.RunFor(0.8f);
        game.Snap(entry);
        EXPECT_TRUE(game.Run().deckDisplay->Showing()) << entry;
        game.Tap("deck_close");
        game.RunFor(0.5f);
    }
    EXPECT_EQ(game.Run().CurrentState(), DungeonState::PlayCards);
}

// The traits' heading points onwards, and answers a click, only while there are traits to read.
TEST(HeroSheet, TheTraitsHeadingOpensSomethingOnlyWhenThereAreTraits) {
    LootGame game({.pointer = PointerKind::Mouse});
    game.Tap("sheet_toggle");
    game.RunFor(1.0f);
    const engine::Node& heading = game.Find("sheet_traits");
    const auto pointsOnwards = [&] {
        for (const engine::Image* image : heading.GetAllInChildren<engine::Image>()) {
            if (image->IsLive() && image->GetSprite() &&
                image->GetSprite()->Name().ends_with("chevronRight")) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(game.TheHero()->Traits().empty());
    game.Snap("sheet_no_traits");
    EXPECT_FALSE(pointsOnwards());
    EXPECT_FALSE(heading.Get<engine::Button>()->IsInteractable());

    game.TheHero()->AddTrait(Trait::Wise);
    game.RunFor(2.0f);
    game.Snap("sheet_a_trait");
    EXPECT_TRUE(pointsOnwards());
    EXPECT_TRUE(heading.Get<engine::Button>()->IsInteractable());
}

TEST(HeroSheet, ALongFountainNameStaysReadable) {
    LootGame game;
    game.TheHero()->AddFountain(FountainData::Name::Clairvoyance);
    game.Tap("sheet_toggle");
    game.RunFor(1.0f);
    game.Tap("sheet_traits");
    game.RunFor(1.5f);
    game.Snap("sheet_fountain");
    for (const std::string& fault : ProofreadLabels(engine::World::Current().Root())) {
        ADD_FAILURE() << fault;
    }
}

TEST(HeroSheet, ASkillOpensNothingOutsideTheCardPlay) {
    LootGame game;
    game.Run().SetState(DungeonState::Loot, {.force = true});
    game.Sheet().ShowSkills({Skill::Fire, 2});
    EXPECT_FALSE(game.Run().deckDisplay->Showing());
}

} // namespace
} // namespace ostrel
