#pragma once

#include "content/card_view.h"
#include "content/locale/localised_texts.h"
#include "presentation/cards/mono_card_common.h"

namespace engine {
class Animator;
class Template;
} // namespace engine

namespace ostrel {

class HeroData;
class ICard;
class MonsterData;
class TierStars;
class TreasureData;
class UIHero;
struct LayoutTile;

/// Any card outside battle on screen: a room, a monster, a treasure, a hero or a blessing. Its details are on
/// a scroll that unrolls over the picture. The pictures come from atlases that the screen has cached.
class MonoCard : public MonoCardCommon, public IViewCard {
public:
    static void Describe(engine::Schema<MonoCard>& schema);

    /// Stores the card without drawing it.
    void SetCard(std::shared_ptr<Card> shown) { card = std::move(shown); }
    const std::shared_ptr<Card>& CardObj() const { return card; }

    /// Draws the data on this view's card. Without one it makes a card, and links the two both ways.
    const std::shared_ptr<Card>& Show(std::shared_ptr<const ICard> data);

    void refreshCard() override;
    void RefreshHero(const std::string& name);

    /// For a boss in the trophy room: a column of stars, and no level. Call it after the card is drawn.
    void ShowTierInPlaceOfLevel(int tier);

    /// Monsters and items take their picture from this atlas until the next refresh.
    void setEntityAtlas(AtlasPtr atlas);

    void destroy() override;
    void Disable(bool disabled) override { MonoCardCommon::Disable(disabled); }
    float HandPosition() const override { return Self().LocalPosition().x; }
    void MoveTo(engine::Vec3 position, float time, float delay) override;

    // The scroll: up is unrolled

    void ScrollUp(float speed, bool scaleUp);
    void ScrollDown() { ScrollDown(RollUpSpeed); }
    void ScrollDown(float speed);

    /// True when it has just been unrolled.
    bool ToggleScoll(bool scaleUp);
    bool IsUnrolled() const;
    void scaleCardDown();

    // The tooltips of a monster's traits. The mouse only gets them by force.

    void ShowTooltips(bool forceShow);
    void ShowTooltips(float delay, bool forceShow);
    void HideTooltips();
    void stopTooltipsShow() const { tooltipSequence.Stop(); }

    // Input

    void SetOnClickCallback(CardCallback callback) override;
    void SetForceHighlight(bool force) override;
    void HighlightOn();
    void HighlightOff();

    void HoverEnter();
    void HoverExit();
    void OnSubmit();
    void PointerDown() { Press(OnPointerDownCallback); }
    void PointerUp() { Press(OnPointerUpCallback); }
    void CardExamined() { Fire(ExamineCallback); }
    void OnExamineReleased() override { HoverExit(); }

    engine::Vec3 ScreenPosition() const override { return FocusPoint(); }
    void OnNavFocus() override;
    void OnNavDefocus() override { HighlightOff(); }
    bool IsActive() const override { return Self().IsActive(); }

    /// The level in the card's corner.
    engine::Label* LevelLabel() const { return levelLabel.Get(); }

    /// Shares the scroll between the flavour and the details at once, as drawing the card does a moment
    /// later.
    void FitWords() { FitDetails(); }

    /// The em of the smallest words shown on its face, in the card's own units, with the writing on its
    /// scroll counted at `scrollRaise` times its size, as the scroll is read on a card raised that much. Zero
    /// when the face shows no words.
    float SmallestWords(float scrollRaise) const;

    /// The badges on the scroll get no tooltips of their own.
    bool disableTraitTooltip = false;
    engine::Ref<TierStars> tierStars;

private:
    using Prefab = std::shared_ptr<const engine::Template>;

    static constexpr float RollUpSpeed = 3.0f;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    engine::Animator& Animator() const;
    bool CanExamine() const;
    bool TakesInput() const;

    /// True when a handler has used the gesture.
    bool Fire(const CardCallback& callback) const;
    void Press(const CardCallback& callback) const;
    void ScaleUp();
    void ScrollUpSFX();

    void setText();
    void ShowTitle(const std::string& name);
    std::string Summary() const;
    void ListMonster(const MonsterData& monster);
    void ListSkillsAndTraits();
    void ListTreasure(const TreasureData& treasure);
    void AddDetail(const engine::Template& prefab, const std::string& text);
    void setDetailsSize();
    void FitDetails();

    void SetSprites(AtlasPtr atlas);
    void ShowPicture();
    void ShowRoom(const LayoutTile& room);
    void ShowHero(const HeroData& data);
    void heroPrefabLoaded(Prefab prefab);

    engine::Ref<engine::Label> backLabel;
    engine::Ref<engine::Image> entityImage;
    engine::Ref<engine::Node> tileGrp;
    engine::Ref<engine::Image> hatching;
    engine::Ref<engine::Image> tileImg;
    engine::Ref<engine::Image> favourImg;
    engine::Ref<engine::Image> fountainImg;
    engine::Ref<engine::Node> heroGrp;
    engine::Ref<engine::Node> heroPosition;
    engine::Ref<engine::Node> heroHearts;
    engine::Ref<engine::Label> className;
    engine::Ref<engine::Node> topGrp;
    engine::Ref<engine::Image> typeIcon;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Image> slotGrp;
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Image> blessingImage;
    engine::Ref<engine::Label> blessingText;

    /// The line at the foot, which says what the card is while its scroll is rolled up.
    engine::Ref<engine::Label> summary;
    engine::Ref<engine::Label> flavour;
    engine::Ref<engine::Node> detailsHolder;
    Prefab skillPrefab;
    Prefab skillIconsPrefab;
    Prefab skillIconPrefab;
    Prefab traitPrefab;
    Prefab traitNoTooltipPrefab;
    Prefab healthPrefab;
    Prefab extrahealthPrefab;
    Prefab goldvaluePrefab;

    std::shared_ptr<Card> card;
    AtlasPtr entityAtlas;
    engine::Ref<UIHero> hero;

    /// How many of the tooltips under `tooltipPosition` belong to the monster that is shown now.
    int tooltipCount = 0;
    bool force_highlight = false;
    engine::SequenceHandle scaleCardSequence;
    engine::SequenceHandle tooltipSequence;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &MonoCard::setText};
};

} // namespace ostrel
