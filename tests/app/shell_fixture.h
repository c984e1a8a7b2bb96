#pragma once

#include "app/options/options.h"
#include "app/title/menu_state_manager.h"
#include "engine/text/label.h"
#include "home/model/ostrel_save_data.h"
#include "persistence/save_manager.h"
#include "support/game.h"

namespace ostrel {

constexpr engine::Vec2 PushUp{0.0f, 1.0f};
constexpr engine::Vec2 PushDown{0.0f, -1.0f};
constexpr engine::Vec2 PushLeft{-1.0f, 0.0f};
constexpr engine::Vec2 PushRight{1.0f, 0.0f};

/// The real game, with short ways to its title and options.
class Shell : public Game {
public:
    using Game::Game;

    MenuStateManager& Title() const { return *Manager().menuManager; }
    Options& Pane() const { return *Manager().optionsPane; }
    SaveManager& Saves() const { return *Manager().Saves(); }

    /// Taps, and gives what that opens the time to arrive.
    void Open(const engine::Target& target) {
        Tap(target);
        RunFor(0.5f);
    }

    void OpenOptions(const std::string& tab = "gameplay") {
        Open("optionsBtn");
        Open(tab);
    }

    void UseGamepad() { Manager().Input()->SetStyle(InputManager::ControllerStyle::Xbox); }

    /// Whether any label that is switched on holds the text.
    bool Shows(std::string_view text) {
        return std::ranges::any_of(
            GetWorld().Root().GetAllInChildren<engine::Label>(), [&](const engine::Label* label) {
                return label->IsLive() && label->Text().find(text) != std::string::npos;
            });
    }
};

inline std::string NameOf(const INavigable* nav) {
    return nav != nullptr ? dynamic_cast<const engine::Component&>(*nav).Self().Name() : "nothing";
}

} // namespace ostrel
