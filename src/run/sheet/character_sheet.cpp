/*
 * Keeps the hero's panel in step with the hero. UpdateSheet orders traits and skills, starts one
 * sequence each for the hearts, the traits, the skills and the layout, and brings labels, notes
 * and gear frames up to date. Show and Hide set a flag on the animator and start the gear moving;
 * the end of the clip comes back through AniShowComplete or AniHideComplete, which set `unrolled`
 * and fire the waiting callbacks. A hero has to be given through Init or UpdateSheet before the
 * sheet is shown, since moving the gear reads it directly.
 */
#include "run/sheet/character_sheet.h"

#include "app/project_settings.h"
#include "app/widgets/message_scroll.h"
#include "content/hero.h"
#include "content/locale/locale_font_switcher.h"
#include "content/locale/texts.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/figures/hero_layers.h"
#include "presentation/figures/ui_hero.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"
#include "run/sheet/char_sheet_skill.h"
#include "run/sheet/character_sheet_gear_slot.h"
#include "run/sheet/sheet_hearts.h"
#include "run/sheet/sheet_list.h"
#include "run/sheet/sheet_order.h"
#include "run/sheet/trait_notes.h"

namespace ostrel {

static const engine::Registration<CharacterSheet> registration;

namespace {

/// The tooltips wait longer the first time, until the sheet has unrolled.
constexpr float TooltipDelay = 0.5f;
constexpr float FirstTooltipDelay = 2.0f;

// The keys keep the order of the items. std::invoke takes a function object or a member pointer
// alike: std::identity for traits, &SkillSet::skill for skills. A skill's key leaves out its
// level, so Fire going from level 1 to 2 keeps its key.
template <class T, class Key>
std::vector<int> KeysOf(const std::vector<T>& items, Key key) {
    std::vector<int> keys;
    keys.reserve(items.size());
    for (const T& item : items) {
        keys.push_back(static_cast<int>(std::invoke(key, item)));
    }
    return keys;
}

} // namespace

void CharacterSheet::Describe(engine::Schema<CharacterSheet>& schema) {
    schema.Required("nameLabel", &CharacterSheet::nameLabel);
    schema.Required("classLabel", &CharacterSheet::classLabel);
    schema.Required("levelLabel", &CharacterSheet::levelLabel);
    schema.Required("animator", &CharacterSheet::animator);
    schema.Required("uiHero", &CharacterSheet::uiHero);
    schema.Required("hearts", &CharacterSheet::hearts);
    schema.Required("traits", &CharacterSheet::traits);
    schema.Required("skills", &CharacterSheet::skills);
    schema.Required("traitsAndSkillsAnimator", &CharacterSheet::traitsAndSkillsAnimator);
    schema.Required("scrollRect", &CharacterSheet::scrollRect);
    schema.Required("traitsSelectable", &CharacterSheet::traitsSelectable);
    schema.Field("traitsArrow", &CharacterSheet::traitsArrow);
    schema.Required("deckButtonSelectable", &CharacterSheet::deckButtonSelectable);
    schema.Required("deckButtonImage", &CharacterSheet::deckButtonImage);
    schema.Required("sheetSlots", &CharacterSheet::sheetSlots);
    schema.Required("lootEquip", &CharacterSheet::lootEquip);
    schema.Required("msgScroll", &CharacterSheet::msgScroll);
    schema.Required("notes", &CharacterSheet::notes);
    schema.Field("scrollToTopSpeed", &CharacterSheet::scrollToTopSpeed);
    schema.Field("gearMoveTime", &CharacterSheet::gearMoveTime);

    schema.Operation("Toggle", &CharacterSheet::Toggle);
    schema.Operation("OnDeckButton", &CharacterSheet::OnDeckButton);
    schema.Operation("ShowTraitTooltips", &CharacterSheet::ShowTraitTooltips);
    schema.Operation("ShowTraitTooltipsImmediate", &CharacterSheet::ShowTraitTooltipsImmediate);
    schema.Operation("HideTraitTooltips", &CharacterSheet::HideTraitTooltips);
    schema.Operation("FinishedBumping", &CharacterSheet::FinishedBumping);
    schema.AwaitedOperation("AniShowComplete", &CharacterSheet::AniShowComplete);
    schema.AwaitedOperation("AniHideComplete", &CharacterSheet::AniHideComplete);
}

std::string CharacterSheet::SkillLabel(const SkillSet& set) {
    const SkillData* data = SkillsManager::getHeroSkill(set.skill);
    // The level goes in before the name, so that a name is not itself searched for {LEVEL}. With a
    // text of "{SKILL} {LEVEL}", Fire at level 2 becomes "{SKILL} 2" and then "Fire 2". A skill
    // without data leaves its place empty.
    const std::string label =
        engine::ReplaceAll(UIText("skill_level"), "{LEVEL}", std::to_string(set.levels));
    return engine::ReplaceAll(label, "{SKILL}", data != nullptr ? data->skillTitle.Text() : "");
}

void CharacterSheet::Init(std::shared_ptr<Hero> runHero) {
    hero = std::move(runHero);
    uiHero->SetOnCard(true);
    uiHero->SetHero(hero, {.hideClassClothes = true});

    hearts->ShowAtOnce(hero->Health());
    WriteLabels();
}

void CharacterSheet::UpdateSheet(std::shared_ptr<Hero> runHero) {
    hero = std::move(runHero);
    WriteLabels();

    currentTraits = OrderTraits(currentTraits, hero->Traits());
    currentSkillSetOrder = GetSortedSkills(currentSkillSetOrder, hero->SkillSets());
    // Both lambdas look in the member vectors when they are called, so the new orders have to be
    // stored before ChangeTo starts, and sequences left from the last refresh stopped before they
    // can bind entries by old indices.
    const auto bindTrait = [this](engine::Node& entry, int index) { BindBadge(entry, currentTraits[index]); };
    const auto bindSkill = [this](engine::Node& entry, int index) {
        entry.Get<CharSheetSkill>()->SetSkill(currentSkillSetOrder[index]);
    };

    // Each of these goes on from what is on screen, so an unfinished one can simply be dropped.
    std::ranges::for_each(refreshes, &engine::SequenceHandle::Stop);
    refreshes[0] = Start(hearts->ChangeTo(hero->Health()));
    refreshes[1] = Start(traits->ChangeTo(KeysOf(currentTraits, std::identity()), bindTrait));
    refreshes[2] = Start(skills->ChangeTo(KeysOf(currentSkillSetOrder, &SkillSet::skill), bindSkill));
    // Started last because it waits on the three handles above. Before they are stored it would
    // find the stopped ones and settle the layout at once.
    refreshes[3] = Start(SettleLists());

    notes->UpdateTraitTooltips(*hero, currentTraits);
    if (traitsArrow) {
        traitsArrow->SetActive(!currentTraits.empty());
    }
    if (auto* heading = traitsSelectable->Self().Get<engine::Button>()) {
        heading->SetInteractable(!currentTraits.empty());
    }
    for (CharacterSheetGearSlot* slot : sheetSlots) {
        slot->Refresh(*hero);
    }

    // Loot is put on when it has flown to its frame; anything else, at once.
    const DungeonStateManager* run = GameManager::instance->dungeon;
    if (run == nullptr || !run->lootSelection || !run->lootSelection->InLootSelection()) {
        RedrawFigure();
    }
    hero->ClearStatsDirty();
}

void CharacterSheet::Show(bool autoshow, bool domobile) {
    if (const DungeonStateManager* run = GameManager::instance->ActiveDungeon();
        run && run->favour->IsOpen()) {
        run->favour->Minimise();
    }

    // Showing() has to be read before the flag is set below: only a sheet that was rolled up
    // counts as shown by the game. If the player has it open, autoshow gives false || (true &&
    // false), and it stays theirs. A mark already set survives a second Show; Hide clears it.
    wasAutoShown = wasAutoShown || (autoshow && !Showing());
    animator->SetBool("mobile", domobile);
    animator->SetBool("showing", true);
    initial_delay = FirstTooltipDelay;

    MoveGear(true, gearMoveTime / AnimationSpeed());
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);
}

void CharacterSheet::Hide() {
    animator->SetBool("showing", false);
    wasAutoShown = false;
    HideTraitTooltips();

    MoveGear(false, gearMoveTime / AnimationSpeed());
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_RollUp);
}

// Tells where the sheet is heading: it changes as soon as Show or Hide is called, while `unrolled`
// follows when the clip ends.
bool CharacterSheet::Showing() const {
    return animator->GetBool("showing");
}

bool CharacterSheet::Toggle() {
    // A presentation waits on the sheet's state and decides at its end whether to roll it up, so
    // toggling is refused meanwhile. False is also what rolling up returns.
    if (!toggleEnabled || IsPresenting() || !hero) {
        return false;
    }

    if (Showing()) {
        Hide();
    } else {
        const Platform platform = ProjectSettings::CurrentPlatform();
        Show(false, platform == Platform::MOBILE || platform == Platform::TABLET);
    }
    return Showing();
}

NavList CharacterSheet::GetNavigables() const {
    NavList navs{deckButtonSelectable};
    if (!traits->Entries().empty()) {
        navs.emplace_back(traitsSelectable);
    }

    for (const engine::Node* entry : skills->Entries()) {
        navs.emplace_back(entry->Get<CharSheetSkill>());
    }
    for (const CharacterSheetGearSlot* slot : sheetSlots) {
        if (slot->IsFilled()) {
            navs.emplace_back(slot->Self().Get<UISelectable>());
        }
    }
    return navs;
}

void CharacterSheet::OnDeckButton() {
    HideTraitTooltips();
    GameManager::instance->dungeon->ShowBattleDeck(currentSkillSetOrder, true, UIText("battle_deck"));
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void CharacterSheet::SubmitOn(const INavigable* nav) {
    if (nav == deckButtonSelectable.Get()) {
        OnDeckButton();
    }
}

void CharacterSheet::ShowSkills(const SkillSet& set) {
    DungeonStateManager* run = GameManager::instance->ActiveDungeon();
    if (run != nullptr && run->CurrentState() == DungeonState::PlayCards) {
        HideTraitTooltips();
        run->ShowBattleDeck({set}, false, SkillLabel(set));
    }
}

void CharacterSheet::ShowTraitTooltips() {
    // The exchange uses up the extra wait that Show has set: the first call after unrolling waits
    // 2.0 + 0.5 = 2.5 seconds, and later ones 0.5.
    notes->Show(std::exchange(initial_delay, 0.0f) + TooltipDelay);
}

void CharacterSheet::ShowTraitTooltipsImmediate() {
    notes->Show(0.0f);
    if (InputManager& input = *GameManager::instance->Input(); !input.IsTouch()) {
        input.SetNextClickCallback({this, &CharacterSheet::HideTraitTooltips});
    }
}

void CharacterSheet::HideTraitTooltips() {
    notes->Hide();
}

/// Being switched off, as for a battle, ends a refresh half way.
void CharacterSheet::OnEnabled() {
    if (hero) {
        UpdateSheet(hero);
    }
}

void CharacterSheet::WriteLabels() {
    // Escaped so that markup characters in a name appear as written. The font then follows the
    // name's own locale, not the interface's.
    nameLabel->SetText(engine::EscapeMarkup(hero->heroData()->heroName));
    nameLabel->Self().Get<LocaleFontSwitcher>()->SetOverrideLocale(hero->heroData()->nameLocale);
    classLabel->SetText(hero->classData()->className.Text());
    levelLabel->SetText(UIText("level_num", {std::to_string(hero->Level())}));
}

void CharacterSheet::BindBadge(engine::Node& entry, Trait trait) {
    auto& badge = *entry.Get<MonoBattleTrait>();
    badge.SetTrait(BattleTrait(trait), true, BattleTrait::ShowDir::Top);
    // Has to come before the overrides are set, or it would wipe them. It also keeps an entry that
    // showed Fountains earlier from carrying those overrides over to another trait.
    badge.ClearCallbacks();

    if (trait == Trait::Fountains) {
        badge.ShowOverrideCallback = {notes, &TraitNotes::showFountains};
        badge.HideOverrideCallback = {notes, &TraitNotes::hideFountains};
    }
}

// The room for the hearts is settled at once, but the scroll bar waits until hearts, traits and
// skills have stopped changing, since ListsOverflow measures the content as it then stands. The
// wait covers the first three handles because the fourth is this sequence's own, and waiting for
// that would not end.
engine::Sequence CharacterSheet::SettleLists() {
    const bool twoRows = hearts->UsesTwoRows(hero->Health());
    traitsAndSkillsAnimator->SetBool("heartTwoRows", twoRows);
    co_await engine::Until([&] {
        return std::ranges::none_of(std::span(refreshes).first(3), &engine::SequenceHandle::IsRunning);
    });

    const auto skillCount = static_cast<int>(currentSkillSetOrder.size());
    const auto traitCount = static_cast<int>(currentTraits.size());
    traitsAndSkillsAnimator->SetBool("scrollOn",
                                     NeedsScrollBar(skillCount, traitCount, twoRows) || ListsOverflow());
}

// The counts that call for the bar leave out the headings and the rows' gaps, which the window does not:
// four skills below a row of traits already reach past its foot. A row cut there, with no bar beside it,
// would read as the end of the list.
bool CharacterSheet::ListsOverflow() const {
    // Keeps rounding from calling for the bar: with a window 600 high, content of 600.5 still fits
    // and 602 does not.
    constexpr float Slack = 1.0f;
    const engine::Node& content = scrollRect->Content();
    return content.Size().y > content.Parent()->Size().y + Slack;
}

engine::Sequence CharacterSheet::ScrollToTop() {
    // Position 1 is the top, so a list already there finishes without waiting a frame. The clamp
    // makes the last step land on exactly 1, which ends the loop.
    for (float position = scrollRect->VerticalPosition(); position < 1.0f;) {
        position = engine::Clamp01(position + engine::StepSeconds * scrollToTopSpeed / AnimationSpeed());
        scrollRect->SetVerticalPosition(position);
        co_await engine::NextFrame();
    }
}

void CharacterSheet::RedrawFigure() {
    uiHero->refreshHero();
    // No duration, so the redrawn gear is placed straight in its frames or on the body, whichever
    // suits the sheet's present state.
    MoveGear(Showing(), 0.0f);
}

void CharacterSheet::MoveGear(bool expand, float seconds) {
    for (CharacterSheetGearSlot* slot : sheetSlots) {
        slot->MoveSlot(*uiHero->layers, *hero, expand, seconds);
    }
}

void CharacterSheet::AniShowComplete() {
    // Set before the callback fires, so that a listener already finds the sheet marked as
    // unrolled.
    unrolled = true;
    showCompleteCallback.FireAndClear();
}

void CharacterSheet::AniHideComplete() {
    unrolled = false;
    hideCompleteCallback.FireAndClear();
}

} // namespace ostrel
