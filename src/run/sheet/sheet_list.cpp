/*
 * Keeps child i of this node as entry i, so no other node may sit among the children. `ChangeTo`
 * rebinds the common start, removes the rest from the end, then adds the new entries, with a pause
 * after each. `shown` follows every step, so `Entries` called during a change returns only those
 * present at that moment.
 */
#include "run/sheet/sheet_list.h"

#include "app/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"

namespace ostrel {

static const engine::Registration<SheetList> registration;

void SheetList::Describe(engine::Schema<SheetList>& schema) {
    schema.Required("entryTemplate", &SheetList::entryTemplate);
    schema.Required("noneText", &SheetList::noneText);
    schema.Field("traitAndSkillScaleDelay", &SheetList::traitAndSkillScaleDelay);
    schema.Field("traitAndSkillScaleTime", &SheetList::traitAndSkillScaleTime);
}

// `keys` and `bind` are taken by value because they are used after waits; whatever `bind` refers
// to must last as long as the sequence.
engine::Sequence SheetList::ChangeTo(std::vector<int> keys, Binder bind) {
    const float delay = traitAndSkillScaleDelay / AnimationSpeed();
    const float seconds = traitAndSkillScaleTime / AnimationSpeed();

    // Only the common start stays: from {3, 5, 7} to {3, 6, 7} keeps one entry, and 7 goes and
    // comes back.
    const auto kept = static_cast<int>(std::ranges::mismatch(shown, keys).in1 - shown.begin());
    for (int index = 0; index < kept; ++index) {
        bind(*Self().Child(index), index);
    }

    while (std::ssize(shown) > kept) {
        shown.pop_back();
        Self().Child(static_cast<int>(shown.size()))->Tween().Scale(0.0f, seconds);
        co_await engine::Seconds(delay);
    }

    for (int index = kept; index < std::ssize(keys); ++index) {
        engine::Node* entry =
            index < Self().ChildCount() ? Self().Child(index) : entryTemplate->Instantiate(&Self());
        noneText->SetActive(false);
        shown.push_back(keys[index]);

        entry->SetActive(true);
        bind(*entry, index);
        entry->SetLocalScale(0.0f);
        entry->Tween().Scale(1.0f, seconds);
        co_await engine::Seconds(delay);
    }

    for (auto index = static_cast<int>(shown.size()); index < Self().ChildCount(); ++index) {
        Self().Child(index)->SetActive(false);
    }
    noneText->SetActive(shown.empty());
}

std::vector<engine::Node*> SheetList::Entries() const {
    return {Self().Children().begin(), Self().Children().begin() + std::ssize(shown)};
}

} // namespace ostrel
