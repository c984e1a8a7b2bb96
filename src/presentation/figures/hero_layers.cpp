/*
 * Builds a hero's picture from stacked sprite layers and draws the cut edge and shadow around
 * them. `Dress` and `ShowFace` pass each sprite through `Show`, which sets it, switches the layer
 * on or off and records the matching edge in `edges`. `Draw` later walks that list. `Dress`
 * empties the list first, so the face loses its edge there and `ShowFace` has to follow, as it
 * does in `UIHero::refreshHero`.
 */
#include "presentation/figures/hero_layers.h"

#include "app/atlas_cache.h"
#include "content/hero.h"
#include "content/records/class_data.h"
#include "content/records/treasure_data.h"
#include "engine/render/draw_list.h"

namespace ostrel {

namespace {

constexpr std::string_view AtlasName = "Equipment";

/// As a share of the frame.
constexpr engine::Vec2 ShadowOffset{0.008f, -0.014f};
constexpr engine::Color ShadowColor{0.17f, 0.15f, 0.13f, 0.16f};

const engine::Registration<HeroLayers> registration;

bool Lists(std::span<const int> styles, int style) {
    return std::ranges::find(styles, style) != styles.end();
}

// A style of 0 or less means none: `Show` switches the layer off when the name is empty.
std::string Styled(std::string_view kind, int style) {
    return style > 0 ? fmt::format("{}-{}", kind, style) : std::string();
}

std::string Coloured(int colour) {
    return fmt::format("-{}", colour);
}

// The z rotation is in degrees. At 90, `across` is (0, 1) and `up` is (-1, 0), each then
// multiplied by the scale of its own axis.
engine::Affine PoseOf(const engine::Node& node) {
    const float angle = glm::radians(node.LocalRotation().z);
    const engine::Vec2 across{std::cos(angle), std::sin(angle)};
    const engine::Vec2 up{-across.y, across.x};
    return {across * node.LocalScale().x, up * node.LocalScale().y, engine::Vec2(node.LocalPosition())};
}

} // namespace

void HeroLayers::Describe(engine::Schema<HeroLayers>& schema) {
    schema.Base<Graphic>();
    schema.Required("body", &HeroLayers::body);
    schema.Required("face", &HeroLayers::face);
    schema.Required("facialHairOver", &HeroLayers::facialHairOver);
    schema.Required("facialHairUnder", &HeroLayers::facialHairUnder);
    schema.Required("miscOver", &HeroLayers::miscOver);
    schema.Required("miscUnder", &HeroLayers::miscUnder);
    schema.Required("hair", &HeroLayers::hair);
    schema.Required("helmet", &HeroLayers::helmet);
    schema.Required("helmet_back", &HeroLayers::helmet_back);
    schema.Required("torso", &HeroLayers::torso);
    schema.Required("torso_back", &HeroLayers::torso_back);
    schema.Required("weapon", &HeroLayers::weapon);
    schema.Required("offhand", &HeroLayers::offhand);
    schema.Required("classClothes", &HeroLayers::classClothes);
    schema.Required("basicClothes", &HeroLayers::basicClothes);
    schema.Required("breasts", &HeroLayers::breasts);
    schema.Required("barbWrinkles", &HeroLayers::barbWrinkles);
}

// Hair style 3 in colour 2 asks for "hair-3-2", and for "hair-3_edge" as its edge. A layer that
// ends up without a sprite is switched off and records no edge.
void HeroLayers::Show(const Layer& layer, const std::string& shape, const std::string& colour) {
    layer->SetSprite(shape.empty() ? nullptr : AtlasCache::getAtlasSprite(AtlasName, shape + colour));
    layer->Self().SetActive(layer->GetSprite() != nullptr);

    if (auto edge = layer->GetSprite() ? AtlasCache::getAtlasSprite(AtlasName, shape + "_edge") : nullptr) {
        edges.push_back({layer, std::move(edge)});
    }
}

void HeroLayers::Dress(const HeroData& data, const Hero* hero, Options options) {
    const auto heroClass = data.classData();
    // Without a class the figure keeps its former look whole, since nothing has been cleared yet.
    if (!heroClass) {
        return;
    }

    edges.clear();
    Show(body, "body", Coloured(data.bodyColour));
    breasts->SetActive(data.breasts);
    DressHead(data);
    barbWrinkles->SetActive(heroClass->IsNamed("barbarian"));

    Show(basicClothes, heroClass->BaseClass().AssetName() == "Chump" ? "basicClothes" : "");
    Show(classClothes, heroClass->SpriteName());
    const auto armour = hero != nullptr ? hero->GetSlotItem(EquipmentSlot::Body) : nullptr;
    // Comes after `Show`, which switches the layer on whenever it has a sprite. The edge stays
    // recorded, and `Draw` checks the layer again.
    if (armour && armour->hideClassClothes && options.hideClassClothes) {
        classClothes->Self().SetActive(false);
    }

    DressGear(*heroClass, hero);
    // Has to come last: it looks at the hair sprite set by `DressHead` and may switch off the hair
    // that `Show` switched on.
    FitHelmet(data.hair, *heroClass, hero, options.onMap);
}

void HeroLayers::DressHead(const HeroData& data) {
    Show(hair, Styled("hair", data.hair), Coloured(data.hairColour));

    const bool beardOnTop = Lists(HeroData::FACIAL_HAIR_TOP_LAYER, data.facialHair);
    // Styles outside the colour list are asked for in colour 0, whatever the hair colour: an
    // unlisted style 4 becomes "face-4-0".
    const int beardColour = Lists(HeroData::FACIAL_HAIR_COLOR, data.facialHair) ? data.hairColour : 0;
    Show(beardOnTop ? facialHairOver : facialHairUnder, Styled("face", data.facialHair),
         Coloured(beardColour));
    // The layer not in use is emptied, or the beard of an earlier style would still show on it.
    Show(beardOnTop ? facialHairUnder : facialHairOver, "");

    const bool miscOnTop = Lists(HeroData::ACCESSORIES_TOP_LAYER, data.misc);
    Show(miscOnTop ? miscOver : miscUnder, Styled("misc", data.misc), Coloured(0));
    Show(miscOnTop ? miscUnder : miscOver, "");
}

void HeroLayers::DressGear(const ClassData& heroClass, const Hero* hero) {
    const auto worn = [&](EquipmentSlot slot, const char* suffix = "") {
        const auto name = hero != nullptr ? hero->GetSlotSpriteName(slot) : std::nullopt;
        return name ? *name + suffix : std::string();
    };

    Show(helmet, worn(EquipmentSlot::Head));
    Show(helmet_back, worn(EquipmentSlot::Head, "_back"));
    Show(torso, worn(EquipmentSlot::Body));
    Show(torso_back, worn(EquipmentSlot::Body, "_back"));
    Show(weapon, worn(EquipmentSlot::Weapon));
    Show(offhand, worn(EquipmentSlot::Offhand));

    // Applies when nothing is worn on the head, and also when the worn item's name yields no
    // sprite.
    if (!helmet->GetSprite()) {
        Show(helmet, heroClass.SpriteName() + "hat");
    }
}

void HeroLayers::FitHelmet(int hairID, const ClassData& heroClass, const Hero* hero, bool onMap) {
    // Some paths below set no placement, so one left from an earlier helmet or hair style would
    // otherwise remain.
    helmet->Self().ResetLocalPose();
    helmet_back->Self().ResetLocalPose();
    if (!hair->GetSprite() || hero == nullptr) {
        return;
    }

    const auto item = hero->GetSlotItem(EquipmentSlot::Head);
    // A worn item decides alone; the class's placement counts only without one. When all hair is
    // hidden, `||` skips the placement and the helmet keeps its reset pose.
    const bool hidden =
        item ? item->hideAllHair || ParseHelmetHairOffsetData(*item, hairID, onMap)
             : heroClass.hideAllHairWithClassHelmet || ParseHelmetHairOffsetData(heroClass, hairID, onMap);
    hair->Self().SetActive(!hidden);
}

bool HeroLayers::ParseHelmetHairOffsetData(const HelmetHairOffsetDataHolder& headgear, int hairID,
                                           bool onMap) {
    const HelmetHairOffsetData* fit = headgear.FindHelmetPlacement(hairID);
    if (fit == nullptr) {
        return false;
    }

    for (engine::Node* part : {&helmet->Self(), &helmet_back->Self()}) {
        part->SetLocalPosition(onMap ? fit->helmetOffset : fit->helmetOffsetUI);
        part->SetLocalRotation(onMap ? fit->helmetRotation : fit->helmetRotationUI);
        part->SetLocalScale(onMap ? fit->helmetScale : fit->helmetScaleUI);
    }
    return fit->hideThisHair;
}

void HeroLayers::ShowFace(Expression expression, bool eyelashes) {
    static constexpr std::array Names{"happy", "angry", "worried", "scared", "hurt", "dead", "confused"};

    // These two faces use the plain name, such as "expression_dead", even on a hero with
    // eyelashes.
    const bool lashes = eyelashes && expression != Expression::Dead && expression != Expression::Confused;
    Show(face, fmt::format("expression_{}{}", lashes ? "fem_" : "", Names.at(static_cast<int>(expression))));
}

void HeroLayers::Draw(engine::DrawList& list) {
    // Taken once, because `SetTransform` below replaces the list's transform for each edge.
    const engine::Affine toScreen = list.Transform();
    const engine::Rect frame = Self().LocalRect();

    const auto drawEdges = [&](engine::Vec2 shift, engine::Color color) {
        for (const auto& [layer, sprite] : edges) {
            if (layer && layer->IsLive()) {
                list.SetTransform(toScreen * engine::Affine{{1, 0}, {0, 1}, shift} * PoseOf(layer->Self()));
                list.AddSprite(*sprite, frame, {color.r, color.g, color.b, color.a * layer->Alpha()});
            }
        }
    };

    // The shadow goes first, so that the edge lies over it. On a frame of 500 by 500 its shift is
    // (4, -7).
    drawEdges(ShadowOffset * frame.Size(), ShadowColor);
    drawEdges({}, GetColor());
}

} // namespace ostrel
