#pragma once

#include "battle/views/battle_view_parts.h"
#include "content/locale/localised_texts.h"
#include "presentation/cards/mono_card_common.h"

namespace engine {
class Template;
}

namespace ostrel {

class Tooltip;
struct FaceLine;
struct FacePiece;

/// A battle card on screen, in a fight or on a sheet.
class MonoBattleCard : public MonoCardCommon, public IBattleViewCard {
public:
    static void Describe(engine::Schema<MonoBattleCard>& schema);

    /// Draws the card. Its tooltip is made from the cached template "Tooltip"; without that there is none.
    void SetCard(const BattleCardPtr& shown) override;
    const BattleCardPtr& CardObj() const { return card; }

    void destroy() override { MonoCardCommon::destroy(); }
    bool ShowingFront() const override { return MonoCardCommon::ShowingFront(); }
    void ShowFront(float time) override { MonoCardCommon::ShowFront(time); }
    void ShowBack(float time) override;

    void SetHandPosition(engine::Vec3 position, float scale);

    // The face

    void ParseStickers() override;
    void ForceUpdateIconLayout();
    void Freeze() override;
    void Thaw() override;
    void Confused(bool confused) override { clouds->SetActive(confused); }
    void Burn() override;
    void ReturnToDiscard() override;

    // Input

    void SetOnClickCallback(BattleCardCallback callback) override;
    void SetOnArrowLeftClickCallback(BattleCardCallback callback) override;
    void SetOnArrowRightClickCallback(BattleCardCallback callback) override;

    void OnSubmit();
    void PointerDown();
    void PointerUp();

    /// 1 is the right arrow and -1 the left.
    void ArrowPress(int dir);

    /// A drag that ends still counts for the rest of the step, so its release is no click.
    void Dragging(bool drag) override;

    // Highlight

    void EnableHighlight(bool enable) override { highlightenabled = enable; }
    void SetCanHighlight(bool can) override { canHighlight = can; }
    void SetForceHighlight(bool force) override;
    void ResetScaleOnHighlight() override;

    void HoverEnter();
    void HoverExit() override;
    void ToggleHighlight();
    void HighlightOn();

    /// With `sorting` the card also drops back among the others.
    void HighlightOff(bool sorting = true);
    void layerForward();
    void layerReturn();

    engine::Vec3 ScreenPosition() const override { return FocusPoint(); }
    void OnNavFocus() override { HighlightOn(); }
    void OnNavDefocus() override { HighlightOff(); }
    bool IsActive() const override { return Self().IsActive(); }

    /// The rows of action icons on the face.
    engine::Node* ActionRows() const { return iconRows.Get(); }

    // Tooltip

    void ShowTooltip(float delay);
    void HideTooltip() override;
    void ToggleTooltip();
    bool IsShowingTooltip() const;
    void DisableTooltipScale() override;

    /// Shows the tooltip over the card's own icons rather than above it, where a row of other views lies. Its
    /// words are then set larger, since the card itself is shown small; set before the card is.
    void KeepTooltipOnFace(bool value) { tooltipOnFace = value; }

    bool highlightenabled = false;

    // The card's place in the hand when that was last sorted.
    engine::Vec3 hand_pos{};
    float hand_scale = 1.0f;

private:
    using Prefab = std::shared_ptr<const engine::Template>;

    void OnCreated() override { hoverAnchorType = CardHoverAnchorType::Top; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    bool TakesInput() const;
    void Fire(const BattleCardCallback& callback) const;
    void ShowArrows(bool lit);
    void PlaceTooltip();
    void DelayTooltip(float delay);
    void BurnComplete() { burnCompleteCallback.TakeAndFire(); }

    void setText();
    void SetSprites(AtlasPtr loaded);
    void parseActionsIcons();
    void InsertTextDiv(const std::string& text);
    engine::Node* AddRow(const FaceLine& line);
    void AddPieces(engine::Node& row, const FaceLine& line, float iconSize);
    void AddPiece(engine::Node& row, const FacePiece& piece, float iconSize);
    void PlaceStickers(engine::Node& slots, const std::vector<BattleIconType>& kinds);

    engine::Ref<engine::Label> groupLabel;
    engine::Ref<engine::Image> groupImage;
    engine::Ref<engine::Image> backShield;
    engine::Ref<Fader> freezeOut;
    engine::Ref<engine::Node> clouds;
    engine::Ref<engine::Node> arrows;
    engine::Ref<engine::Node> arrowLeft;
    engine::Ref<engine::Node> arrowRight;
    engine::Ref<engine::Node> iconRows;
    engine::Ref<engine::Node> stickers;
    engine::Ref<engine::Node> resultStickers;
    engine::Ref<engine::Node> actionlessStickers;
    Prefab iconRowPrefab;
    Prefab iconPrefab;
    Prefab textDividerPrefab;
    Prefab textPrefab;
    Prefab traitPrefab;

    BattleCardPtr card;
    AtlasPtr atlas;
    int total_icon_count = 0;

    engine::Ref<Tooltip> tooltip;
    engine::SequenceHandle tooltip_coro;
    bool hasDescription = false;
    bool tooltipOnFace = false;

    /// The visuals are grown.
    bool highlighted = false;
    bool force_highlight = false;
    bool dragging = false;
    bool end_drag = false;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &MonoBattleCard::setText};
};

} // namespace ostrel
