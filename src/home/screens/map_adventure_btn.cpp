/*
 * Shows one adventure as a button on the map and plays its reveal. SetAdventure must come first,
 * since the name and the tap both use what it stores. Shrink then takes the button and its success
 * mark to nothing, and AnimIn grows them.
 */
#include "home/screens/map_adventure_btn.h"

#include "app/game_manager.h"
#include "content/locale/locale_manager.h"
#include "content/quests/region_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/world_map_places.h"

namespace ostrel {

static const engine::Registration<MapAdventureBtn> registration;

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float SuccessDelay = 0.5f;
constexpr float SuccessSeconds = 1.0f;
constexpr float VerticalWeight = 3.0f;
constexpr float BoxSpacing = 46.0f;

} // namespace

void MapAdventureBtn::Describe(engine::Schema<MapAdventureBtn>& schema) {
    schema.Required("btn", &MapAdventureBtn::btn);
    schema.Required("icon", &MapAdventureBtn::icon);
    schema.Required("nameLabel", &MapAdventureBtn::nameLabel);
    schema.Required("highlight", &MapAdventureBtn::highlight);
    schema.Required("success", &MapAdventureBtn::success);
    schema.Required("checkboxes", &MapAdventureBtn::checkboxes);
    schema.Required("boxes", &MapAdventureBtn::boxes);
    schema.Required("checks", &MapAdventureBtn::checks);
    schema.Field("clouds", &MapAdventureBtn::clouds);
    schema.Field("checkSprites", &MapAdventureBtn::checkSprites);
    schema.Operation("OpenAdventure", &MapAdventureBtn::OpenAdventure);
}

void MapAdventureBtn::SetAdventure(OstrelMap& owner, std::shared_ptr<const AdvantureData> shown,
                                   const RegionPlaces& places) {
    map = &owner;
    adventure = std::move(shown);
    adventureIndex = adventure->Id();
    region = places.region;
    regionCentre = places.centre;

    Self().SetName(fmt::format("adventure{}", adventureIndex));
    if (adventure->icon) {
        icon->SetSprite(adventure->icon);
    }
    WriteName();
    // Added after `adventure` is stored, because WriteName reads it without a test.
    LocaleManager::OnLocaleChanged.Add(this, &MapAdventureBtn::WriteName);

    const auto quests = static_cast<int>(adventure->quests.size());
    for (int i = 0; i < boxes->ChildCount(); ++i) {
        // Centres the row on 0. Three quests give -46, 0 and 46; two give -23 and 23. Boxes beyond
        // the number of quests are switched off, and `checks` needs a child for each child of
        // `boxes`.
        const engine::Vec2 place{static_cast<float>(2 * i + 1 - quests) * BoxSpacing / 2.0f, 0.0f};
        boxes->Child(i)->SetActive(i < quests);
        boxes->Child(i)->SetLocalPosition(place);
        checks->Child(i)->SetLocalPosition(place);
    }
}

void MapAdventureBtn::WriteName() {
    nameLabel->SetText(adventure->adventureName.Text());
}

// Sibling indices start at 0, so n = 2 shows checks 0 and 1. Each call draws the sprites afresh,
// so a check may change its look, and checkSprites must not be empty.
void MapAdventureBtn::SetNumCompletedQuests(int n) {
    for (engine::Node* check : checks->Children()) {
        const int drawn = engine::DecorRng().Range(0, static_cast<int>(checkSprites.size()));
        check->SetActive(check->SiblingIndex() < n);
        check->Get<engine::Image>()->SetSprite(checkSprites[drawn]);
    }
}

void MapAdventureBtn::SetComplete(bool completed) {
    success->SetActive(completed);
    checkboxes->SetActive(!completed);
}

void MapAdventureBtn::Shrink() {
    for (engine::Node* part : {btn.Get(), success.Get()}) {
        // A growth still running would overwrite the zero scale, so it is stopped first.
        part->Tween().Stop();
        part->SetLocalScale(0.0f);
    }
}

// Durations are divided by the animation speed: at speed 2 the button grows in 0.15 seconds
// instead of 0.3. The success mark is scaled even when the adventure is not complete; SetComplete
// decides whether it is visible.
void MapAdventureBtn::AnimIn() {
    btn->Tween().Scale(1.0f, GrowSeconds / AnimationSpeed());
    After(SuccessDelay, [this] { success->Tween().Scale(1.0f, SuccessSeconds / AnimationSpeed()); });
}

void MapAdventureBtn::HideClouds(bool instant) {
    for (engine::Node* cloud : clouds) {
        if (instant) {
            cloud->SetActive(false);
        } else {
            // The node stays active here, so that its animator can play the hiding.
            cloud->Get<engine::Animator>()->SetBool("hide", true);
        }
    }
}

void MapAdventureBtn::OpenAdventure() {
    map->OpenAdventure(*this);
}

// Height is stretched for whoever compares these positions: 10 up or down counts as much as 30
// sideways. The result is therefore not a point to draw at.
engine::Vec3 MapAdventureBtn::ScreenPosition() const {
    const engine::Vec2 point = engine::ScreenPositionOf(Self());
    return {point.x, point.y * VerticalWeight, 0.0f};
}

} // namespace ostrel
