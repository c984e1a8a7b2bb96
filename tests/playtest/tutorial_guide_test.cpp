#include "app/game_manager.h"
#include "app/widgets/ui_selectable.h"
#include "battle/battle_manager.h"
#include "battle/views/battle_view.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/input/device_event.h"
#include "engine/platform/files.h"
#include "engine/platform/headless_host.h"
#include "engine/render/canvas.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/input_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "playtest/battle_player.h"
#include "playtest/game_subject.h"
#include "playtest/photographer.h"
#include "playtest/playtest.h"
#include "playtest/quest_player.h"
#include "playtest/tutorial_guide.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/dungeon_hero.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/sheet/character_sheet.h"
#include "support/proofreading.h"
#include "support/run_size.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

namespace ostrel::playtest {
namespace {

constexpr int SlideSteps = 30;

Report Play(const Options& options, Player& player, std::string_view what) {
    GameSubject game;
    std::ostringstream out;
    const Report report = Run(options, game, player, out);
    EXPECT_TRUE(report.Passed()) << what << ", seed " << options.seed << '\n' << out.str();
    return report;
}

/// The careful player, except that once the named step of a stage is on screen, the game is interrupted.
class Interrupter final : public Player {
public:
    enum class Way { Skip, Abandon, Die, Quit };

    Interrupter(const Options& options, Way way, std::string_view stage, int step)
        : player(MakePlayer(options)), way(way), stage(stage), step(step) {}

    void Act(engine::PointerDriver& pointer) override {
        if (!moves.empty()) {
            if (--patience <= 0) {
                pointer.Tap(moves.front());
                moves.erase(moves.begin());
                patience = SlideSteps;
            }
            return;
        }

        GameManager* game = GameManager::instance;
        if (!done && way == Way::Skip && game && game->confirmPrompt && game->dungeon) {
            pointer.Tap("btn_no");
            done = true;
            return;
        }

        const TutorialRun* run = TutorialGuide::Running();
        if (!done && way != Way::Skip && run && run->Name().ends_with(stage) && run->StepNumber() == step &&
            !game->Input()->IsLocked()) {
            done = true;
            Interrupt(*game);
            return;
        }
        player->Act(pointer);
    }

    bool done = false;

private:
    void Interrupt(GameManager& game) {
        switch (way) {
        case Way::Skip:
            break;
        case Way::Abandon:
            moves = {game.optionsBtn.Get(), "actions/abandon", "btn_yes"};
            break;
        case Way::Quit:
            // Back to the title, from where the careful player continues the game. A quest offers no way
            // back there: leaving one is closing the game.
            if (game.ActiveOstrel() == nullptr) {
                throw engine::Error("The game is closed");
            }
            moves = {game.optionsBtn.Get(), "actions/mainMenu", "btn_yes"};
            break;
        case Way::Die:
            // As a hero would who has lost every heart.
            if (BattleManager* battle = game.ActiveBattle()) {
                battle->GameOver(VictoryState::Lose);
            }
            break;
        }
        patience = SlideSteps;
    }

    std::unique_ptr<Player> player;
    Way way;
    std::string stage;
    int step;
    std::vector<engine::Target> moves;
    int patience = 0;
};

TEST(TutorialGuide, TheCarefulPlayerFinishesItByTouchAndByMouseAtEverySpeed) {
    constexpr std::array speeds{0.5f, 1.0f, 5.0f};
    for (int seed = 0; seed < RunSize(3, 50); ++seed) {
        const Options options{.seed = seed,
                              .until = {Goal::Kind::Tutorial},
                              .input =
                                  seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse,
                              .speed = speeds[seed % speeds.size()]};
        EXPECT_TRUE(Play(options, *MakePlayer(options), "the tutorial").reached);
    }
}

TEST(TutorialGuide, SkippedInterruptedOrLostItLeavesAGameThatGoesOn) {
    using enum Interrupter::Way;
    struct Case {
        Interrupter::Way way;
        std::string_view stage;
        int step;
        Goal goal;
    };
    const Case cases[] = {
        {Skip, "", 0, {Goal::Kind::Quests, 1}},
        {Abandon, "CellarFirstTurn", 5, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstTurn", 8, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstTurn", 16, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstFight", 2, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstLoot", 2, {Goal::Kind::Tutorial}},
        {Abandon, "CellarSecondTurn", 3, {Goal::Kind::Tutorial}},
        {Die, "CellarFirstFight", 3, {Goal::Kind::Tutorial}},
        {Quit, "HomeFirstVisit", 2, {Goal::Kind::Tutorial}},
    };

    int seed = 10;
    for (const Case& each : cases) {
        const Options options{.seed = ++seed, .until = each.goal};
        Interrupter player(options, each.way, each.stage, each.step);
        const std::string what =
            fmt::format("{} at {} {}", engine::EnumName(each.way), each.stage, each.step);
        const Report report = Play(options, player, what);

        EXPECT_TRUE(player.done) << what;
        EXPECT_TRUE(report.reached) << what;
        if (each.way == Skip) {
            EXPECT_TRUE(report.tally.tutorialFinished);
        }
    }
}

// The long form of the test above: the quest abandoned at every step of each of its stages. A step that
// passes within a frame, with the input locked throughout, cannot be caught and is counted apart.
TEST(TutorialGuide, AbandonedAtAnyStepItLeavesAGameThatGoesOn) {
    if (RunSize(0, 1) == 0) {
        GTEST_SKIP() << "the long form runs with OSTREL_LONG_TESTS";
    }
    const std::pair<std::string_view, int> stages[] = {
        {"CellarFirstTurn", 19}, {"CellarFirstFight", 5}, {"CellarFirstLoot", 3}, {"CellarSecondTurn", 8}};

    int seed = 100;
    int caught = 0;
    for (const auto& [stage, steps] : stages) {
        for (int step = 0; step < steps; ++step) {
            const Options options{.seed = ++seed, .until = {Goal::Kind::Tutorial}};
            Interrupter player(options, Interrupter::Way::Abandon, stage, step);
            const Report report = Play(options, player, fmt::format("abandoned at {} {}", stage, step));
            EXPECT_TRUE(report.reached) << stage << ' ' << step;
            caught += player.done ? 1 : 0;
        }
    }
    // Fifteen of the steps are bubbles, which wait for the player.
    std::cout << caught << " of 35 steps were caught and abandoned\n";
    EXPECT_GE(caught, 14);
}

TEST(TutorialGuide, AGameClosedInTheMiddleOfItContinues) {
    const engine::TemporaryFolder home;
    for (const int step : {6, 12}) {
        Options options{.seed = step, .home = home.Path() / std::to_string(step)};
        GameSubject game;
        std::ostringstream out;
        Interrupter closer(options, Interrupter::Way::Quit, "CellarFirstTurn", step);
        playtest::Run(options, game, closer, out);
        ASSERT_TRUE(closer.done) << out.str();

        options.until = {Goal::Kind::Quests, 1};
        EXPECT_TRUE(Play(options, *MakePlayer(options), "continued").reached);
    }
}

/// The careful player, counting the bubbles that finished stages have left on the canvas that outlives the
/// screens.
class BubbleCounter final : public Player {
public:
    explicit BubbleCounter(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        if (const GameManager* game = GameManager::instance; game && game->canvas) {
            const engine::Node& canvas = game->canvas->Self();
            int bubbles = 0;
            for (int i = 0; i < canvas.ChildCount(); ++i) {
                bubbles += canvas.Child(i)->Get<TutorialPrompt>() != nullptr ? 1 : 0;
            }
            most = std::max(most, bubbles);
            last = bubbles;
        }
        player->Act(pointer);
    }

    std::unique_ptr<Player> player;
    int most = 0;
    int last = 0;
};

TEST(TutorialGuide, EachFinishedStageTakesItsBubblesAway) {
    const Options options{.seed = 4, .until = {Goal::Kind::Quests, 1}};
    BubbleCounter counter(options);
    Play(options, counter, "counting bubbles");

    // A stage's two bubbles shrink there once it ends; left behind, five stages would leave ten.
    EXPECT_GT(counter.most, 0);
    EXPECT_LE(counter.most, 2);
    EXPECT_EQ(counter.last, 0);
}

/// What the hint bar outside a fight says.
std::string HintBarText() {
    const GameManager* game = GameManager::instance;
    const Prompt* bar = game ? game->labelPrompt.Get() : nullptr;
    const auto labels = bar ? bar->Self().GetAllInChildren<engine::Label>() : std::vector<engine::Label*>{};
    return bar && bar->IsShowing() && !labels.empty() ? labels.front()->Text() : "";
}

/// Does what each bubble asks with the keyboard's keys or the gamepad's buttons alone: Submit, the four
/// directions to move the focus, and the held end of the turn. What no bubble asks for (the rest of a fight,
/// the choice of loot) is left to the careful player.
class DevicePlayer final : public Player {
public:
    enum class Device { Keyboard, Gamepad };

    DevicePlayer(const Options& options, Device device) : player(MakePlayer(options)), device(device) {}

    void Act(engine::PointerDriver& pointer) override {
        if (++steps > MostSteps) {
            const TutorialRun* run = TutorialGuide::Running();
            throw engine::Error("The tutorial is not over after {} steps, at step {} of {}", MostSteps,
                                run ? run->StepNumber() : -1, run ? run->Name() : "none");
        }
        engine::HeadlessHost& host = pointer.Devices();
        if (held) {
            // Let go once the turn has ended, or at once of anything but the end-turn button.
            const DungeonStateManager* run = GameManager::instance->dungeon.Get();
            if (*held != Button::EndTurn || run == nullptr ||
                run->CurrentState() != DungeonState::PlayCards) {
                Send(host, *held, false);
                held.reset();
                patience = ReadSteps;
            }
            return;
        }
        if (--patience > 0) {
            return;
        }

        GameManager* game = GameManager::instance;
        if (game == nullptr || game->Input() == nullptr || game->WhitingOut()) {
            return;
        }
        // The question whether to be shown the ropes: Submit says yes.
        const DungeonStateManager* quest = game->dungeon.Get();
        if (game->confirmPrompt && quest && quest->Turn() == 0 &&
            (quest->CurrentState() == DungeonState::Setup ||
             quest->CurrentState() == DungeonState::FirstLoot)) {
            Press(host, Button::Submit);
            ++presses;
            return;
        }

        const TutorialRun* run = TutorialGuide::Running();
        const TutorialStep* step = run ? run->CurrentStep() : nullptr;
        if (step == nullptr || step->action != TutorialStep::Action::Prompt) {
            player->Act(pointer);
            return;
        }
        const TutorialPrompt* bubble = run->CurrentBubble();
        if (bubble == nullptr || !bubble->IsShown() || game->Input()->IsLocked() || game->ActiveOptions()) {
            return;
        }

        using Trigger = TutorialStep::AdvanceTrigger;
        switch (step->advanceTrigger) {
        case Trigger::Click:
            Press(host, Button::Submit);
            break;
        case Trigger::EndTurn:
            Send(host, Button::EndTurn, true);
            held = Button::EndTurn;
            break;
        case Trigger::Ostrel:
            // Submit on the page of an adventure sets out, whatever has the focus.
            if (step->advanceTriggerId == "EnterDungeon") {
                Press(host, Button::Submit);
            } else {
                Reach(host, *game->ostrel, HomeTarget(*game->ostrel, step->advanceTriggerId));
            }
            break;
        case Trigger::PlayCard:
            PlayCard(host, *game->dungeon, std::atoi(step->advanceTriggerId.c_str()));
            break;
        default:
            throw engine::Error("No key does what the bubble of {} asks", run->Name());
        }
        ++presses;
    }

    int presses = 0;

private:
    enum class Button { Submit, Up, Down, Left, Right, EndTurn };
    static constexpr int ReadSteps = 20;
    static constexpr int MostMoves = 30;
    static constexpr int MostSteps = 30000;

    static INavigable* HomeTarget(const OstrelStateManager& home, std::string_view id) {
        const OstrelMap& map = *home.map;
        if (id == "Map") {
            return home.buttons->Child(3)->Get<UISelectable>();
        }
        return id == "Adventure" && !map.adventures.empty() ? map.adventures.front().Get() : nullptr;
    }

    void PlayCard(engine::HeadlessHost& host, DungeonStateManager& run, int index) {
        if (!run.IsPlacingCard()) {
            Card* card = run.CardInHand(index);
            Reach(host, run, card ? CommonDungeonManager::ViewOf(*card) : nullptr);
            return;
        }
        // The cell that the step allows, or else the first that takes the card.
        INavigable* cell = run.dungeonLayout->getTileAt(run.validPlacing.x, run.validPlacing.y, false);
        const bool listed =
            std::ranges::any_of(run.Navs(), [&](const auto& nav) { return nav.Get() == cell; });
        if (run.validPlacing == engine::Int2(0) || !listed) {
            cell = run.Navs().empty() ? nullptr : run.Navs().front().Get();
        }
        Reach(host, run, cell);
    }

    /// One move of the focus towards the target, or Submit once it is there.
    void Reach(engine::HeadlessHost& host, const CommonDungeonManager& screen, INavigable* target) {
        if (target == nullptr) {
            throw engine::Error("The bubble names something that is not on screen");
        }
        INavigable* focused = screen.NavFocused();
        if (focused == target) {
            moves = 0;
            Press(host, Button::Submit);
            return;
        }
        if (++moves > MostMoves) {
            throw engine::Error("The focus does not come to what the bubble names");
        }
        const engine::Vec2 way = focused ? engine::Vec2(target->ScreenPosition() - focused->ScreenPosition())
                                         : engine::Vec2(1.0f, 0.0f);
        if (std::abs(way.x) >= std::abs(way.y)) {
            Press(host, way.x > 0.0f ? Button::Right : Button::Left);
        } else {
            Press(host, way.y > 0.0f ? Button::Up : Button::Down);
        }
    }

    void Press(engine::HeadlessHost& host, Button button) {
        Send(host, button, true);
        held = button;
        patience = ReadSteps;
    }

    void Send(engine::HeadlessHost& host, Button button, bool down) const {
        if (device == Device::Keyboard) {
            static constexpr std::array keys{engine::Key::Enter,      engine::Key::UpArrow,
                                             engine::Key::DownArrow,  engine::Key::LeftArrow,
                                             engine::Key::RightArrow, engine::Key::Q};
            host.Send(engine::KeyChanged{keys[static_cast<int>(button)], down});
        } else {
            static constexpr std::array buttons{engine::PadButton::South,     engine::PadButton::DpadUp,
                                                engine::PadButton::DpadDown,  engine::PadButton::DpadLeft,
                                                engine::PadButton::DpadRight, engine::PadButton::North};
            const engine::Device pad{engine::DeviceKind::Gamepad, 0, engine::PadFamily::Xbox};
            host.Send(engine::PadButtonChanged{pad, buttons[static_cast<int>(button)], down});
        }
    }

    std::unique_ptr<Player> player;
    Device device;
    std::optional<Button> held;
    int patience = 0;
    int moves = 0;
    int steps = 0;
};

TEST(TutorialGuide, EachBubbleCanBeAnsweredWithTheKeyboardAndWithTheGamepad) {
    using enum DevicePlayer::Device;
    for (const auto& [device, name] :
         {std::pair{Keyboard, "the keyboard"}, std::pair{Gamepad, "the gamepad"}}) {
        const Options options{.seed = 7, .until = {Goal::Kind::Tutorial}};
        DevicePlayer player(options, device);
        const Report report = Play(options, player, name);
        EXPECT_TRUE(report.reached) << name;
        EXPECT_GT(player.presses, 20) << name;
    }
}

/// The careful player, noting in each of the first hands of the first quest whether a room in it fits, and
/// whether the quest's own rooms have been joined to the stairs.
class HandWatcher final : public Player {
public:
    static constexpr int OpeningTurns = 3;

    explicit HandWatcher(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        const DungeonStateManager* run = game ? game->dungeon.Get() : nullptr;
        if (run && run->Quest()->questId(false) == "1A") {
            Watch(*run);
        }
        player->Act(pointer);
    }

    std::map<int, bool> fits;
    bool joined = false;

private:
    void Watch(const DungeonStateManager& run) {
        DungeonLayout& map = run.Map();
        const bool dealt = run.CurrentState() == DungeonState::PlayCards &&
                           run.CardsLeftToPlay() == DungeonStateManager::CARDS_TO_PLAY &&
                           run.CardsInHand() == DungeonStateManager::HAND_SIZE;
        if (dealt && run.Turn() < OpeningTurns && !fits.contains(run.Turn())) {
            bool fit = false;
            for (int i = 0; i < run.CardsInHand(); ++i) {
                const auto room = run.CardInHand(i)->DataAs<LayoutTile>();
                fit = fit || (room && map.CanPlayCard(CardType::TILE, room->tile.exits, map.PlayerTile()));
            }
            fits[run.Turn()] = fit;
        }

        joined = std::ranges::all_of(map.AllTiles(), [&](const DungeonTile* cell) {
            return cell->IsNonTempConnected() || cell->Data() == nullptr ||
                   run.Quest()->GetTileAt(cell->X(), cell->Y()) == nullptr;
        });
    }

    std::unique_ptr<Player> player;
};

TEST(TutorialGuide, EachOfTheFirstHandsHoldsARoomThatFitsAndTheRoomsLeadToTheCellarsOwn) {
    for (int seed = 0; seed < RunSize(4, 20); ++seed) {
        const Options options{.seed = seed,
                              .until = {Goal::Kind::Quests, 1},
                              .input =
                                  seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse};
        HandWatcher watcher(options);
        Play(options, watcher, "watching the hands");

        for (int turn = 0; turn < HandWatcher::OpeningTurns; ++turn) {
            EXPECT_NE(watcher.fits.find(turn), watcher.fits.end()) << "seed " << seed << ", turn " << turn;
            EXPECT_TRUE(watcher.fits[turn]) << "seed " << seed << ", turn " << turn;
        }
        EXPECT_TRUE(watcher.joined) << "seed " << seed;
    }
}

/// The careful player, who takes up the mouse while a bubble of the fight is shown.
class MouseTaker final : public Player {
public:
    explicit MouseTaker(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        const TutorialRun* run = TutorialGuide::Running();
        BattleManager* battle = game ? game->ActiveBattle() : nullptr;
        const TutorialPrompt* bubble = run ? run->CurrentBubble() : nullptr;
        if (!before && battle && bubble && bubble->IsShown() && !game->Input()->IsLocked() &&
            run->Name().ends_with("CellarFirstFight")) {
            before = BarText(*battle);
            pointer.Hover(bubble->Panel());
            after = BarText(*battle);
            return;
        }
        player->Act(pointer);
    }

    static std::string BarText(const BattleManager& battle) {
        const Prompt* bar = battle.View()->ScrollPrompt();
        const auto labels = bar->Self().GetAllInChildren<engine::Label>();
        return labels.empty() ? "" : labels.front()->Text();
    }

    std::unique_ptr<Player> player;
    std::optional<std::string> before;
    std::optional<std::string> after;
};

TEST(TutorialGuide, AFightRewritesItsHintForTheMouseThatIsTakenUp) {
    const Options options{.seed = 3, .until = {Goal::Kind::Tutorial}};
    MouseTaker player(options);
    EXPECT_TRUE(Play(options, player, "taking up the mouse").reached);

    ASSERT_TRUE(player.before.has_value());
    EXPECT_EQ(player.before, "Tap to go on");
    EXPECT_EQ(player.after, "Click to go on");
}

TEST(TutorialGuide, TheMonkeyCannotLockItUp) {
    for (int seed = 0; seed < RunSize(2, 20); ++seed) {
        const Options options{.seed = seed,
                              .until = {Goal::Kind::Steps, 9000},
                              .player = PlayerKind::Monkey,
                              .input =
                                  seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse,
                              .speed = 5.0f};
        Play(options, *MakePlayer(options), "the monkey");
    }
}

/// The hasty player, noting what it brings about while a lesson speaks: cards laid, and loot taken.
class HastyWatcher final : public Player {
public:
    explicit HastyWatcher(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const bool speaks = LessonShows();
        const DungeonStateManager* quest = Quest();
        const std::size_t hand = quest ? quest->hand.size() : 0;
        const bool offered = quest && quest->lootSelection && quest->lootSelection->AwaitsChoice();

        player->Act(pointer);

        quest = Quest();
        if (speaks && quest) {
            cardsLaid += quest->hand.size() < hand ? 1 : 0;
            lootTaken += offered && !quest->lootSelection->AwaitsChoice() ? 1 : 0;
        }
    }

    int cardsLaid = 0;
    int lootTaken = 0;

private:
    static const DungeonStateManager* Quest() {
        return GameManager::instance ? GameManager::instance->ActiveDungeon() : nullptr;
    }

    static bool LessonShows() {
        const TutorialRun* run = TutorialGuide::Running();
        const TutorialPrompt* bubble = run ? run->CurrentBubble() : nullptr;
        return bubble && bubble->IsShown();
    }

    std::unique_ptr<Player> player;
};

// A player who does not wait for the lessons, who lays cards and takes the loot while they speak, taps them
// as they grow in and opens the options and the rest over them, still learns the game to its end.
TEST(TutorialGuide, TheHastyPlayerFinishesItActingWhileTheLessonsSpeak) {
    int cardsLaid = 0;
    int lootTaken = 0;
    for (int seed = 0; seed < RunSize(4, 40); ++seed) {
        const Options options{.seed = 100 + seed,
                              .until = {Goal::Kind::Tutorial},
                              .player = PlayerKind::Hasty,
                              .input =
                                  seed % 2 == 0 ? engine::PointerKind::Mouse : engine::PointerKind::Touch,
                              .size = {1280, 720}};
        HastyWatcher player(options);
        EXPECT_TRUE(Play(options, player, "the hasty player").reached);
        cardsLaid += player.cardsLaid;
        lootTaken += player.lootTaken;
    }
    EXPECT_GT(cardsLaid, 0);
    EXPECT_GT(lootTaken, 0);
}

/// The careful player, except that while the loot lesson speaks it taps each offered card in turn, to preview
/// it, and notes what the lesson's bubble hides.
class LootPreviewer final : public Player {
public:
    explicit LootPreviewer(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        GameManager* game = GameManager::instance;
        const TutorialRun* run = TutorialGuide::Running();
        const DungeonStateManager* quest = game != nullptr ? game->ActiveDungeon() : nullptr;
        if (previewed < 0 && run && run->Name().ends_with("CellarFirstLoot") && run->StepNumber() == 2 &&
            quest && quest->lootSelection && quest->lootSelection->AwaitsChoice() &&
            !game->Input()->IsLocked()) {
            previewed = 0;
        }
        if (previewed >= 0 && !finished) {
            const auto& cards = quest != nullptr && quest->lootSelection
                                    ? quest->lootSelection->Cards()
                                    : std::vector<std::shared_ptr<Card>>{};
            if (--patience > 0) {
                return;
            }
            if (previewed > 0) {
                for (const std::string& fault : FindCoveredText(game->GetWorld())) {
                    if (fault.find("TutorialPrompt") != std::string::npos) {
                        faults.push_back(fmt::format("{}: {}", previewed - 1, fault));
                    }
                }
            }
            if (previewed < std::ssize(cards)) {
                pointer.Tap(dynamic_cast<MonoCard&>(*cards[previewed]->ViewCard()).front);
                patience = SlideSteps * 3;
                ++previewed;
                return;
            }
            // The last card tapped again withdraws its preview, and the lesson goes on.
            if (!cards.empty()) {
                pointer.Tap(dynamic_cast<MonoCard&>(*cards.back()->ViewCard()).front);
            }
            finished = true;
            return;
        }
        player->Act(pointer);
    }

    int previewed = -1;
    bool finished = false;
    std::vector<std::string> faults;

private:
    std::unique_ptr<Player> player;
    int patience = 0;
};

// The loot lesson speaks where it hides neither the offer nor the preview of a card, at every shape and in
// the languages of the longest lines.
TEST(TutorialGuide, TheLootLessonHidesNoPreviewOfAnOfferedCard) {
    const std::pair<engine::Int2, LOCALE> cases[] = {
        {{1280, 720}, LOCALE::JA}, {{2400, 1080}, LOCALE::ZHHANS}, {{1024, 768}, LOCALE::JA}};
    for (const auto& [size, locale] : cases) {
        SCOPED_TRACE(size.x);
        const Options options{.seed = 7, .until = {Goal::Kind::Tutorial}, .size = size, .locale = locale};
        LootPreviewer player(options);
        Play(options, player, "the loot lesson");
        EXPECT_TRUE(player.finished);
        for (const std::string& fault : player.faults) {
            ADD_FAILURE() << fault;
        }
    }
}

/// The careful player, who notes whether the hint bar meets the hero's sheet while the loot lesson speaks.
class SheetWatcher final : public Player {
public:
    explicit SheetWatcher(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        const TutorialRun* run = TutorialGuide::Running();
        const DungeonStateManager* quest = game != nullptr ? game->ActiveDungeon() : nullptr;
        if (run && run->Name().ends_with("CellarFirstLoot") && quest && quest->charsheet &&
            game->labelPrompt && game->labelPrompt->IsShowing() && !game->Input()->IsLocked()) {
            ++seen;
            const engine::Rect bar = engine::ScreenRectOf(*game->labelPrompt->Self().Find("paper"));
            const engine::Rect sheet = engine::ScreenRectOf(*quest->charsheet->Self().Find("paper"));
            meetings += bar.Overlaps(sheet) ? 1 : 0;
        }
        player->Act(pointer);
    }

    int seen = 0;
    int meetings = 0;

private:
    std::unique_ptr<Player> player;
};

// While the loot lesson speaks, the hero's sheet is unrolled down the left edge, and the hint to go on slides
// out below it rather than over its deck button.
TEST(TutorialGuide, TheLootLessonsHintStandsClearOfTheHerosSheet) {
    for (const engine::Int2 size : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(size.x);
        const Options options{.seed = 7, .until = {Goal::Kind::Tutorial}, .size = size};
        SheetWatcher player(options);
        Play(options, player, "the loot lesson's hint");
        EXPECT_GT(player.seen, 0);
        EXPECT_EQ(player.meetings, 0);
    }
}

/// The careful player, except that it closes the hero's words on its way into the first fight, and that in
/// the fight it taps the middle of the screen once before each lesson has grown in, a given number of steps
/// after the lesson was taken: as a player does who closes the hero's words, or taps to hurry the fight
/// along. It notes which lessons it was shown.
class EarlyTapper final : public Player {
public:
    EarlyTapper(const Options& options, int moment) : player(MakePlayer(options)), moment(moment) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        if (!begun && game && game->dungeon && game->ActiveBattle() == nullptr) {
            // On its way to the fight the hero speaks of what it meets; the player closes its words.
            if (const DungeonHero* hero = Speaking(*game->dungeon)) {
                pointer.Tap(engine::ScreenPositionOf(hero->bubbleText->Self()));
                closed += hero->IsBarking() ? 0 : 1;
                TapBeforeLesson(pointer, -1);
                return;
            }
        }
        if (finished || game == nullptr || game->dungeon == nullptr || game->ActiveBattle() == nullptr) {
            player->Act(pointer);
            return;
        }

        const TutorialRun* run = Fight();
        if (run == nullptr) {
            // Before the lessons, or after them.
            finished = begun;
            if (!finished) {
                TapBeforeLesson(pointer, -1);
                return;
            }
            player->Act(pointer);
            return;
        }

        begun = true;
        lessons = 0;
        for (int number = 0; number < std::ssize(run->Stage().steps); ++number) {
            if (run->Stage().steps[number].action == TutorialStep::Action::Prompt) {
                first = lessons++ == 0 ? number + 1 : first;
            }
        }
        Note();
        const TutorialPrompt* bubble = run->CurrentBubble();
        if (IsLesson(*run) && bubble && bubble->IsShown() && !game->Input()->IsLocked()) {
            const int read = run->StepNumber();
            pointer.Tap(bubble->Panel());
            TapBeforeLesson(pointer, read);
            return;
        }
        player->Act(pointer);
    }

    std::set<int> shown;
    int lessons = -1;
    int taps = 0;
    int closed = 0;
    int first = -1;

private:
    static constexpr int MostWait = 600;
    static constexpr engine::Vec2 Middle{960.0f, 540.0f};

    static const TutorialRun* Fight() {
        const TutorialRun* run = TutorialGuide::Running();
        return run && run->Name().ends_with("CellarFirstFight") ? run : nullptr;
    }

    static const DungeonHero* Speaking(const DungeonStateManager& dungeon) {
        const auto* hero =
            dungeon.GetHero() ? dynamic_cast<const DungeonHero*>(dungeon.GetHero()->DungeonView()) : nullptr;
        return hero && hero->IsBarking() && dungeon.CurrentState() == DungeonState::HeroMove &&
                       hero->bubbleText
                   ? hero
                   : nullptr;
    }

    static bool IsLesson(const TutorialRun& run) {
        return run.CurrentStep() && run.CurrentStep()->action == TutorialStep::Action::Prompt;
    }

    /// Waits until a lesson other than `read` is taken, then `moment` steps more, and taps unless it has
    /// grown.
    void TapBeforeLesson(engine::PointerDriver& pointer, int read) {
        for (int waited = 0; waited < MostWait; ++waited) {
            const TutorialRun* run = Fight();
            if (run ? IsLesson(*run) && run->StepNumber() != read : begun) {
                break;
            }
            Idle(pointer);
        }
        for (int waited = 0; waited < moment; ++waited) {
            Idle(pointer);
        }
        const TutorialRun* run = Fight();
        const TutorialPrompt* bubble = run ? run->CurrentBubble() : nullptr;
        if (run && IsLesson(*run) && bubble && !bubble->IsShown()) {
            pointer.Tap(Middle);
            ++taps;
        }
    }

    /// One step with the pointer kept still.
    void Idle(engine::PointerDriver& pointer) {
        pointer.MoveTo(Middle, 0.0f);
        Note();
    }

    void Note() {
        const TutorialRun* run = Fight();
        begun = begun || run != nullptr;
        const TutorialPrompt* bubble = run ? run->CurrentBubble() : nullptr;
        if (run && IsLesson(*run) && bubble && bubble->IsShown()) {
            shown.insert(run->StepNumber());
        }
    }

    std::unique_ptr<Player> player;
    int moment;
    bool begun = false;
    bool finished = false;
};

// A tap made while a lesson of the fight grows in, or before it has begun to, does not pass it by unread.
TEST(TutorialGuide, ATapBeforeALessonIsShownDoesNotMovePastIt) {
    int seed = 30;
    for (const int moment : {0, 2, 5, 10, 15}) {
        for (const engine::PointerKind input : {engine::PointerKind::Touch, engine::PointerKind::Mouse}) {
            const Options options{.seed = ++seed, .until = {Goal::Kind::Tutorial}, .input = input};
            EarlyTapper player(options, moment);
            Play(options, player, "tapping early");

            SCOPED_TRACE(fmt::format("{} steps in, by {}", moment, engine::EnumName(input)));
            EXPECT_GT(player.closed, 0);
            EXPECT_GT(player.taps, 0);
            EXPECT_TRUE(player.shown.contains(player.first)) << "the fight's first lesson was passed by";
            EXPECT_EQ(std::ssize(player.shown), player.lessons);
        }
    }
}

/// The careful player, noting what the hint bar says while the lesson on the end of the turn waits.
class EndTurnHintReader final : public Player {
public:
    explicit EndTurnHintReader(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const TutorialRun* run = TutorialGuide::Running();
        const TutorialStep* step = run ? run->CurrentStep() : nullptr;
        if (step && step->advanceTrigger == TutorialStep::AdvanceTrigger::EndTurn && hint.empty()) {
            hint = HintBarText();
        }
        player->Act(pointer);
    }

    std::string hint;

private:
    std::unique_ptr<Player> player;
};

// A click or a tap ends the turn; only keys and buttons hold it. The hint says what the player's own device
// does, in every language.
TEST(TutorialGuide, TheHintToEndTheTurnSaysWhatTheDeviceInUseDoes) {
    struct Words {
        LOCALE locale;
        std::string_view click;
        std::string_view tap;
        std::string_view hold;
    };
    const Words languages[] = {
        {LOCALE::EN, "Click", "Tap", "hold"},     {LOCALE::ZHHANS, "点击", "轻触", "长按"},
        {LOCALE::ZHHANT, "點擊", "輕觸", "長按"}, {LOCALE::JA, "クリック", "タップ", "長押し"},
        {LOCALE::KO, "클릭", "탭", "길게"},
    };
    int seed = 50;
    for (const Words& words : languages) {
        for (const engine::PointerKind input : {engine::PointerKind::Mouse, engine::PointerKind::Touch}) {
            const Options options{
                .seed = ++seed, .until = {Goal::Kind::Tutorial}, .input = input, .locale = words.locale};
            EndTurnHintReader player(options);
            Play(options, player, "reading the hint");

            const bool mouse = input == engine::PointerKind::Mouse;
            SCOPED_TRACE(fmt::format("{} by {}", engine::EnumName(words.locale), engine::EnumName(input)));
            EXPECT_NE(player.hint.find(mouse ? words.click : words.tap), std::string::npos) << player.hint;
            EXPECT_EQ(player.hint.find(words.hold), std::string::npos) << player.hint;
        }
    }
}

/// Where the pictures of a test go, when the environment's OSTREL_SHOTS names a folder.
std::optional<std::filesystem::path> ShotsFor(std::string_view test) {
    const char* folder = std::getenv("OSTREL_SHOTS");
    return folder ? std::optional(std::filesystem::path(folder) / test) : std::nullopt;
}

/// What the tutorial's words, its bubble and its hint, lie over on the screen as it is now.
std::vector<std::string> CoveredByTheTutorial() {
    std::vector<std::string> covered;
    for (const std::string& fault : FindCoveredText(GameManager::instance->GetWorld())) {
        const std::size_t by = fault.find(" is covered by ");
        const std::string_view cover = std::string_view(fault).substr(by == std::string::npos ? 0 : by);
        if (cover.find("TutorialPrompt") != std::string::npos ||
            cover.find("hint/bar") != std::string::npos) {
            covered.push_back(fault);
        }
    }
    return covered;
}

/// Steps the game for a while with the pointer lifted.
void Linger(engine::PointerDriver& pointer, float seconds) {
    pointer.MoveTo(engine::Vec2(960.0f, 540.0f), seconds);
}

/// The careful player, except that once the named step of a stage is on show, it does something to the page
/// around the lesson, notes what the lesson's words lie over then, undoes it and notes whether the lesson is
/// back. Touch alone: a finger lifted rests on nothing.
class LessonDisturber : public Player {
public:
    LessonDisturber(const Options& options, std::string_view stage, int step)
        : player(MakePlayer(options)), stage(stage), step(step) {}

    void Act(engine::PointerDriver& pointer) override {
        GameManager* game = GameManager::instance;
        const TutorialRun* run = TutorialGuide::Running();
        const TutorialPrompt* bubble = run ? run->CurrentBubble() : nullptr;
        if (done || run == nullptr || !run->Name().ends_with(stage) || run->StepNumber() != step ||
            bubble == nullptr || !bubble->IsShown() || game->Input()->IsLocked() || game->WhitingOut()) {
            player->Act(pointer);
            return;
        }

        done = true;
        const engine::Ref<const TutorialPrompt> held = bubble;
        litBefore = AHandCardIsLit(*game);
        Disturb(pointer, *game);
        Linger(pointer, 1.5f);
        away = held && !held->IsShown();
        litWhileAway = AHandCardIsLit(*game);
        covered = CoveredByTheTutorial();
        if (const TutorialRun* then = TutorialGuide::Running()) {
            stepThen = then->StepNumber();
            shownThen = then->CurrentBubble() && then->CurrentBubble()->IsShown();
        }

        Restore(pointer, *game);
        Linger(pointer, 1.5f);
        const TutorialRun* after = TutorialGuide::Running();
        back = after && after->StepNumber() == step && after->CurrentBubble() &&
               after->CurrentBubble()->IsShown() && CoveredByTheTutorial().empty();
        litAfter = AHandCardIsLit(*game);
        if (back) {
            wordsAfter = after->CurrentBubble()->Text();
            hintAfter = HintText(*game);
        }
        // The screen of the run names the lesson alone, and its picture was taken before the disturbance.
        if (pictureAfter) {
            Photographer camera(*pictureAfter);
            for (int waited = 0; waited < 2 * engine::StepsPerSecond && camera.Count() == 0; ++waited) {
                pointer.MoveTo(engine::Vec2(960.0f, 540.0f), 1.0f / engine::StepsPerSecond);
                camera.Watch(fmt::format("{}{}-after", stage, step));
            }
        }
    }

    /// Whether a card of the quest's hand is lit, as the lesson that asks for it lights it.
    static bool AHandCardIsLit(const GameManager& game) {
        const DungeonStateManager* run = game.ActiveDungeon();
        for (int i = 0; run != nullptr && i < run->CardsInHand(); ++i) {
            const MonoCard* view = CommonDungeonManager::ViewOf(*run->CardInHand(i));
            if (view != nullptr && view->highlight && view->highlight->IsActive()) {
                return true;
            }
        }
        return false;
    }

    /// What the bar of the screen in front says.
    static std::string HintText(const GameManager& game) {
        const BattleManager* battle = game.ActiveBattle();
        const Prompt* bar = battle ? battle->View()->ScrollPrompt() : game.labelPrompt.Get();
        const auto labels =
            bar ? bar->Self().GetAllInChildren<engine::Label>() : std::vector<engine::Label*>{};
        return bar && bar->IsShowing() && !labels.empty() ? labels.front()->Text() : "";
    }

    bool done = false;
    bool away = false;
    bool back = false;
    std::vector<std::string> covered;

    /// The lesson on show once the page has been disturbed.
    int stepThen = -1;
    bool shownThen = false;

    /// Whether a card of the hand was lit before the page opened, while it was open, and once it closed.
    bool litBefore = false;
    bool litWhileAway = false;
    bool litAfter = false;

    /// The lesson's words and hint once the page is back.
    std::string wordsAfter;
    std::string hintAfter;

    /// Where to save a picture of the lesson once the page is back.
    std::optional<std::filesystem::path> pictureAfter;

protected:
    virtual void Disturb(engine::PointerDriver& pointer, GameManager& game) = 0;
    virtual void Restore(engine::PointerDriver& pointer, GameManager& game) = 0;

private:
    std::unique_ptr<Player> player;
    std::string stage;
    int step;
};

/// Closes the page into which the lesson points: the adventure, and then the map unless told to leave it
/// open; and opens them again.
class PageCloser final : public LessonDisturber {
public:
    PageCloser(const Options& options, std::string_view stage, int step, bool closeMap)
        : LessonDisturber(options, stage, step), closeMap(closeMap) {}

private:
    void Disturb(engine::PointerDriver& pointer, GameManager& game) override {
        adventure = game.ostrel->CurrentState() == OstrelState::MapAdventure;
        if (adventure) {
            pointer.Tap("adventure_close");
            Linger(pointer, 1.0f);
        }
        if (closeMap) {
            pointer.Tap("map_close");
        }
        // The lesson that leads back may wait a moment before it speaks.
        Linger(pointer, 1.0f);
    }

    void Restore(engine::PointerDriver& pointer, GameManager&) override {
        if (closeMap) {
            pointer.Tap("ExploreBtn");
            Linger(pointer, 2.0f);
        }
        if (adventure) {
            pointer.Tap("adventure1/btn");
        }
    }

    bool closeMap;
    bool adventure = false;
};

// A lesson that points into the map, or into an adventure on it, gives way when the player closes that page
// to the lesson that leads there again; opened again, the page has its own lesson back.
TEST(TutorialGuide, ALessonWhosePageIsClosedGivesWayToTheLessonThatLeadsBack) {
    struct Case {
        int step;
        bool closeMap;
        int ledBackTo;
    };
    const Case cases[] = {{5, true, 4}, {6, false, 5}, {6, true, 4}};
    int seed = 70;
    for (const Case& each : cases) {
        const Options options{.seed = ++seed, .until = {Goal::Kind::Tutorial}};
        PageCloser player(options, "HomeFirstVisit", each.step, each.closeMap);
        Play(options, player, "closing the map");

        SCOPED_TRACE(fmt::format("step {}, the map {}", each.step, each.closeMap ? "closed" : "open"));
        ASSERT_TRUE(player.done);
        EXPECT_EQ(player.stepThen, each.ledBackTo);
        EXPECT_TRUE(player.shownThen);
        for (const std::string& fault : player.covered) {
            ADD_FAILURE() << fault;
        }
        EXPECT_TRUE(player.back);
    }
}

/// Opens something to read over the lesson, and closes it again.
class PageOpener final : public LessonDisturber {
public:
    enum class Page { Options, HeroSheet, Favour, Customise, Language };

    PageOpener(const Options& options, std::string_view stage, int step, Page page)
        : LessonDisturber(options, stage, step), page(page) {}

private:
    void Disturb(engine::PointerDriver& pointer, GameManager& game) override {
        switch (page) {
        case Page::Options:
            pointer.Tap(game.optionsBtn);
            break;
        case Page::HeroSheet:
            pointer.Tap("sheet_toggle");
            break;
        case Page::Favour:
            pointer.Tap(Stone(game));
            break;
        case Page::Language:
            pointer.Tap(game.optionsBtn);
            Linger(pointer, 1.0f);
            pointer.Tap("languages");
            Linger(pointer, 0.5f);
            pointer.Tap("lang_ja");
            break;
        case Page::Customise:
            // From the roster, through the hero's sheet.
            pointer.Tap("WendrakesBtn");
            Linger(pointer, 1.0f);
            pointer.Tap("roster_card0");
            Linger(pointer, 1.0f);
            pointer.Tap("details_customise");
            break;
        }
    }

    void Restore(engine::PointerDriver& pointer, GameManager& game) override {
        switch (page) {
        case Page::Options:
        case Page::Language:
            pointer.Tap("options/close");
            break;
        case Page::HeroSheet:
            pointer.Tap("sheet_toggle");
            break;
        case Page::Favour:
            // Away from the stone's offers, which then close.
            pointer.Tap(engine::Vec2(960.0f, 540.0f));
            (void)game;
            break;
        case Page::Customise:
            EXPECT_EQ(game.ostrel->CurrentState(), OstrelState::HeroCustomise);
            pointer.Tap("customise_done");
            Linger(pointer, 1.0f);
            pointer.Tap("details_close");
            Linger(pointer, 1.0f);
            pointer.Tap("roster_close");
            break;
        }
    }

    static engine::Target Stone(const GameManager& game) {
        const BattleManager* battle = game.ActiveBattle();
        const auto* screen = battle ? dynamic_cast<const BattleCanvas*>(battle->View()) : nullptr;
        const Favour* favour = screen ? screen->favour.Get() : game.dungeon->favour.Get();
        return favour->favourStone.Get();
    }

    Page page;
};

// A page that the player opens in the middle of a lesson is read without the lesson's words over it; they are
// back once it closes, and the lesson goes on.
TEST(TutorialGuide, ALessonGivesWayToWhatThePlayerOpensOverIt) {
    using enum PageOpener::Page;
    struct Case {
        std::string_view stage;
        int step;
        PageOpener::Page page;
    };
    const Case cases[] = {
        {"CellarFirstTurn", 5, HeroSheet},  {"CellarFirstTurn", 8, HeroSheet},
        {"CellarFirstTurn", 5, Options},    {"CellarFirstFight", 2, Options},
        {"CellarFirstFight", 3, Favour},    {"CellarFirstLoot", 2, Options},
        {"CellarSecondTurn", 2, Favour},    {"CellarSecondTurn", 3, HeroSheet},
        {"CellarSecondTurn", 7, HeroSheet}, {"CellarSecondTurn", 7, Options},
        {"HomeFirstVisit", 2, Options},     {"HomeFirstVisit", 6, Options},
        {"HomeFirstVisit", 2, Customise},
    };
    int seed = 80;
    for (const Case& each : cases) {
        const std::string what =
            fmt::format("{} at {} {}", engine::EnumName(each.page), each.stage, each.step);
        const playtest::Options options{
            .seed = ++seed, .until = {Goal::Kind::Tutorial}, .shots = ShotsFor(what)};
        PageOpener player(options, each.stage, each.step, each.page);
        Play(options, player, what);

        SCOPED_TRACE(what);
        ASSERT_TRUE(player.done);
        EXPECT_TRUE(player.away);
        for (const std::string& fault : player.covered) {
            ADD_FAILURE() << fault;
        }
        EXPECT_TRUE(player.back);
        // The card that the lesson lights lies down under what is opened over the lesson, and is lit again
        // once it closes.
        EXPECT_FALSE(player.litWhileAway);
        EXPECT_EQ(player.litAfter, player.litBefore);
    }
}

/// The careful player, except that while the lesson on the end of the turn shows, it picks a card up and
/// holds it over the map, notes what the hint bar shows then, and lets it go.
class CardHolder final : public Player {
public:
    explicit CardHolder(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        GameManager* game = GameManager::instance;
        DungeonStateManager* run = game ? game->dungeon.Get() : nullptr;
        const TutorialRun* tutorial = TutorialGuide::Running();
        const TutorialStep* step = tutorial ? tutorial->CurrentStep() : nullptr;
        const TutorialPrompt* bubble = tutorial ? tutorial->CurrentBubble() : nullptr;
        if (done || run == nullptr || step == nullptr ||
            step->advanceTrigger != TutorialStep::AdvanceTrigger::EndTurn || bubble == nullptr ||
            !bubble->IsShown() || game->Input()->IsLocked() || run->CardsInHand() == 0) {
            player->Act(pointer);
            return;
        }

        done = true;
        const Prompt& bar = *game->labelPrompt;
        before = bar.IsShowing() && !bar.IsGivingWay();
        engine::Node* face = CommonDungeonManager::ViewOf(*run->CardInHand(0))->front;
        pointer.Press(face);
        pointer.MoveTo(engine::ScreenSize() * engine::Vec2(0.3f, 0.5f), 0.5f);
        pointer.MoveTo(engine::ScreenSize() * engine::Vec2(0.35f, 0.45f), 1.0f);
        held = run->IsPlacingCard();
        buttonWhileHeld = run->handBar->endturn_btn->Self().IsActive();
        barWhileHeld = bar.IsShowing() && !bar.IsGivingWay();
        covered = CoveredByTheTutorial();
        // Let go where it is held: laid there, or back in the hand.
        pointer.Release();
        Linger(pointer, 1.5f);
        after = bar.IsShowing() && !bar.IsGivingWay() && run->handBar->endturn_btn->Self().IsActive();
    }

    bool done = false;
    bool before = false;
    bool held = false;
    bool buttonWhileHeld = true;
    bool barWhileHeld = true;
    bool after = false;
    std::vector<std::string> covered;

private:
    std::unique_ptr<Player> player;
};

// The hint to end the turn goes while a card is held, as the button does, and stands over none of the places
// offered to the card; both are back once it is put down.
TEST(TutorialGuide, TheHintToEndTheTurnGoesWhileACardIsHeld) {
    int seed = 130;
    for (const engine::PointerKind input : {engine::PointerKind::Mouse, engine::PointerKind::Touch}) {
        const std::string what = fmt::format("a card held by {}", engine::EnumName(input));
        const Options options{
            .seed = ++seed, .until = {Goal::Kind::Tutorial}, .input = input, .shots = ShotsFor(what)};
        CardHolder player(options);
        Play(options, player, what);

        SCOPED_TRACE(what);
        ASSERT_TRUE(player.done);
        EXPECT_TRUE(player.before);
        EXPECT_TRUE(player.held);
        EXPECT_FALSE(player.buttonWhileHeld);
        EXPECT_FALSE(player.barWhileHeld);
        for (const std::string& fault : player.covered) {
            ADD_FAILURE() << fault;
        }
        EXPECT_TRUE(player.after);
    }
}

/// The careful player, noting where the lesson on the hand stands once it is on show.
class HandLessonWatcher final : public Player {
public:
    explicit HandLessonWatcher(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        const DungeonStateManager* run = game ? game->dungeon.Get() : nullptr;
        const TutorialRun* tutorial = TutorialGuide::Running();
        const TutorialPrompt* bubble = tutorial ? tutorial->CurrentBubble() : nullptr;
        if (!seen && run && bubble && bubble->IsShown() && !game->Input()->IsLocked() &&
            tutorial->Name().ends_with("CellarFirstTurn") && tutorial->StepNumber() == 6) {
            seen = true;
            Note(*run, *bubble);
        }
        player->Act(pointer);
    }

    bool seen = false;
    bool atTheHand = false;
    std::vector<std::string> over;

private:
    void Note(const DungeonStateManager& run, const TutorialPrompt& bubble) {
        // The arrow's point lies on the hand, or just above its cards.
        engine::Rect hand = engine::ScreenRectOf(*CommonDungeonManager::ViewOf(*run.CardInHand(0))->front);
        for (int i = 1; i < run.CardsInHand(); ++i) {
            const engine::Rect face =
                engine::ScreenRectOf(*CommonDungeonManager::ViewOf(*run.CardInHand(i))->front);
            hand.min = glm::min(hand.min, face.min);
            hand.max = glm::max(hand.max, face.max);
        }
        const engine::Vec2 point = engine::ScreenPositionOf(bubble.Self());
        const float reach = 0.1f * hand.Size().y;
        atTheHand = point.x >= hand.min.x && point.x <= hand.max.x && point.y >= hand.min.y - reach &&
                    point.y <= hand.max.y + reach;

        // Its panel lies over no word or number of the map: a room's level, a treasure's coins.
        const engine::Rect panel = engine::ScreenRectOf(bubble.Panel());
        for (const engine::Label* label : run.dungeonLayout->Self().GetAllInChildren<engine::Label>()) {
            if (label->Self().IsActive() && !label->Text().empty() &&
                engine::ScreenRectOf(label->Self()).Overlaps(panel)) {
                over.push_back(label->Self().Path());
            }
        }
    }

    std::unique_ptr<Player> player;
};

// The lesson on the five cards of a turn points at the hand, and stands over none of the map's badges, at
// each shape of the screen.
TEST(TutorialGuide, TheLessonOnTheHandPointsAtItAndKeepsOffTheMap) {
    int seed = 140;
    for (const engine::Int2 size : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        const std::string what = fmt::format("the hand at {}x{}", size.x, size.y);
        const Options options{
            .seed = ++seed, .until = {Goal::Kind::Tutorial}, .size = size, .shots = ShotsFor(what)};
        HandLessonWatcher player(options);
        Play(options, player, what);

        SCOPED_TRACE(what);
        ASSERT_TRUE(player.seen);
        EXPECT_TRUE(player.atTheHand);
        for (const std::string& label : player.over) {
            ADD_FAILURE() << "the lesson lies over " << label;
        }
    }
}

/// The careful player, noting each mark of the map (a figure's level, a room's coins, any number on it) that
/// the tutorial's hint bar stands over while the lessons of the first quest's turns show it.
class HintWatcher final : public Player {
public:
    explicit HintWatcher(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        const DungeonStateManager* run = game ? game->ActiveDungeon() : nullptr;
        const TutorialRun* tutorial = TutorialGuide::Running();
        const Prompt* bar = game ? game->labelPrompt.Get() : nullptr;
        if (run && tutorial && bar && run->CurrentState() == DungeonState::PlayCards &&
            (tutorial->Name().ends_with("CellarFirstTurn") ||
             tutorial->Name().ends_with("CellarSecondTurn")) &&
            bar->IsShowing() && !bar->IsGivingWay() && !game->Input()->IsLocked()) {
            ++seen;
            Note(*run, *bar, fmt::format("{} {}", tutorial->Name(), tutorial->StepNumber()));
        }
        player->Act(pointer);
    }

    int seen = 0;
    std::set<std::string> over;

private:
    void Note(const DungeonStateManager& run, const Prompt& bar, const std::string& when) {
        const engine::Rect paper = engine::ScreenRectOf(*bar.Self().Find("paper"));
        for (const engine::Label* label : run.dungeonLayout->Self().GetAllInChildren<engine::Label>()) {
            const bool mark =
                label->Self().Path().find("/badge/") != std::string::npos ||
                std::ranges::any_of(label->Text(), [](unsigned char c) { return std::isdigit(c); });
            if (mark && label->Self().IsActive() && !label->Text().empty() &&
                engine::ScreenRectOf(label->Self()).Overlaps(paper)) {
                over.insert(fmt::format("at {}: {}", when, label->Self().Path()));
            }
        }
    }

    std::unique_ptr<Player> player;
};

// The hint bar of the first quest's turns stands over none of the map's marks, at each shape of the screen.
TEST(TutorialGuide, TheHintOfATurnKeepsOffTheMapsMarks) {
    int seed = 150;
    for (const engine::Int2 size : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        const std::string what = fmt::format("the turn's hint at {}x{}", size.x, size.y);
        const Options options{
            .seed = ++seed, .until = {Goal::Kind::Tutorial}, .size = size, .shots = ShotsFor(what)};
        HintWatcher player(options);
        Play(options, player, what);

        SCOPED_TRACE(what);
        EXPECT_GT(player.seen, 0);
        for (const std::string& label : player.over) {
            ADD_FAILURE() << "the hint lies over the map's mark " << label;
        }
    }
}

/// Whether the text holds a letter of the Japanese syllabaries.
bool HasKana(std::string_view text) {
    // In UTF-8 the syllabaries, from U+3041 to U+30FF, begin with E3 81 to E3 83.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead == 0xE3 && next >= 0x81 && next <= 0x83) {
            return true;
        }
    }
    return false;
}

// A language chosen in the options in the middle of a lesson is the lesson's at once: its words and its hint
// are in it as soon as the options close, at home, in a quest and in a fight.
TEST(TutorialGuide, ALessonSpeaksTheLanguageChosenInTheMiddleOfIt) {
    const std::pair<std::string_view, int> lessons[] = {
        {"HomeFirstVisit", 2}, {"CellarFirstTurn", 5}, {"CellarFirstFight", 3}};
    int seed = 120;
    for (const auto& [stage, step] : lessons) {
        const std::string what = fmt::format("a new language at {} {}", stage, step);
        const Options options{.seed = ++seed, .until = {Goal::Kind::Tutorial}, .shots = ShotsFor(what)};
        PageOpener player(options, stage, step, PageOpener::Page::Language);
        player.pictureAfter = options.shots;
        Play(options, player, what);

        SCOPED_TRACE(what);
        ASSERT_TRUE(player.done);
        EXPECT_TRUE(player.back);
        EXPECT_TRUE(HasKana(player.wordsAfter)) << player.wordsAfter;
        EXPECT_TRUE(HasKana(player.hintAfter)) << player.hintAfter;
    }
}

/// The careful player, except that once the named step of a stage is on show, it does at once what a player
/// does who does not wait for the lessons: takes the loot, lays the room, ends the turn, plays the fight out
/// or opens the map. It notes whether the second turn's hand was dealt.
class HastyPlayer final : public Player {
public:
    enum class Move { TakeLoot, LayRoom, EndTurn, PlayFight, OpenMap };

    HastyPlayer(const Options& options, Move move, std::string_view stage, int step)
        : player(MakePlayer(options)),
          quest(PlayerKind::Careful, options.seed),
          battle(PlayerKind::Careful, options.seed),
          move(move),
          stage(stage),
          step(step) {}

    void Act(engine::PointerDriver& pointer) override {
        GameManager* game = GameManager::instance;
        const DungeonStateManager* run = game ? game->dungeon.Get() : nullptr;
        secondHand =
            secondHand || (run && run->Turn() == 1 && run->CurrentState() == DungeonState::PlayCards &&
                           run->CardsInHand() == DungeonStateManager::HAND_SIZE);

        const TutorialRun* tutorial = TutorialGuide::Running();
        const TutorialPrompt* bubble = tutorial ? tutorial->CurrentBubble() : nullptr;
        const bool onShow = tutorial && tutorial->Name().ends_with(stage) && tutorial->StepNumber() == step &&
                            bubble && bubble->IsShown();
        if (!begun && onShow && !game->Input()->IsLocked() && !game->WhitingOut()) {
            begun = true;
        }
        if (begun && !done) {
            Hurry(pointer, *game, onShow);
            return;
        }
        player->Act(pointer);
    }

    bool begun = false;
    bool done = false;

    /// The lesson was still on show when the move was made.
    bool duringLesson = false;
    bool secondHand = false;

private:
    static constexpr int MostSteps = 20 * engine::StepsPerSecond;
    static constexpr int MostDrags = 3;

    void Hurry(engine::PointerDriver& pointer, GameManager& game, bool onShow) {
        DungeonStateManager* run = game.dungeon.Get();
        if (++steps > MostSteps) {
            // Not to be done: the game would not let it.
            done = true;
            return;
        }
        switch (move) {
        case Move::TakeLoot:
            if (run->lootSelection->InLootSelection() && run->lootSelection->AwaitsChoice()) {
                duringLesson = onShow;
                quest.Act(pointer);
            } else {
                done = steps > 1;
            }
            break;
        case Move::LayRoom: {
            const Card* room = run->CardInHand(0);
            const DungeonTile* cell = run->dungeonLayout->getTileAt(0, 1, false);
            if (room == nullptr || cell == nullptr || ++drags > MostDrags ||
                run->CardsLeftToPlay() < DungeonStateManager::CARDS_TO_PLAY) {
                done = true;
                break;
            }
            duringLesson = onShow;
            pointer.Drag(CommonDungeonManager::ViewOf(*room)->front, BringIntoView(pointer, *run, *cell));
            break;
        }
        case Move::EndTurn:
            duringLesson = onShow;
            pointer.Tap(run->handBar->endturn_btn);
            done = true;
            break;
        case Move::PlayFight:
            if (game.ActiveBattle() == nullptr) {
                done = steps > 1;
                break;
            }
            duringLesson = duringLesson || onShow;
            battle.Act(pointer);
            break;
        case Move::OpenMap:
            duringLesson = onShow;
            pointer.Tap("ExploreBtn");
            done = true;
            break;
        }
    }

    std::unique_ptr<Player> player;
    QuestPlayer quest;
    BattlePlayer battle;
    Move move;
    std::string stage;
    int step;
    int steps = 0;
    int drags = 0;
};

// A player who does what a lesson speaks of while the lesson still shows, or hurries past it, leaves a
// tutorial that goes on to its end: no lesson waits for what has already happened, or can no longer happen.
TEST(TutorialGuide, WhatIsDoneBeforeALessonAsksForItLeavesATutorialThatGoesOn) {
    using enum HastyPlayer::Move;
    using enum engine::PointerKind;
    struct Case {
        HastyPlayer::Move move;
        std::string_view stage;
        int step;
        engine::PointerKind input;
    };
    const Case cases[] = {
        // The loot, by a click and by a tap on an item and then on "Take it", while each of its lessons
        // shows.
        {TakeLoot, "CellarFirstLoot", 2, Mouse},
        {TakeLoot, "CellarFirstLoot", 2, Touch},
        {TakeLoot, "CellarFirstLoot", 3, Mouse},
        {TakeLoot, "CellarFirstLoot", 3, Touch},
        // The room laid while the first lessons speak of the hand.
        {LayRoom, "CellarFirstTurn", 5, Touch},
        {LayRoom, "CellarFirstTurn", 6, Mouse},
        // The first turn ended before its lessons are through.
        {EndTurn, "CellarFirstTurn", 5, Mouse},
        {EndTurn, "CellarFirstTurn", 8, Touch},
        {EndTurn, "CellarFirstTurn", 18, Mouse},
        // The fight played out while its first lesson shows.
        {PlayFight, "CellarFirstFight", 2, Touch},
        // The map opened while the lesson on the gold shows.
        {OpenMap, "HomeFirstVisit", 2, Mouse},
    };
    int seed = 90;
    for (const Case& each : cases) {
        const std::string what = fmt::format("{} at {} {} by {}", engine::EnumName(each.move), each.stage,
                                             each.step, engine::EnumName(each.input));
        const Options options{
            .seed = ++seed, .until = {Goal::Kind::Tutorial}, .input = each.input, .shots = ShotsFor(what)};
        HastyPlayer player(options, each.move, each.stage, each.step);
        const Report report = Play(options, player, what);

        SCOPED_TRACE(what);
        EXPECT_TRUE(player.begun);
        EXPECT_TRUE(player.done);
        EXPECT_TRUE(player.duringLesson);
        EXPECT_TRUE(report.reached);
        EXPECT_TRUE(player.secondHand);
    }
}

} // namespace
} // namespace ostrel::playtest
