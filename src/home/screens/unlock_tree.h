#pragma once

#include "home/screens/unlock_slot.h"

namespace engine {
class Animator;
class Button;
class Template;
} // namespace engine

namespace ostrel {

class CardCarosel;
class EquipmentCards;
class HeroData;
class HeroDetails;
class MonoCard;
struct OstrelTierData;
struct OstrelTierGroup;

/// The shop: a slot for every tier that gold can buy, a pane with the details of one, and the sheet of the
/// class that it hires.
class UnlockTree : public engine::Component {
public:
    static void Describe(engine::Schema<UnlockTree>& schema);

    void Show();
    void ShowDetails(TierGroup group, int tier, UnlockSlot::Icon sprite);

    /// Opens a class's sheet, or unrolls a blessing's card.
    void Examine();

    /// Buys the tier whose details are shown and closes, unless the rules refuse.
    bool DoBuild();

    void Close();
    void CloseDetails();
    void CloseExamine();

    /// Made from the tree's data when the panel is first shown.
    std::vector<engine::Ref<UnlockSlot>> unlocks;

    /// Empty unless the details are of equipment.
    engine::Ref<CardCarosel> carosel;
    engine::Ref<HeroDetails> classDetails;

private:
    void OnCreated() override;
    engine::Animator& Animation() const;
    void Build() { DoBuild(); }
    void UnlockInput();

    void MakeSlots();
    void MakeRows(const std::vector<OstrelTierGroup>& groups, engine::Node& holder, int firstTier);

    void setText();
    void ShowPreview(const OstrelTierData& entry);
    void ShowBlessing(const OstrelTierData& entry);
    void ShowClass(const OstrelTierData& entry);
    void MakeReadable(MonoCard& view, int index);

    std::shared_ptr<const engine::Template> rowTemplate;
    std::shared_ptr<const engine::Template> slotTemplate;
    engine::Ref<engine::Node> wendrakesRows;
    engine::Ref<engine::Node> blessingsRows;
    engine::Ref<engine::Node> lootRows;
    engine::Ref<engine::Node> miscRows;
    engine::Ref<engine::Label> purse;

    engine::Ref<engine::Image> detailsIcon;
    engine::Ref<engine::Label> detailsTitle;
    engine::Ref<engine::Label> detailsContent;
    engine::Ref<engine::Label> requirements;
    engine::Ref<engine::Label> cost;
    engine::Ref<engine::Button> buildBtn;
    engine::Ref<engine::Node> ownedMark;
    engine::Ref<MonoCard> mcard;
    engine::Ref<EquipmentCards> lootCardsPos;
    engine::Ref<engine::Node> examine;

    TierGroup currentGroup = TierGroup::None;

    /// 0 while no details are shown.
    int currentTier = 0;

    /// The preview is a blessing.
    bool previewable = false;

    /// A random hero of the class on the preview card.
    std::shared_ptr<HeroData> preview_class;
};

} // namespace ostrel
