#pragma once

#include "content/region.h"
#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

#include <map>

namespace engine {
class Animator;
class Image;
class Label;
class ScrollView;
class Template;
} // namespace engine

namespace ostrel {

class BlessingData;
class CardPager;
class HeroData;
class MapAdventureBtn;
class MonoCard;
class Ostrel;
class OstrelMapQuest;
class QuestData;
class TierStars;
class WorldMapPlaces;
struct RegionPlaces;

/// The world map, from which a quest is begun: a button for each adventure, and a pop-up in which the player
/// chooses a hero and a blessing.
class OstrelMap : public engine::Component {
public:
    static void Describe(engine::Schema<OstrelMap>& schema);

    /// Puts the campaign's adventures and the regions' padlocks on the map.
    void SetOstrel(std::shared_ptr<Ostrel> home);

    /// Answers false while a journal page waits to be shown.
    bool Show(std::vector<int> toReveal);
    void Close();
    bool IsShowing() const;

    // The pop-up: ostrel_map_adventure.cpp

    /// Makes the cards to choose from, and turns to the likeliest of each kind.
    void PopulateCards();
    void OpenAdventure(const MapAdventureBtn& button);
    void CloseAdventure();
    bool ShowingAdventure() const;
    void HeroPage(int dir);
    void BlessingPage(int dir);

    std::shared_ptr<HeroData> CurrentHero() const;
    std::shared_ptr<const BlessingData> CurrentBlessing() const;
    MonoCard* CurrentBlessingCard() const;
    engine::Node* HeroCardPosition() const;
    const std::shared_ptr<const QuestData>& SelectedQuest() const { return selected_quest; }

    /// Null unless the pop-up shows an adventure with a quest left.
    OstrelMapQuest* CurrentQuestRow() const { return current_quest_ui; }
    bool IsRematch() const;

    /// Ends with `enterDungeonCallback`.
    void EnterDungeon();
    bool EnteringDungeon() const { return entering_dungeon; }

    // Keyboard and gamepad

    /// The adventures that are open and not yet complete.
    NavList GetNavList();
    void CenterNav(INavigable* nav);
    void Scroll(float dx, float dy, float speed);

    /// In the order in which they are revealed.
    std::vector<engine::Ref<MapAdventureBtn>> adventures;
    engine::Ref<engine::Node> closeBtn;
    engine::Ref<engine::Node> closeAdventureBtn;
    engine::Event<> enterDungeonCallback;

private:
    void OnUpdate() override;

    engine::Animator& Animation() const;
    void AddRegion(const RegionPlaces& regionPlaces);
    void ShowButton(MapAdventureBtn& button);
    void SnapToLastAdventure();
    void ShowComplete();
    engine::Sequence Reveal(std::vector<int> revealed);
    engine::Sequence OpenPadlock(engine::Ref<engine::Node> lockIcon);
    engine::Sequence ShowJournalPage();

    void PopulateHeroes();
    void PopulateBlessings();
    void ShowQuests();
    void EnteringWhiteOut();
    void EnteringComplete() { enterDungeonCallback.TakeAndFire(); }

    std::shared_ptr<const WorldMapPlaces> places;
    std::shared_ptr<const engine::Template> adventurePrefab;
    std::shared_ptr<const engine::Template> lockPrefab;
    std::shared_ptr<const engine::Template> questPrefab;
    engine::Ref<engine::ScrollView> scrollRect;

    /// Scaled, so that its children stand at the positions of `places`.
    engine::Ref<engine::Node> land;
    engine::Ref<engine::Node> highlights;
    engine::Ref<engine::Image> adventureIcon;
    engine::Ref<engine::Label> adventureName;
    engine::Ref<TierStars> adventureTierStars;
    engine::Ref<engine::Node> quests;
    engine::Ref<CardPager> heroPager;
    engine::Ref<CardPager> blessingPager;

    std::shared_ptr<Ostrel> ostrel;
    std::map<Region, engine::Ref<engine::Node>> lockIconsDictionary;
    std::vector<int> adventuresToReveal;
    std::vector<int> journalPagesToShow;
    engine::SequenceHandle reveal;

    engine::Ref<const MapAdventureBtn> opened;
    std::shared_ptr<const QuestData> selected_quest;
    engine::Ref<OstrelMapQuest> current_quest_ui;
    bool entering_dungeon = false;

    // Scroll positions to glide to, and the stick's speed.
    std::optional<float> targetX;
    std::optional<float> targetY;
    engine::Vec2 scroll{};
};

} // namespace ostrel
