/*
 * Presents new loot and level-ups on the sheet, one after another. Each request starts a sequence
 * that first waits for the one before it, then brings the sheet into view, shows its news, and
 * rolls the sheet up again unless it is to stay open. The steps rely on the `showing` flag for
 * where the sheet is heading and on `unrolled` for whether it has arrived.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/widgets/fader.h"
#include "app/widgets/message_scroll.h"
#include "content/hero.h"
#include "content/locale/texts.h"
#include "content/records/treasure_data.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "interaction/audio/sound_manager.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/character_sheet_gear_slot.h"

namespace ostrel {

namespace {

constexpr float FadeInSeconds = 0.3f;
constexpr float FlightSeconds = 0.5f;
constexpr float LandingSeconds = 0.8f;
constexpr float BeatSeconds = 0.5f;
constexpr float BannerUnrollSeconds = 0.5f;
constexpr float BannerSeconds = 1.8f;

} // namespace

void CharacterSheet::EquipFromLoot(std::shared_ptr<const TreasureData> item, engine::Vec3 from,
                                   bool keepOpenForTutorial) {
    Self().Parent()->SetActive(true);
    Self().SetActive(true);
    // The old handle goes in as `earlier` before the new one replaces it. The newest sequence
    // outlasts those it waits for, so IsPresenting() holds until the whole queue is done.
    presentation = Start(equipSequence(std::move(item), from, keepOpenForTutorial, presentation));
}

void CharacterSheet::LvlUpPopUp(bool keepOpenForTutorial) {
    presentation = Start(lvlUpSequence(keepOpenForTutorial, presentation));
}

/// The run does not wait for a level-up, so the next loot can come while `earlier` is still being shown.
engine::Sequence CharacterSheet::equipSequence(std::shared_ptr<const TreasureData> item, engine::Vec3 from,
                                               bool keepOpen, engine::SequenceHandle earlier) {
    co_await earlier;

    // Read after the wait, because the earlier presentation may have rolled the sheet up, and
    // before ComeIntoView, which unrolls it.
    const bool wasShowing = Showing();
    co_await ComeIntoView();
    co_await FlyToFrame(*item, from);
    // UpdateSheet leaves the figure alone during loot selection, so the item takes its place in
    // the frame here, as the flying picture disappears.
    RedrawFigure();

    if (hero->LeveledUp) {
        SoundManager::TriggerSFXEvent(item->sound);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::LevelUp);
        co_await LevelUp();
    } else {
        co_await engine::Seconds(BeatSeconds / AnimationSpeedSlowed());
        SoundManager::TriggerSFXEvent(item->sound);
    }
    co_await FinishPresentation(keepOpen || (wasShowing && !wasAutoShown));
}

engine::Sequence CharacterSheet::lvlUpSequence(bool keepOpen, engine::SequenceHandle earlier) {
    co_await earlier;

    const bool wasShowing = Showing();
    co_await ComeIntoView();
    if (hero->LeveledUp) {
        co_await LevelUp();
    }
    co_await FinishPresentation((wasShowing || keepOpen) && !wasAutoShown);
}

engine::Sequence CharacterSheet::ComeIntoView() {
    if (auto* fader = Self().Parent()->Get<Fader>(); fader != nullptr && fader->Alpha() < 1.0f) {
        fader->FadeTo(fader->Alpha(), 1.0f, FadeInSeconds);
        co_await engine::Until([&] { return !fader->IsFading(); });
    }

    if (!Showing()) {
        Show(true, false);
        // The second condition ends the wait if the sheet is rolled up again before it has
        // finished unrolling.
        co_await engine::Until([&] { return unrolled || !Showing(); });
    }
}

engine::Sequence CharacterSheet::FlyToFrame(const TreasureData& item, engine::Vec3 from) {
    const auto holdsIt = [&](const CharacterSheetGearSlot* slot) { return slot->slot == item.slot; };
    const engine::Node& frame = (*std::ranges::find_if(sheetSlots, holdsIt))->Self();

    engine::Node& flying = lootEquip->Self();
    lootEquip->SetSprite(AtlasCache::getAtlasSprite("ItemsColour", item.GetSpriteNameColour().value_or("")));
    flying.SetActive(true);
    flying.SetWorldPosition(from);
    flying.SetLocalScale(1.0f);

    const float speed = AnimationSpeed();
    flying.Tween().Move(flying.Parent()->WorldToLocal(frame.WorldPosition()), FlightSeconds / speed);
    // A picture 160 wide flying to a frame 80 wide shrinks to 0.5. At speed 1 it lands after 0.5
    // seconds and lies there until 0.8, when it is switched off.
    flying.Tween().Scale(frame.Size().x / flying.Size().x, FlightSeconds / speed);
    co_await engine::Seconds(LandingSeconds / speed);
    flying.SetActive(false);
}

engine::Sequence CharacterSheet::LevelUp() {
    const float slowed = AnimationSpeedSlowed();
    msgScroll->SetMessageLevelUp(WithHearts(UIText("lvlup")), BannerUnrollSeconds, BannerSeconds / slowed);
    co_await engine::Seconds(BeatSeconds / slowed);

    hero->LevelUp(1);
    WriteLabels();
    co_await engine::Seconds(2.0f * BeatSeconds / slowed);
    // Cleared so that a level-up queued behind this one, which tests the flag after its wait, does
    // not raise the hero twice.
    hero->LeveledUp = false;
}

engine::Sequence CharacterSheet::FinishPresentation(bool staysOpen) {
    if (!staysOpen) {
        Hide();
        // Being shown again also ends the wait, since the sheet may then not reach the rolled-up
        // state.
        co_await engine::Until([&] { return !unrolled || Showing(); });
    }
    EquipCompleteCallback.FireAndClear();
}

} // namespace ostrel
