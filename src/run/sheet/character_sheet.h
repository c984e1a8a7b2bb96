#pragma once

#include "battle/trait.h"
#include "content/records/skill_set.h"
#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace engine {
class Animator;
class Image;
class Label;
class ScrollView;
} // namespace engine

namespace ostrel {

class CharacterSheetGearSlot;
class Hero;
class MessageScroll;
class SheetHearts;
class SheetList;
class TraitNotes;
class TreasureData;
class UIHero;
class UISelectable;

/// The hero's panel during a quest. Rolled up it shows the figure, name and hearts; unrolled also the gear,
/// traits and skills. It presents new loot, and it is here that the hero goes up a level.
class CharacterSheet : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterSheet>& schema);

    /// "Fire 2"
    static std::string SkillLabel(const SkillSet& set);

    void Init(std::shared_ptr<Hero> runHero);

    /// Animates whatever has changed, and clears the hero's dirty mark.
    void UpdateSheet(std::shared_ptr<Hero> runHero);

    /// With `autoshow` it is the game that unrolls it, and the game that will roll it up again.
    void Show(bool autoshow, bool domobile);
    void Hide();
    bool Showing() const;

    /// Unrolled by the player, rather than by the game to show what it brings.
    bool OpenedByPlayer() const { return Showing() && !wasAutoShown; }

    /// True when it unrolled the sheet. Does nothing while toggling is off or something is being presented.
    bool Toggle();

    NavList GetNavigables() const;

    /// In the order of the sheet, which is also the deck display's.
    const std::vector<SkillSet>& SkillOrder() const { return currentSkillSetOrder; }

    void OnDeckButton();

    /// Presses the deck button if that is the element with the focus.
    void SubmitOn(const INavigable* nav);

    /// Only while cards are being played, since that is the state that closing the display returns to.
    void ShowSkills(const SkillSet& set);

    void ShowTraitTooltips();
    void ShowTraitTooltipsImmediate();
    void HideTraitTooltips();

    /// Flies an item that the hero has just put on from `from`, a place in the world, to its frame.
    /// Both of these go on to a level-up if one is due, and end with `EquipCompleteCallback`.
    void EquipFromLoot(std::shared_ptr<const TreasureData> item, engine::Vec3 from, bool keepOpenForTutorial);
    void LvlUpPopUp(bool keepOpenForTutorial);
    bool IsPresenting() const { return presentation.IsRunning(); }
    SheetHearts* Hearts() const { return hearts.Get(); }

    bool toggleEnabled = true;
    engine::Ref<UISelectable> deckButtonSelectable;
    engine::Ref<engine::Image> deckButtonImage;

    // Each is fired once and then cleared.
    engine::Event<> showCompleteCallback;
    engine::Event<> hideCompleteCallback;
    engine::Event<> EquipCompleteCallback;

private:
    void OnEnabled() override;

    void WriteLabels();
    void BindBadge(engine::Node& entry, Trait trait);
    engine::Sequence SettleLists();
    bool ListsOverflow() const;
    engine::Sequence ScrollToTop();
    void FinishedBumping() { Start(ScrollToTop()); }
    void RedrawFigure();
    void MoveGear(bool expand, float seconds);
    void AniShowComplete();
    void AniHideComplete();

    engine::Sequence equipSequence(std::shared_ptr<const TreasureData> item, engine::Vec3 from, bool keepOpen,
                                   engine::SequenceHandle earlier);
    engine::Sequence lvlUpSequence(bool keepOpen, engine::SequenceHandle earlier);
    engine::Sequence ComeIntoView();
    engine::Sequence FlyToFrame(const TreasureData& item, engine::Vec3 from);
    engine::Sequence LevelUp();
    engine::Sequence FinishPresentation(bool staysOpen);

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> classLabel;
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Animator> animator;
    engine::Ref<UIHero> uiHero;
    engine::Ref<SheetHearts> hearts;
    engine::Ref<SheetList> traits;
    engine::Ref<SheetList> skills;
    engine::Ref<engine::Animator> traitsAndSkillsAnimator;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<UISelectable> traitsSelectable;

    /// Says that the traits' heading opens their notes; it shows, and the heading answers, only while there
    /// are traits.
    engine::Ref<engine::Node> traitsArrow;
    std::vector<engine::Ref<CharacterSheetGearSlot>> sheetSlots;
    engine::Ref<engine::Image> lootEquip;
    engine::Ref<MessageScroll> msgScroll;
    engine::Ref<TraitNotes> notes;
    float scrollToTopSpeed = 3.0f;
    float gearMoveTime = 0.2f;

    std::shared_ptr<Hero> hero;
    std::vector<Trait> currentTraits;
    std::vector<SkillSet> currentSkillSetOrder;
    bool wasAutoShown = false;

    /// Where the last finished clip has left the sheet.
    bool unrolled = false;
    float initial_delay = 0.0f;
    std::array<engine::SequenceHandle, 4> refreshes;
    engine::SequenceHandle presentation;
};

} // namespace ostrel
