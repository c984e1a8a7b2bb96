/*
 * Moves a piece of equipment between the figure and its frame on the sheet. MoveSlot asks the hero
 * for the item, takes a pose from InFrame or OnFigure and tweens the piece's layers to it, fading
 * the hair or class clothes that the item covers. Refresh separately stores `worn` for the hint,
 * the tooltip and IsFilled, so it has to run again when the equipment changes. InFrame measures
 * the sprite on the figure, which therefore has to be redrawn first.
 */
#include "run/sheet/character_sheet_gear_slot.h"

#include "app/widgets/tooltip.h"
#include "content/hero.h"
#include "content/records/treasure_data.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "presentation/figures/hero_layers.h"

namespace ostrel {

static const engine::Registration<CharacterSheetGearSlot> registration;

namespace {

constexpr float FadeSeconds = 0.2f;

/// How much of its frame an item fills.
constexpr float FrameShare = 0.8f;

/// The item's picture, and then what is drawn behind the hero, if anything.
std::vector<engine::SpriteGraphic*> LayersOf(const HeroLayers& figure, EquipmentSlot slot) {
    // The picture has to stay first in each list, because InFrame measures the front one and the
    // rest take the same pose.
    switch (slot) {
    case EquipmentSlot::Head:
        return {figure.helmet, figure.helmet_back};
    case EquipmentSlot::Body:
        return {figure.torso, figure.torso_back};
    case EquipmentSlot::Weapon:
        return {figure.weapon};
    default:
        return {figure.offhand};
    }
}

const HelmetHairOffsetData* FitFor(const TreasureData& item, int hair) {
    const auto found = std::ranges::find(item.helmetHairOffsetData, hair, &HelmetHairOffsetData::hairID);
    return found != item.helmetHairOffsetData.end() ? &*found : nullptr;
}

engine::Sequence Fade(engine::Ref<engine::SpriteGraphic> layer, bool in) {
    layer->Self().SetActive(layer->GetSprite() != nullptr);
    for (float elapsed = 0.0f; elapsed < FadeSeconds; elapsed += engine::StepSeconds) {
        layer->SetAlpha(in ? elapsed / FadeSeconds : 1.0f - elapsed / FadeSeconds);
        co_await engine::NextFrame();
    }

    // Full alpha is restored after fading out too; what hides the layer then is being switched
    // off. A layer without a sprite stays off either way.
    layer->SetAlpha(1.0f);
    layer->Self().SetActive(in && layer->GetSprite());
}

} // namespace

bool HideHairWithEquippedHelmet(const TreasureData& item, int hair) {
    const HelmetHairOffsetData* fit = FitFor(item, hair);
    return item.hideAllHair || (fit != nullptr && fit->hideThisHair);
}

void CharacterSheetGearSlot::Describe(engine::Schema<CharacterSheetGearSlot>& schema) {
    schema.Required("slot", &CharacterSheetGearSlot::slot);
    schema.Required("tooltip", &CharacterSheetGearSlot::tooltip);
    schema.Required("hint", &CharacterSheetGearSlot::hint);
    schema.Operation("OnPointerEnter", &CharacterSheetGearSlot::OnPointerEnter);
    schema.Operation("OnPointerExit", &CharacterSheetGearSlot::OnPointerExit);
}

void CharacterSheetGearSlot::Refresh(const Hero& hero) {
    worn = hero.GetSlotItem(slot);
    hint->SetActive(!worn);
    if (worn) {
        tooltip->SetTooltip(worn->EquipmentTooltipText(), worn->GetName());
    }
}

void CharacterSheetGearSlot::MoveSlot(HeroLayers& figure, const Hero& hero, bool expand, float seconds) {
    const auto item = hero.GetSlotItem(slot);
    if (!item) {
        return;
    }

    const int hair = hero.heroData()->hair;
    const Pose pose = expand ? InFrame(figure, *item) : OnFigure(*item, hair);
    for (engine::SpriteGraphic* layer : LayersOf(figure, slot)) {
        layer->Self().Tween().Move(pose.position, seconds, {.ease = engine::Ease::Linear});
        layer->Self().Tween().Rotate({0.0f, 0.0f, pose.rotation}, seconds, {.ease = engine::Ease::Linear});
        layer->Self().Tween().Scale(pose.scale, seconds, {.ease = engine::Ease::Linear});
    }

    const bool hidesHair = slot == EquipmentSlot::Head && HideHairWithEquippedHelmet(*item, hair);
    if (hidesHair || (slot == EquipmentSlot::Body && item->hideClassClothes)) {
        // Rolling the sheet up soon after unrolling it would otherwise leave two fades setting the
        // alpha of one layer. The hair or clothes fade in as the item leaves the figure and out as
        // it returns.
        fading.Stop();
        fading = figure.Start(Fade(hidesHair ? figure.hair : figure.classClothes, expand));
    }
}

void CharacterSheetGearSlot::OnPointerEnter() {
    if (tooltip->Initialised()) {
        tooltip->Show();
    }
}

void CharacterSheetGearSlot::OnPointerExit() {
    tooltip->Hide();
}

/// Every layer spans the whole figure, so it is the drawn part of it that is brought to the frame's middle.
/// What the item's record says is added to that.
CharacterSheetGearSlot::Pose CharacterSheetGearSlot::InFrame(const HeroLayers& figure,
                                                             const TreasureData& item) const {
    const engine::SpritePtr& sprite = LayersOf(figure, slot).front()->GetSprite();
    if (!sprite) {
        return {};
    }

    const engine::Node& doll = figure.Self();
    const engine::Vec2 unitsPerPixel = doll.Size() / sprite->size;
    const engine::Vec2 drawn = sprite->trim.Size() * unitsPerPixel;
    const engine::Vec3 middle{(sprite->trim.Centre() - sprite->size * 0.5f) * unitsPerPixel, 0.0f};

    // The frame's width in the figure's own units: a frame 100 wide at world scale 1, on a figure
    // at scale 2, gives 0.8 * 100 / 2 = 40. A drawn part of 20 by 50 is then scaled by 40 / 50 =
    // 0.8, so its longer side fits, before the item's own scale is applied.
    const float room = FrameShare * Self().Size().x * Self().WorldScale().x / doll.WorldScale().x;
    const float scale = item.charSheetScale * room / std::max(drawn.x, drawn.y);
    const glm::quat turn = glm::angleAxis(glm::radians(item.charSheetRotation), engine::Vec3(0, 0, 1));
    // The layer turns and scales about its own centre, so the drawn part's distance from there is
    // turned and scaled too before it is taken off. With a middle of (10, 0), scale 0.8 and no
    // turn, the layer goes 8 units left of the frame's middle.
    return {doll.WorldToLocal(Self().WorldPosition()) - turn * middle * scale + item.charSheetOffset,
            item.charSheetRotation, scale};
}

CharacterSheetGearSlot::Pose CharacterSheetGearSlot::OnFigure(const TreasureData& item, int hair) {
    const HelmetHairOffsetData* fit = FitFor(item, hair);
    // The record fits a helmet to hair that still shows. Everything else rests on the figure at
    // position zero, unturned and at scale 1.
    if (item.slot != EquipmentSlot::Head || fit == nullptr || HideHairWithEquippedHelmet(item, hair)) {
        return {};
    }
    return {fit->helmetOffsetUI, fit->helmetRotationUI, fit->helmetScaleUI};
}

} // namespace ostrel
