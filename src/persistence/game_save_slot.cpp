/*
 * Shows one save slot on its button and passes a press on to the chooser's action. `SetSlot`
 * stores the record, has the texts written and then chooses which nodes are visible. The texts go
 * through `localised`, which is followed only while the component is enabled and calls `setText`.
 */
#include "persistence/game_save_slot.h"

#include "content/locale/texts.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/model/ostrel_save_data.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_save_data.h"

namespace ostrel {

static const engine::Registration<GameSaveSlot> registration;

namespace {

engine::Language LanguageOf(LOCALE locale) {
    using enum engine::Language;
    // Indexed by the value of `LOCALE`, so the order here must follow that enum: the value 3 gives
    // Japanese. A new locale needs an entry too, as the index is not checked.
    constexpr std::array Languages{English, ChineseSimplified, ChineseTraditional, Japanese, Korean};
    return Languages[static_cast<std::size_t>(locale)];
}

std::string DetailsOf(const OstrelSaveData& home) {
    const std::string coin = "<sprite name=\"Coin\">";
    const std::string text =
        UIText("save_details", {std::to_string(home.wendrakes.size()), engine::GroupDigits(home.gold)});
    // The coin goes in after the two numbers, in place of a mark in the translated text itself.
    // Asian languages get it at half size.
    return engine::ReplaceAll(text, "{GOLDICON}",
                              IsAsian(CurrentLocale()) ? "<size=50%>" + coin + "</size>" : coin);
}

} // namespace

void GameSaveSlot::Describe(engine::Schema<GameSaveSlot>& schema) {
    schema.Base<UISelectable>();
    schema.Required("slotLabel", &GameSaveSlot::slotLabel);
    schema.Required("dateLabel", &GameSaveSlot::dateLabel);
    schema.Required("detailsLabel", &GameSaveSlot::detailsLabel);
    schema.Required("emptyLabel", &GameSaveSlot::emptyLabel);
    schema.Required("setAsideLabel", &GameSaveSlot::setAsideLabel);
    schema.Required("corners", &GameSaveSlot::corners);
    schema.Operation("Submit", &GameSaveSlot::Submit);
}

void GameSaveSlot::SetSlot(std::shared_ptr<const GameSaveData> record, int index, bool setAside) {
    data = std::move(record);
    slotIndex = index;
    // `setText` reads `data` and `slotIndex`, so both must be set before this.
    localised.Write();

    // A record that is given must have its home; `GameSaveData::AfterRead` throws for a file
    // without one.
    corners->SetActive(data && data->ostrelData->mode == OstrelMode::Ironman);
    detailsLabel->Self().Parent()->SetActive(data != nullptr);
    emptyLabel->SetActive(data == nullptr);
    // Appears along with the empty label, not instead of it, and never beside a record.
    setAsideLabel->SetActive(data == nullptr && setAside);
}

void GameSaveSlot::SetOnSubmitCallback(engine::Event<> action) {
    onSubmitCallback = std::move(action);
    // Asks the member, because `action` has been moved from. `ClearCallbacks` hands in an empty
    // event and so disables the button.
    Self().Get<engine::Button>()->SetInteractable(onSubmitCallback.IsArmed());
}

void GameSaveSlot::Submit() {
    onSubmitCallback.Fire();
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void GameSaveSlot::OnEnabled() {
    localised.Follow();
}

void GameSaveSlot::OnDisabled() {
    localised.Stop();
}

void GameSaveSlot::setText() {
    // Slots count from 0 in the code and from 1 on the screen.
    slotLabel->SetText(UIText("save_slot", {std::to_string(slotIndex + 1)}));
    // An empty slot keeps the old date and details in its labels; `SetSlot` hides them with their
    // parent.
    if (data) {
        dateLabel->SetText(data->timestamp.FullUniversalText(LanguageOf(CurrentLocale())));
        detailsLabel->SetText(DetailsOf(*data->ostrelData));
    }
}

} // namespace ostrel
