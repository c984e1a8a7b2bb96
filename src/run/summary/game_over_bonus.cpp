/*
 * Shows one bonus with its picture, its tooltip and, for a scar, a line of text. The setters store
 * what is to be said and then write through `localised`, so `setText` can build the texts again
 * from the stored values. Focus and hovering both open the tooltip through `ShowTooltip`, which
 * places it anew each time.
 */
#include "run/summary/game_over_bonus.h"

#include "app/atlas_cache.h"
#include "app/widgets/tooltip.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/quests/region_data.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "home/model/ostrel_room_data.h"
#include "presentation/battle/mono_battle_trait.h"

namespace ostrel {

static const engine::Registration<GameOverBonus> registration;

void GameOverBonus::Describe(engine::Schema<GameOverBonus>& schema) {
    schema.Field("icon", &GameOverBonus::icon);
    schema.Field("scar_label", &GameOverBonus::scar_label);
    schema.Field("scar", &GameOverBonus::scar);
    schema.Required("tooltip", &GameOverBonus::tooltip);
    schema.Required("highlight", &GameOverBonus::highlight);
    schema.Field("particleRenderTexture", &GameOverBonus::particleRenderTexture);
}

void GameOverBonus::OnEnabled() {
    localised.Follow();
}

void GameOverBonus::OnDisabled() {
    localised.Stop();
}

void GameOverBonus::SetRoom(const OstrelRoomData& room) {
    Show(room.roomName, "UnlockIcons", room.SystemName());
}

void GameOverBonus::SetQuest(const AdvantureData& adventure) {
    Show(adventure.adventureName, "MapIcons", std::to_string(adventure.Id()));
}

void GameOverBonus::SetTrophy(const AdvantureData& adventure) {
    Show(adventure.trophyName, "Trophies", adventure.trophySprite);
}

void GameOverBonus::SetMausoleum() {
    // Touches no icon, so the prefab's own picture stays. The text must exist, as it is
    // dereferenced unchecked.
    tooltipTextObj = *LocaleManager::Instance()->GetUIStringObj("mausoleum_bonus");
    localised.Write();
}

void GameOverBonus::SetScar(Trait gained, bool rare, std::string name) {
    trait = gained;
    isRare = rare;
    heroName = std::move(name);
    localised.Write();
}

void GameOverBonus::Show(const QorvString& name, std::string_view atlas, std::string_view sprite) {
    // Without a sprite the icon is left as it was and is not even accessed.
    if (engine::SpritePtr picture = AtlasCache::getAtlasSprite(atlas, sprite)) {
        icon->SetSprite(std::move(picture));
    }

    // Keeps the string object and not its present text, so that `setText` can ask it again after a
    // language change.
    tooltipTextObj = name;
    localised.Write();
}

void GameOverBonus::setText() {
    if (tooltipTextObj) {
        tooltip->SetTooltip(tooltipTextObj->Text(), std::nullopt);
    }
    // Bonuses other than scars stop here, as their prefabs need not have `scar_label` or `scar`.
    if (trait == Trait::None) {
        return;
    }

    std::string text = UIText(isRare ? "gained_advanced_victory_trait" : "gained_victory_trait");
    text = engine::ReplaceAll(text, "<boldgold>", "<b><color=#c79f32>");
    text = engine::ReplaceAll(text, "</boldgold>", "</color></b>");
    // The name goes in last and escaped, so that nothing in it is taken for a tag or replaced by
    // the steps above.
    scar_label->SetText(engine::ReplaceAll(text, "{NAME}", engine::EscapeMarkup(heroName)));

    scar->SetTrait(BattleTrait(trait), true, BattleTrait::ShowDir::Top);
    tooltip->SetTrait(trait);
}

/// Above the bonus, moved to the left as far as it must go to leave the tally in view.
void GameOverBonus::ShowTooltip() {
    constexpr float Gap = 12.0f;

    engine::Node& tip = tooltip->Self();
    const engine::Vec3 at = tip.LocalPosition();
    // Undoes the shift of an earlier showing, which would otherwise remain when there is no
    // overlap now.
    tip.SetLocalPosition(engine::Vec3(0.0f, at.y, at.z));
    const engine::Rect bonus = engine::ScreenRectOf(Self());
    // Both widths are divided by, directly or through `perUnit`, so neither may be zero, as it
    // would be on screen for a bonus scaled to nothing.
    if (keepClearOf && Self().Size().x > 0.0f && bonus.Width() > 0.0f) {
        const float perUnit = bonus.Width() / Self().Size().x;
        const float right = bonus.Centre().x + (tooltip->Width() * 0.5f + Gap) * perUnit;
        // Say the bonus is 100 units wide and 50 on screen, so `perUnit` is 0.5. With its centre
        // at 400, a tooltip 300 wide reaches 400 + (150 + 12) * 0.5 = 481. A tally starting at 460
        // leaves an overlap of 21, and the tooltip moves 42 units to the left.
        const float overlap = right - engine::ScreenRectOf(*keepClearOf).min.x;
        if (overlap > 0.0f) {
            tip.SetLocalPosition(engine::Vec3(-overlap / perUnit, at.y, at.z));
        }
    }
    tooltip->Show();
}

void GameOverBonus::OnNavFocus() {
    ShowTooltip();
    highlight->SetActive(true);
}

void GameOverBonus::OnNavDefocus() {
    tooltip->Hide();
    highlight->SetActive(false);
}

// Hovering shares the tooltip with focus but leaves the highlight alone.
void GameOverBonus::OnPointerEnter(const engine::PointerEvent&) {
    ShowTooltip();
}

void GameOverBonus::OnPointerExit(const engine::PointerEvent&) {
    tooltip->Hide();
}

} // namespace ostrel
