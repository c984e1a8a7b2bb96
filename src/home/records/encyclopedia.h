#pragma once

#include "engine/scene/component.h"
#include "home/model/ostrel_save_data.h"
#include "home/records/encyclopedia_pages.h"
#include "interaction/input/navigable.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

class BattleCard;
class HeroDetails;
class MonoBattleCard;
class MonsterData;
class RegionalMonsterList;
class TierStars;
class UISelectable;

/// The compendium: a book with one tab for the cards of each skill and one for the monsters of each region.
/// What has not been met yet lies face down.
class Encyclopedia : public engine::Component {
public:
    static void Describe(engine::Schema<Encyclopedia>& schema);

    void SetUp(std::vector<std::string> discovered, std::vector<MaxSkillLevelReached> levelsReached);

    /// Opens on the skills.
    void Show();
    void Hide();
    bool Showing() const;

    // Both are ignored while the tab is being switched, and a page turn also during another.
    void OnTab(bool instantScaleDown);
    void OnPage(int direction);

    void ShowMonsterDetails(const UISelectable& selectable);
    void ShowMonsterDetails(const std::shared_ptr<const MonsterData>& monsterData);
    void HideMonsterDetails();

    const NavList& GetNavs() const { return navs; }

    /// Fired and cleared when a page turn ends.
    engine::Event<> OnPageComplete;

    /// Stands until the book has closed.
    engine::Event<> OnTabComplete;

    engine::Ref<HeroDetails> monsterDetails;

private:
    void OnCreated() override;

    void Animate(const char* flag, bool value);
    void OnShowComplete();
    void OnHideComplete();
    void ReturnInput();

    engine::Sequence Switch(bool tabbing, bool instantScaleDown);
    engine::Sequence ScaleElements(float scale, float speed);
    void ScaleTitles(float scale, float seconds, float speed);
    engine::Node& Elements() const { return viewingSkills ? *skillCardTransforms : *monsterButtonTransforms; }
    int SpreadCount() const;
    void ShowPageButtons();

    void ResetData();
    void SetCardData();
    void ShowSkillPage(int page, engine::Label& title, int firstSlot);
    void ShowCard(MonoBattleCard& view, const std::shared_ptr<BattleCard>& card, bool faceUp);
    void SetMonsterData();
    void WriteTitles();
    const MaxSkillLevelReached* RowOnPage(int page) const;
    bool IsDiscovered(const MonsterData& monster) const;
    float RandomTilt() const;

    engine::Ref<engine::Node> skillSection;
    engine::Ref<engine::Node> monsterSection;
    engine::Ref<engine::Node> skillCardTransforms;
    engine::Ref<engine::Node> monsterButtonTransforms;
    engine::Ref<engine::Node> skillsButton;
    engine::Ref<engine::Node> skillsOpenTab;
    engine::Ref<engine::Node> monstersButton;
    engine::Ref<engine::Node> monstersOpenTab;
    engine::Ref<engine::Node> watermark;

    /// What stands on the page that the skills leave empty.
    engine::Ref<engine::Node> foreword;
    engine::Ref<engine::Node> leftButton;
    engine::Ref<engine::Node> rightButton;
    engine::Ref<engine::Label> skillTitleLeft;
    engine::Ref<engine::Label> skillTitleRight;
    engine::Ref<engine::Node> monsterTitle;
    engine::Ref<engine::Label> monsterTitleText;
    engine::Ref<engine::Label> monsterProgressText;
    engine::Ref<engine::Image> monsterTitleImage;
    engine::Ref<TierStars> titleTierStars;
    std::shared_ptr<const RegionalMonsterList> regionalMonsterLists;

    float elementScaleTime = 0.13f;
    float titleScaleTime = 0.4f;
    float elementScaleDelay = 0.01f;
    float cardScale = 0.7f;
    float minRotationOffset = 3.5f;
    float maxRotationOffset = 8.0f;
    bool leaveEmptyPageAtStartOfSkills = true;

    std::vector<std::string> discoveredMonsters;
    std::vector<MaxSkillLevelReached> skillLevelsReached;
    std::vector<MonsterSpread> monsterSpreads;

    /// Which pair of pages of the open tab is showing.
    int spread = 0;
    bool viewingSkills = false;
    bool switchingPages = false;
    bool switchingTabs = false;
    engine::SequenceHandle switching;
    NavList navs;
};

} // namespace ostrel
