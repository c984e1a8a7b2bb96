/*
 * Runs the save slot panel in two modes, one that starts a new game and one that loads a game.
 * NewGame and LoadGame both call Prepare first, which refreshes the slots and wipes the old
 * navigation list and callbacks, then wire the slots for their mode and call Show. Submitting a
 * slot ends in OpenGame, which sets openedGame and passes the data to the save manager. Once that
 * flag is set, Close does nothing.
 */
#include "persistence/save_menu.h"

#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/widgets/confirm_prompt.h"
#include "app/widgets/fader.h"
#include "content/locale/static_tmp_locale.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_save_slot.h"
#include "persistence/save_manager.h"

namespace ostrel {

static const engine::Registration<SaveMenu> registration;

namespace {

constexpr float FadeOutSeconds = 0.2f;
constexpr float FadeInSeconds = 0.3f;

SaveManager& Saves() {
    return *GameManager::instance->Saves();
}

} // namespace

void SaveMenu::Describe(engine::Schema<SaveMenu>& schema) {
    schema.Required("headerLabel", &SaveMenu::headerLabel);
    schema.Required("slotsHolder", &SaveMenu::slotsHolder);
    schema.Required("ironmanRow", &SaveMenu::ironmanRow);
    schema.Required("ironmanToggle", &SaveMenu::ironmanToggle);
    schema.Required("ironmanSelectable", &SaveMenu::ironmanSelectable);
    schema.Operation("Close", &SaveMenu::Close);
}

void SaveMenu::NewGame() {
    Prepare("save_newgame_label");
    for (int slot = 0; slot < SaveManager::TotalSlots; ++slot) {
        navs.emplace_back(slots[slot]);
        // Wired after Prepare, which would otherwise clear it again. The slot index is captured by
        // value because the loop variable is gone by the time of a submit.
        slots[slot]->SetOnSubmitCallback({this, [this, slot] { ChooseForNewGame(slot); }});
    }

    navs.emplace_back(ironmanSelectable);
    ironmanRow->SetActive(true);
    Show();
}

void SaveMenu::LoadGame() {
    Prepare("save_loadgame_label");
    for (int slot = 0; slot < SaveManager::TotalSlots; ++slot) {
        // An empty slot gets neither a callback nor a place in navs, so it can't be chosen for
        // loading.
        if (auto record = Saves().GetSlot(slot)) {
            navs.emplace_back(slots[slot]);
            slots[slot]->SetOnSubmitCallback({this, [this, record] { OpenGame(record); }});
        }
    }

    ironmanRow->SetActive(false);
    Show();
}

void SaveMenu::Prepare(std::string headerId) {
    // Slots are created on the first call only; later calls reuse them and just refresh their
    // contents below.
    while (slots.size() < SaveManager::TotalSlots) {
        slots.emplace_back(PrefabCache::Instantiate<GameSaveSlot>("GameSlot", slotsHolder));
        slots.back()->Self().SetName(fmt::format("slot{}", slots.size() - 1));
    }

    for (int slot = 0; slot < SaveManager::TotalSlots; ++slot) {
        slots[slot]->SetSlot(Saves().GetSlot(slot), slot, Saves().IsSetAside(slot));
    }

    headerLabel->SetId(std::move(headerId));
    navs.clear();
    ClearCallbacks();
}

void SaveMenu::Show() {
    Self().SetActive(true);
    ShowCompleteCallback.FireAndClear();
}

void SaveMenu::Close() {
    if (openedGame) {
        return;
    }

    ClearCallbacks();
    CancelCallback.FireAndClear();
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    Hide();
}

void SaveMenu::OpenGame(std::shared_ptr<GameSaveData> data) {
    // Cleared before the data is checked, so the slots stop responding even when data is null and
    // no game opens.
    ClearCallbacks();
    if (data) {
        openedGame = true;
        Saves().PlayGame(std::move(data));
    }
}

void SaveMenu::ClearCallbacks() {
    for (GameSaveSlot* slot : slots) {
        slot->ClearCallbacks();
    }
}

void SaveMenu::SubmitOn(INavigable* nav) {
    if (nav == ironmanSelectable.Get()) {
        ironmanToggle->SetOn(!ironmanToggle->IsOn());
    } else if (auto* slot = dynamic_cast<GameSaveSlot*>(nav)) {
        slot->Submit();
    }
}

void SaveMenu::ChooseForNewGame(int slot) {
    // An empty slot starts at once; a used one needs a confirmation, and cancelling that fades the
    // slots back in.
    if (!Saves().GetSlot(slot)) {
        StartNewGame(slot);
        return;
    }

    FadeSlots(0.0f, FadeOutSeconds);
    // Slots count from 0 in code and from 1 for the player, so slot 0 is shown as "1".
    ConfirmPrompt& prompt = ConfirmPrompt::Ask("save_slot_override", {std::to_string(slot + 1)});
    prompt.SubmitCallback.Add(this, [this, slot] { StartNewGame(slot); });
    prompt.CancelCallback.Add(this, [this] { FadeSlots(1.0f, FadeInSeconds); });
}

void SaveMenu::StartNewGame(int slot) {
    OpenGame(Saves().NewGame(slot, nullptr, ironmanToggle->IsOn()));
}

void SaveMenu::FadeSlots(float alpha, float seconds) {
    Fader& fader = *slotsHolder->Parent()->Get<Fader>();
    fader.FadeTo(fader.Alpha(), alpha, seconds);
}

} // namespace ostrel
