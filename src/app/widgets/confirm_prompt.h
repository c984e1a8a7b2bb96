#pragma once

#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

class StaticTMPLocale;

/// A yes-or-no question. While it is up no screen takes input; it answers once and destroys itself.
class ConfirmPrompt : public engine::Component, public IInputScreen {
public:
    static void Describe(engine::Schema<ConfirmPrompt>& schema);

    /// Puts the question over the present screen.
    static ConfirmPrompt& Ask(std::string labelId, std::vector<std::string> values = {});

    void SetPrompt(std::string labelId, std::vector<std::string> values = {});
    void Submit();
    void Cancel();
    void Hide();
    void ClearCallbacks();

    bool InputSubmit() override;
    bool InputCancel() override;

    engine::Event<> SubmitCallback;
    engine::Event<> CancelCallback;

    engine::Ref<engine::Node> yesBtn;
    engine::Ref<engine::Node> noBtn;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<StaticTMPLocale> label;
};

} // namespace ostrel
