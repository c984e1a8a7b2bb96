/*
 * Creates a yes-or-no prompt in the active scene, fires the callback for the answer and then
 * destroys the prompt. Ask returns the new prompt so that its caller can add callbacks, and both
 * the controls and the input overrides end in Submit or Cancel. Enabling and disabling keep
 * GameManager informed of which prompt is up.
 */
#include "app/widgets/confirm_prompt.h"

#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "content/locale/static_tmp_locale.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

static const engine::Registration<ConfirmPrompt> registration;

void ConfirmPrompt::Describe(engine::Schema<ConfirmPrompt>& schema) {
    schema.Required("label", &ConfirmPrompt::label);
    schema.Required("yesBtn", &ConfirmPrompt::yesBtn);
    schema.Required("noBtn", &ConfirmPrompt::noBtn);
    schema.Operation("Submit", &ConfirmPrompt::Submit);
    schema.Operation("Cancel", &ConfirmPrompt::Cancel);
}

// Needs GameManager::instance for the active scene. The returned reference is good only until the
// prompt is answered, as Hide destroys the object.
ConfirmPrompt& ConfirmPrompt::Ask(std::string labelId, std::vector<std::string> values) {
    auto* prompt =
        PrefabCache::Instantiate<ConfirmPrompt>("ConfirmPrompt", GameManager::instance->ActiveScene());
    prompt->SetPrompt(std::move(labelId), std::move(values));
    return *prompt;
}

void ConfirmPrompt::SetPrompt(std::string labelId, std::vector<std::string> values) {
    label->SetId(std::move(labelId), std::move(values));
}

void ConfirmPrompt::Submit() {
    // Fires ahead of Hide, which empties both events; the other way round the answer would reach
    // nobody.
    SubmitCallback.Fire();
    Hide();
}

void ConfirmPrompt::Cancel() {
    CancelCallback.Fire();
    // Only a refusal plays a sound from here; Submit plays none.
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    Hide();
}

// It stays registered to the end of the step, so the press that answered it reaches no other screen.
void ConfirmPrompt::Hide() {
    // Emptied at once because the node lives to the end of the step: a second answer within that
    // step finds no listeners.
    ClearCallbacks();
    Self().Destroy();
}

void ConfirmPrompt::ClearCallbacks() {
    SubmitCallback.Clear();
    CancelCallback.Clear();
}

bool ConfirmPrompt::InputSubmit() {
    Submit();
    return true;
}

bool ConfirmPrompt::InputCancel() {
    Cancel();
    return true;
}

void ConfirmPrompt::OnEnabled() {
    // With no GameManager there is nobody to tell, and the prompt goes on without being
    // registered.
    if (GameManager::instance) {
        GameManager::instance->SetConfirmPrompt(this);
    }
}

void ConfirmPrompt::OnDisabled() {
    if (GameManager::instance) {
        GameManager::instance->SetConfirmPrompt(nullptr);
    }
}

} // namespace ostrel
