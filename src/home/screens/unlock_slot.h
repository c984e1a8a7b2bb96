#pragma once

#include "content/locale/localised_texts.h"
#include "content/tier_group.h"
#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace engine {
class Image;
class Label;
struct Sprite;
} // namespace engine

namespace ostrel {

/// One tier on the unlock tree's screen: its icon, its price, and a pop-up that says what it brings.
class UnlockSlot : public engine::Component, public INavigable {
public:
    using Icon = std::shared_ptr<const engine::Sprite>;

    static void Describe(engine::Schema<UnlockSlot>& schema);

    void SetTier(TierGroup group, int tier);

    /// Brings it up to date with the current home.
    void Validate();

    /// Fires `openCallback`.
    void Click();
    void HighlightOn() { popup->SetActive(true); }
    void HighlightOff() { popup->SetActive(false); }

    engine::Vec3 ScreenPosition() const override;
    void OnNavFocus() override { HighlightOn(); }
    void OnNavDefocus() override { HighlightOff(); }
    bool IsActive() const override { return Self().IsActive(); }

    TierGroup unLockGroup = TierGroup::None;

    /// The tier, counted from 1.
    int unlockIndex = 0;
    engine::Ref<engine::Image> image;
    engine::Event<TierGroup, int, Icon> openCallback;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void setText();

    engine::Ref<engine::Image> popupImage;
    engine::Ref<engine::Node> owned;
    engine::Ref<engine::Node> popupOwned;
    engine::Ref<engine::Node> popup;
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> unlocks;
    engine::Ref<engine::Label> content;
    engine::Ref<engine::Node> priceScroll;
    engine::Ref<engine::Label> price;

    /// The line that leads here from the tier below, when that one is needed.
    engine::Ref<engine::Node> chain;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &UnlockSlot::setText};
};

} // namespace ostrel
