#pragma once

#include "battle/trait.h"
#include "content/locale/localised_texts.h"
#include "engine/scene/component.h"
#include "presentation/cards/carosel_item.h"

namespace engine {
class Animator;
class Image;
class Label;
class Template;
} // namespace engine

namespace ostrel {

class Monster;
struct FountainLocale;

/// The panel that describes a monster, a fountain or what a spawner will bring. One unit of its own node is
/// 180 canvas units, so a screen that shows it on a canvas scales its holder up by that much.
class ItemDetails : public engine::Component, public ICaroselItem {
public:
    static void Describe(engine::Schema<ItemDetails>& schema);

    void Show();
    void Hide();
    bool IsShowing() const;

    void SetMonster(const std::shared_ptr<Monster>& shown);

    /// Reads the monster's health again.
    void Refresh();

    /// The same texts a second time change nothing.
    void SetFountain(const FountainLocale* texts, bool battle);

    void SetupForSpawn();
    void RefreshSpawn(std::string_view spriteName, int turns);

    /// Those of the badges shown.
    const std::vector<Trait>& Traits() const { return traits; }

    engine::Node& ItemNode() const override { return Self(); }
    int PositionOrder() const override { return positionOrder; }
    void SetPositionOrder(int order) override { positionOrder = order; }

private:
    using Row = std::shared_ptr<const engine::Template>;

    void OnEnabled() override;
    void OnDisabled() override;

    void setText();
    void setMonsterText(const Monster& shown);
    void setFountainText();
    void clearContent();
    void AddTrait(Trait trait);
    void AddText(const Row& row, std::string text);
    void FitHeight();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Node> list;
    Row hpPrefab;
    Row skillPrefab;
    Row traitPrefab;
    Row spritePrefab;
    Row textblobPrefab;

    std::weak_ptr<Monster> monster;
    const FountainLocale* fl = nullptr;
    bool inBattle = false;
    engine::Ref<engine::Label> hp;
    engine::Ref<engine::Image> spawn_image;
    std::vector<Trait> traits;
    int positionOrder = 0;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &ItemDetails::setText};
};

} // namespace ostrel
