/*
 * Dresses one grave with a picture and its hero's name, and reports the pointer to the graveyard
 * that owns it. SetGravestone has to come first, because the pointer handlers use the owner it
 * stores.
 */
#include "home/records/gravestone.h"

#include "app/atlas_cache.h"
#include "content/hero_data.h"
#include "content/locale/locale_font_switcher.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "home/records/graveyard.h"

namespace ostrel {

static const engine::Registration<Gravestone> registration;

namespace {

/// The small picture that may want the name somewhere else.
constexpr int OddPicture = 6;

} // namespace

void Gravestone::Describe(engine::Schema<Gravestone>& schema) {
    schema.Required("sprite", &Gravestone::sprite);
    schema.Required("nameLabel", &Gravestone::nameLabel);
    schema.Required("highlight", &Gravestone::highlight);
    schema.Field("specialCaseOffsetPos", &Gravestone::specialCaseOffsetPos);
    schema.Required("size", &Gravestone::size);
    schema.Operation("PointerEnter", &Gravestone::PointerEnter);
    schema.Operation("PointerExit", &Gravestone::PointerExit);
}

// The size comes from the stone's own template, not from the caller, and decides which pictures
// the index refers to. A massive stone ignores the index and keeps its template's picture.
void Gravestone::SetGravestone(Graveyard& owner, std::shared_ptr<HeroData> buried, int index) {
    graveyard = &owner;
    hero = std::move(buried);

    if (size == Small || size == Large) {
        if (index == -1) {
            index = engine::DecorRng().Range(0, size == Small ? SmallPictures : LargePictures);
        }

        const std::string name = fmt::format("{}{}", size == Small ? "small" : "large", index);
        // If the atlas lacks the picture, the one from the template stays.
        if (auto picture = AtlasCache::getAtlasSprite("Graveyard", name)) {
            sprite->SetSprite(std::move(picture));
        }
    }

    // Checked after the random choice, so a stone that drew picture 6 by chance has its name moved
    // too. The offset node is optional.
    if (size == Small && index == OddPicture && specialCaseOffsetPos) {
        nameLabel->Self().SetLocalPosition(specialCaseOffsetPos->LocalPosition());
    }

    // Escaped so that characters in a hero's name that look like markup are shown as written. From
    // here on the hero member must be used, as buried has been moved from.
    nameLabel->SetText(engine::EscapeMarkup(hero->heroName));
    nameLabel->Self().Get<LocaleFontSwitcher>()->SetOverrideLocale(hero->nameLocale);
}

// Joins two local positions from different parents, which is why it takes x from the column and y
// from the stone. Graveyard::CenterNav scrolls by it.
engine::Vec2 Gravestone::RelativePosition() const {
    return {Self().Parent()->LocalPosition().x, Self().LocalPosition().y};
}

void Gravestone::PointerEnter() {
    graveyard->GraveHover(this);
}

void Gravestone::PointerExit() {
    graveyard->GraveHoverExit();
}

} // namespace ostrel
