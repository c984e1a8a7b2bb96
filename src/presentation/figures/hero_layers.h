#pragma once

#include "content/expression.h"
#include "engine/render/sprite_graphic.h"

namespace ostrel {

class ClassData;
class HelmetHairOffsetDataHolder;
class Hero;
class HeroData;

/// The paper doll behind both hero figures. Its layers are its children, all drawn on one frame; what it
/// draws itself is the cut edge and the shadow that they share.
class HeroLayers : public engine::Graphic {
public:
    using Layer = engine::Ref<engine::SpriteGraphic>;

    struct Options {
        /// Whether body armour may hide the class's clothes.
        bool hideClassClothes = true;

        /// A helmet has one placement for the map and another for panels.
        bool onMap = false;
    };

    static void Describe(engine::Schema<HeroLayers>& schema);

    /// Everything but the face. Without a live hero nothing is worn but the class's own things.
    void Dress(const HeroData& data, const Hero* hero, Options options);
    void ShowFace(Expression expression, bool eyelashes);

    void Draw(engine::DrawList& list) override;

    Layer body;
    Layer face;
    Layer facialHairOver;
    Layer facialHairUnder;
    Layer miscOver;
    Layer miscUnder;
    Layer hair;
    Layer helmet;
    Layer helmet_back;
    Layer torso;
    Layer torso_back;
    Layer weapon;
    Layer offhand;
    Layer classClothes;
    Layer basicClothes;
    engine::Ref<engine::Node> breasts;
    engine::Ref<engine::Node> barbWrinkles;

private:
    struct Edge {
        Layer layer;
        engine::SpritePtr sprite;
    };

    /// Pictures that differ only in colour have one `shape`, and so one edge.
    void Show(const Layer& layer, const std::string& shape, const std::string& colour = {});
    void DressHead(const HeroData& data);
    void DressGear(const ClassData& heroClass, const Hero* hero);
    void FitHelmet(int hairID, const ClassData& heroClass, const Hero* hero, bool onMap);

    /// Puts the helmet where it belongs on that hair style, and tells whether it hides the hair.
    bool ParseHelmetHairOffsetData(const HelmetHairOffsetDataHolder& headgear, int hairID, bool onMap);

    std::vector<Edge> edges;
};

} // namespace ostrel
