#include "playtest/curious_player.h"

#include "app/game_manager.h"
#include "battle/battle_manager.h"
#include "content/card.h"
#include "engine/core/enum_names.h"
#include "engine/core/utf8.h"
#include "engine/render/screen_space.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/input_manager.h"
#include "persistence/game_settings.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"
#include "run/sheet/character_sheet.h"

namespace ostrel::playtest {

namespace {

/// About once in this many steps of play it looks round, and this many times sooner at what it has looked at
/// less.
constexpr int CuriousOdds = 600;
constexpr int SoonerOdds = 10;

// How long it looks at each thing that it opens, and how long it waits for a button that is not there yet.
constexpr int ShortestLook = engine::StepsPerSecond / 4;
constexpr int LongestLook = 2 * engine::StepsPerSecond;
constexpr int RetrySteps = 10;
constexpr int MostTries = 30;

const Favour* FavourOnScreen(const GameManager& game) {
    if (const BattleManager* battle = game.ActiveBattle()) {
        const BattleCanvas* screen = BattleCanvas::Of(battle);
        return screen != nullptr ? screen->favour.Get() : nullptr;
    }
    const DungeonStateManager* run = game.ActiveDungeon();
    return run != nullptr ? run->favour.Get() : nullptr;
}

/// A card of the hand whose details can be opened: by touch a tap opens only those of monsters and treasures.
std::shared_ptr<Card> CardToRead(const DungeonStateManager& run, bool byTouch, engine::Random& random) {
    if (!run.IsPlayingCards() || GameManager::instance->ActiveBattle() != nullptr) {
        return nullptr;
    }
    std::vector<std::shared_ptr<Card>> cards = run.hand;
    if (byTouch) {
        std::erase_if(cards, [](const auto& card) {
            return card->type != CardType::MONSTER && card->type != CardType::TREASURE;
        });
    }
    return cards.empty() ? nullptr : random.Pick(cards);
}

engine::Node* FaceOf(const Card& card) {
    const MonoCard* view = CommonDungeonManager::ViewOf(card);
    return view != nullptr ? view->front.Get() : nullptr;
}

} // namespace

bool CuriousPlayer::Act(engine::PointerDriver& pointer, bool free) {
    if (!moves.empty()) {
        MakeMove(pointer);
        return true;
    }

    const GameManager* game = GameManager::instance;
    if (!free || game == nullptr || game->Input() == nullptr || game->Input()->IsLocked() ||
        game->WhitingOut() || game->ActiveOptions() || game->confirmPrompt) {
        return false;
    }

    // What it has looked at least often, so that what only some screens offer, and only for a moment, comes
    // up as often as the rest: where it is on offer, sooner.
    std::vector<Look> open = Open(pointer);
    if (open.empty()) {
        return false;
    }
    const auto seen = [&](Look look) { return looks[static_cast<size_t>(look)]; };
    const int fewest = seen(std::ranges::min(open, {}, seen));
    const bool behind = fewest == std::ranges::min(looks) && fewest < std::ranges::max(looks);
    if (random.Range(0, behind ? CuriousOdds / SoonerOdds : CuriousOdds) != 0) {
        return false;
    }
    std::erase_if(open, [&](Look look) { return seen(look) > fewest; });
    const Look look = random.Pick(open);
    ++looks[static_cast<size_t>(look)];
    Begin(pointer, look);
    return !moves.empty();
}

/// What can be opened on the screen as it is.
std::vector<CuriousPlayer::Look> CuriousPlayer::Open(engine::PointerDriver& pointer) const {
    const GameManager& game = *GameManager::instance;
    std::vector<Look> open;
    if (pointer.CanReach(game.optionsBtn)) {
        open.push_back(Look::Options);
    }
    if (const Favour* favour = FavourOnScreen(game);
        favour && !favour->IsOpen() && pointer.CanReach(favour->favourStone)) {
        open.push_back(Look::Favour);
    }
    if (const DungeonStateManager* run = game.ActiveDungeon(); run && !game.ActiveBattle()) {
        if (pointer.CanReach("sheet_toggle")) {
            open.push_back(Look::HeroSheet);
        }
        if (run->IsPlayingCards() && !run->hand.empty()) {
            open.push_back(Look::CardDetails);
        }
    }
    if (const OstrelStateManager* home = game.ActiveOstrel();
        home && home->CurrentState() == OstrelState::Idle && home->IsAtRest() &&
        pointer.CanReach("WendrakesBtn")) {
        open.push_back(Look::Roster);
    }
    return open;
}

void CuriousPlayer::Begin(engine::PointerDriver& pointer, Look look) {
    const GameManager& game = *GameManager::instance;
    const engine::Vec2 aside = engine::ScreenSize() / 2.0f;
    const auto opened = [](bool wanted, auto shows) { return [=] { return shows() == wanted; }; };
    switch (look) {
    case Look::Options: {
        const auto shows = [] { return GameManager::instance->ActiveOptions() != nullptr; };
        moves = {{game.optionsBtn.Get(), false, opened(true, shows)},
                 {"gameplay"},
                 {"languages"},
                 {NextLanguage()},
                 {"options/close", false, opened(false, shows)}};
        break;
    }
    case Look::HeroSheet: {
        const auto shows = [] {
            const DungeonStateManager* run = GameManager::instance->ActiveDungeon();
            return run != nullptr && run->charsheet && run->charsheet->Showing();
        };
        moves = {{"sheet_toggle", false, opened(true, shows)}, {"sheet_toggle", false, opened(false, shows)}};
        break;
    }
    case Look::Favour: {
        const auto shows = [] {
            const Favour* favour = FavourOnScreen(*GameManager::instance);
            return favour != nullptr && favour->IsOpen();
        };
        // Away from the stone's offers, which then close.
        moves = {{FavourOnScreen(game)->favourStone.Get(), false, opened(true, shows)},
                 {aside, false, opened(false, shows)}};
        break;
    }
    case Look::Roster: {
        const auto shows = [] {
            const OstrelStateManager* home = GameManager::instance->ActiveOstrel();
            return home != nullptr && home->CurrentState() == OstrelState::Wendrakes;
        };
        moves = {{"WendrakesBtn", false, opened(true, shows)}, {"roster_close", false, opened(false, shows)}};
        break;
    }
    case Look::CardDetails: {
        // A mouse reads a card by pointing at it, a finger by tapping it; either closes it by going
        // elsewhere.
        const bool byMouse = pointer.Kind() == engine::PointerKind::Mouse;
        const std::shared_ptr<Card> card = CardToRead(*game.ActiveDungeon(), !byMouse, random);
        engine::Node* face = card ? FaceOf(*card) : nullptr;
        if (face != nullptr) {
            moves = {{face, byMouse}, {aside, byMouse}};
        }
        break;
    }
    case Look::Count:
        break;
    }
    patience = 0;
    tries = 0;
}

/// Another language than its own, or its own again.
std::string CuriousPlayer::NextLanguage() {
    const LOCALE now = PlayerSettings()->Locale();
    if (!own) {
        own = now;
    }
    LOCALE next = *own;
    if (now == *own) {
        std::vector<LOCALE> others(AllLocales.begin(), AllLocales.end());
        std::erase(others, now);
        next = random.Pick(others);
    }
    return next == LOCALE::EN ? "lang_english"
                              : fmt::format("lang_{}", engine::utf8::ToLower(engine::EnumName(next)));
}

void CuriousPlayer::MakeMove(engine::PointerDriver& pointer) {
    if (--patience > 0) {
        return;
    }

    // A move that opens or closes something is made again until it has, as a tap made while a panel is still
    // on its way may do nothing. Once it plainly does not work, the look round is over, and the other
    // players deal with whatever is left open.
    const Move& move = moves.front();
    if (move.done && move.done()) {
        moves.erase(moves.begin());
        tries = 0;
        return;
    }
    if (++tries > MostTries) {
        moves.clear();
        return;
    }

    const std::optional<engine::Vec2> aim = pointer.TryAim(move.target);
    if (!aim) {
        patience = RetrySteps;
        return;
    }
    if (move.hover) {
        pointer.Hover(*aim);
    } else {
        pointer.Tap(*aim);
    }
    if (!move.done) {
        moves.erase(moves.begin());
        tries = 0;
    }
    patience = random.Range(ShortestLook, LongestLook);
}

} // namespace ostrel::playtest
