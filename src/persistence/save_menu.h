#pragma once

#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace engine {
class Toggle;
}

namespace ostrel {

class GameSaveData;
class GameSaveSlot;
class StaticTMPLocale;
class UISelectable;

/// The title's panel with the three slots: for starting a new game in any, or for loading one that is in use.
class SaveMenu : public engine::Component {
public:
    static void Describe(engine::Schema<SaveMenu>& schema);

    void NewGame();
    void LoadGame();
    void Show();
    void Hide() { Self().SetActive(false); }
    void Close();

    void OpenGame(std::shared_ptr<GameSaveData> data);
    bool HasOpenedGame() const { return openedGame; }
    void ClearCallbacks();

    const NavList& GetNavs() const { return navs; }

    /// What a keyboard's or a gamepad's Submit does on one of the elements of `GetNavs`.
    void SubmitOn(INavigable* nav);

    // Each is fired and cleared.
    engine::Event<> ShowCompleteCallback;
    engine::Event<> CancelCallback;

private:
    void Prepare(std::string headerId);
    void ChooseForNewGame(int slot);
    void StartNewGame(int slot);
    void FadeSlots(float alpha, float seconds);

    engine::Ref<StaticTMPLocale> headerLabel;

    /// Its parent has the `Fader`.
    engine::Ref<engine::Node> slotsHolder;
    engine::Ref<engine::Node> ironmanRow;
    engine::Ref<engine::Toggle> ironmanToggle;
    engine::Ref<UISelectable> ironmanSelectable;

    std::vector<engine::Ref<GameSaveSlot>> slots;
    NavList navs;
    bool openedGame = false;
};

} // namespace ostrel
