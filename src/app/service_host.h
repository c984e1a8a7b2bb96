#pragma once

#include "content/locale/locale_manager.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

class GameManager;

/// Answers what the language and input services ask of the application, so that they need know no screen.
class ServiceHost final : public ILocaleHost, public IInputGates {
public:
    explicit ServiceHost(GameManager& game) : game(game) {}

    LOCALE StoredLocale() const override;
    void StoreLocale(LOCALE locale) override;
    const QorvString* ActiveDungeonClassName() const override;

    IInputScreen* ActiveReceiver(InputReceiver receiver) const override;
    void OpenOptionsPane() override;
    void CloseOptionsPane() override;

private:
    GameManager& game;
};

} // namespace ostrel
