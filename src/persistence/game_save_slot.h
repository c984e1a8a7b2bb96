#pragma once

#include "app/widgets/ui_selectable.h"
#include "content/locale/localised_texts.h"

namespace engine {
class Label;
}

namespace ostrel {

class GameSaveData;

/// One slot's button in the chooser.
class GameSaveSlot : public UISelectable {
public:
    static void Describe(engine::Schema<GameSaveSlot>& schema);

    /// `record` is null for an empty slot; `setAside` says that the slot's file could not be read, and is
    /// kept.
    void SetSlot(std::shared_ptr<const GameSaveData> record, int index, bool setAside);

    /// The button can be pressed only while it has an action.
    void SetOnSubmitCallback(engine::Event<> action);
    void ClearCallbacks() { SetOnSubmitCallback({}); }
    void Submit();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void setText();

    engine::Ref<engine::Label> slotLabel;
    engine::Ref<engine::Label> dateLabel;

    /// Its parent holds all that is shown for a record.
    engine::Ref<engine::Label> detailsLabel;
    engine::Ref<engine::Node> emptyLabel;
    engine::Ref<engine::Node> setAsideLabel;

    /// The iron fittings of an Ironman game.
    engine::Ref<engine::Node> corners;

    engine::Event<> onSubmitCallback;
    std::shared_ptr<const GameSaveData> data;
    int slotIndex = 0;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &GameSaveSlot::setText};
};

} // namespace ostrel
