/*
 * Fills, sizes, places and shows one tooltip. Setting a text or a trait runs through Fill, which
 * writes the labels, turns a trait token into a badge and measures whether the panel has to be
 * taller. The extra height and the slide that keeps the panel on the screen are held apart from
 * the pose it was made with, and PlaceVisuals combines them whenever either changes. Showing and
 * hiding work on the root's active state and local scale, while the device's tooltip scale goes to
 * the panel beneath it.
 */
#include "app/widgets/tooltip.h"

#include "app/game_manager.h"
#include "app/project_settings.h"
#include "battle/views/battle_view_parts.h"
#include "content/locale/locale_font_switcher.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/render/screen_space.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/line_layout.h"

namespace ostrel {

static const engine::Registration<Tooltip> registration;

namespace {

constexpr float GrowSeconds = 0.25f;

/// What a tooltip keeps between its panel and the screen's edge, in its own units.
constexpr float ScreenMargin = 8.0f;

// Outside the first case the padding lies inside the size tag too, so the Japanese heart follows
// four half-size spaces and the other Asian languages have one.
std::string HeartMarkup(LOCALE locale) {
    if (!IsAsian(locale)) {
        return "<sprite=0>";
    }
    return fmt::format("<size=50%>{}<voffset=0.15em><sprite=0></voffset></size>",
                       locale == LOCALE::JA ? "    " : " ");
}

// The default position, npos, means that no token was found. TakeBadge relies on it, since a
// substr of that length keeps the whole text.
struct TraitToken {
    std::size_t position = std::string_view::npos;
    Trait trait = Trait::None;
};

// Finds the first token whose name is one or more ASCII letters closed directly by "}". "{Trait:}"
// and "{Trait:2}" are passed over and the search goes on behind them. A well-formed token with an
// unknown name still returns its position, with Trait::None, so the text is cut there but no badge
// appears.
TraitToken FindTraitToken(std::string_view text) {
    constexpr std::string_view Opening = "{Trait:";
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };

    for (auto at = text.find(Opening); at != std::string_view::npos; at = text.find(Opening, at + 1)) {
        const std::string_view rest = text.substr(at + Opening.size());
        const auto end = std::ranges::find_if_not(rest, isLetter);
        if (end != rest.begin() && end != rest.end() && *end == '}') {
            return {at, engine::ParseEnum<Trait>({rest.begin(), end}).value_or(Trait::None)};
        }
    }
    return {};
}

// The search starts at the parent, so a tooltip never finds itself.
const Tooltip* Enclosing(const Tooltip& tooltip) {
    const engine::Node* parent = tooltip.Self().Parent();
    return parent != nullptr ? parent->GetInParents<Tooltip>() : nullptr;
}

} // namespace

void Tooltip::Describe(engine::Schema<Tooltip>& schema) {
    schema.Required("canvas", &Tooltip::canvas);
    schema.Required("visuals", &Tooltip::visuals);
    schema.Required("tooltipText1", &Tooltip::tooltipText1);
    schema.Required("bodytrait", &Tooltip::bodytrait);
    schema.Required("titlePlate", &Tooltip::titlePlate);
    schema.Required("titleLabel", &Tooltip::titleLabel);
    schema.Required("shadow", &Tooltip::shadow);
    schema.Field("defaultWidth", &Tooltip::defaultWidth);
    schema.Field("defaultHeight", &Tooltip::defaultHeight);
    schema.Operation("Show", &Tooltip::Show);
    schema.Operation("Hide", &Tooltip::Hide);
    schema.Operation("Toggle", &Tooltip::Toggle);
}

void Tooltip::SetTooltip(std::string_view text, const std::optional<std::string>& title,
                         const TooltipOptions& options) {
    // With no trait noted, FollowLanguage leaves this text alone: it has nothing to look up again.
    explained = Trait::None;
    Fill(text, title, options);
}

void Tooltip::SetTrait(Trait trait, bool shadowEnabled) {
    const LocaleManager* locale = LocaleManager::Instance();
    if (const TraitLocale* texts = locale != nullptr ? locale->GetTraitLocale(trait) : nullptr) {
        // Has to be set before Fill, because the tooltip of a badge set up there compares its
        // trait with what the tooltips above it explain.
        explained = trait;
        Fill(texts->description.Text(), texts->name.Text(), {.shadowEnabled = shadowEnabled});
    }
}

void Tooltip::OnEnabled() {
    LocaleManager::OnLocaleChanged.Add(this, &Tooltip::FollowLanguage);
}

void Tooltip::OnDisabled() {
    LocaleManager::OnLocaleChanged.Remove(this, &Tooltip::FollowLanguage);
}

// Runs on a language change while the tooltip is subscribed, and at each Show, which catches up
// with changes made while it was not. The mark that Fill leaves in `written` tells whether the
// text is out of date.
void Tooltip::FollowLanguage() {
    const LocaleManager* locale = LocaleManager::Instance();
    const TraitLocale* texts = locale != nullptr ? locale->GetTraitLocale(explained) : nullptr;
    if (explained == Trait::None || !written.IsStale() || texts == nullptr) {
        return;
    }

    // As it was set up, and as it shows now.
    Fill(texts->description.Text(), texts->name.Text(),
         {.hideOnSet = false, .shadowEnabled = shadow->IsActiveSelf(), .scaleable = scaleable});
}

void Tooltip::Fill(std::string_view text, const std::optional<std::string>& title,
                   const TooltipOptions& options) {
    // A refused fill leaves the earlier texts as they were, hides the tooltip and makes
    // Initialised() false.
    inited = !RepeatsItsChain();
    if (!inited) {
        Hide();
        return;
    }

    SetScaleable(options.scaleable);
    tooltipText1->SetAutoSize(options.fontSize <= 0.0f);
    if (options.fontSize > 0.0f) {
        tooltipText1->SetFontSize(options.fontSize);
    }
    tooltipText1->Self().Get<LocaleFontSwitcher>()->ReInit();
    tooltipText1->SetText(TakeBadge(engine::ReplaceAll(text, "{hp}", HeartMarkup(CurrentLocale()))));

    titlePlate->SetActive(title.has_value());
    titleLabel->SetText(title.value_or(""));
    shadow->SetActive(options.shadowEnabled);
    // Must follow the calls above: the measurement depends on the font, the text and which parts
    // of the column are active.
    GrowToHoldText();
    written.Mark();

    if (options.hideOnSet) {
        Hide();
    }
}

// A badge in a tooltip has a tooltip of its own, so a description that names itself would never end.
bool Tooltip::RepeatsItsChain() const {
    const Tooltip* owner = Enclosing(*this);
    // The badge this tooltip belongs to is known only through its owner. An owner without one
    // gives no chain to repeat.
    if (owner == nullptr || owner->badge == Trait::None) {
        return false;
    }

    // If a tooltip explaining Burn has a Burn badge, the badge's tooltip finds Burn explained by
    // its owner at the first step and is refused. The owner's own badge is left out of the second
    // test, since it would match itself. That test catches a badge repeated further up, even under
    // a tooltip that explains no trait.
    for (const Tooltip* above = owner; above != nullptr; above = Enclosing(*above)) {
        if (above->explained == owner->badge || (above != owner && above->badge == owner->badge)) {
            return true;
        }
    }
    return false;
}

std::string Tooltip::TakeBadge(const std::string& text) {
    const TraitToken token = FindTraitToken(text);
    // Stored before the view gets its trait, since RepeatsItsChain in the badge's tooltip reads it
    // from here.
    badge = token.trait;
    bodytrait->SetActive(badge != Trait::None);

    auto* view = bodytrait->GetInChildren<IBattleViewTrait>();
    if (view != nullptr && badge != Trait::None) {
        view->SetTrait(BattleTrait(badge), true, BattleTrait::ShowDir::Top);
    }
    // Whatever follows the token is dropped: "Hit. {Trait:Burn} Run" becomes "Hit. ".
    return text.substr(0, token.position);
}

/// A text that would shrink to fit, or spill at the size given, makes the panel taller instead. It is worked
/// out from the column's parts, since a hidden tooltip is not laid out.
void Tooltip::GrowToHoldText() {
    // Back to the made height first, or the growth for an earlier text would be counted as room
    // for this one.
    grown = 0.0f;
    PlaceVisuals();
    engine::Node* column = tooltipText1->Self().Parent();
    const auto* line = column->Get<engine::LineLayout>();
    if (line == nullptr) {
        return;
    }

    // With a column 120 high, other active parts of 30 and 20, and a spacing of 5, three parts
    // leave 120 - 50 - 10 = 60 for the text. A text that wants 74.2 makes the panel 15 taller.
    float room = column->Size().y;
    int parts = 0;
    for (engine::Node* part : column->Children()) {
        if (part->IsActiveSelf()) {
            ++parts;
            // The text takes no room here, being what the rest is for, but it still counts as a
            // part for the spacing.
            room -= part == &tooltipText1->Self()
                        ? 0.0f
                        : engine::MeasureNode(*part, engine::Axis::Vertical).preferred;
        }
    }
    room -= line->Spacing() * static_cast<float>(std::max(parts - 1, 0));

    const float wanted = tooltipText1->HeightAt(column->Size().x);
    if (wanted > room) {
        grown = std::ceil(wanted - room);
        PlaceVisuals();
    }
}

/// A taller panel keeps the edge on which the tooltip's own pivot lies, so that one hung below something
/// grows downwards and one standing on it upwards.
void Tooltip::PlaceVisuals() {
    // Taken once, before the first change. Read later, the pose would already hold some growth or
    // slide, and these would add up.
    if (!madePosition) {
        madePosition = visuals->LocalPosition();
        madeHeight = visuals->Size().y;
    }
    // With the pivot at the top (y = 1), a growth of 20 at scale 1 moves the panel down by 10;
    // with it at the bottom (y = 0), up by 10. The growth is in the panel's own units, hence the
    // factor Scale() in the offset.
    const float pivotShare = Self().Pivot().y - 0.5f;
    visuals->SetHeight(madeHeight + grown);
    visuals->SetLocalPosition(*madePosition - engine::Vec3(0.0f, pivotShare * grown * Scale(), 0.0f) +
                              engine::Vec3(nudge, 0.0f));
}

/// A tooltip lifted over everything is placed by what it explains, which may stand near an edge: it slides
/// back in by as much as it would leave the screen. One that a screen lays out is left where it is put.
void Tooltip::OnLateUpdate() {
    if (!canvas || !canvas->OverrideSorting() || Self().LocalScale().x <= 0.0f) {
        return;
    }
    // The lengths of the axes are the pixels that one of the tooltip's units covers, used to turn
    // the slide and margin into pixels and the result back into units.
    const engine::Affine toScreen = engine::LocalToScreen(Self());
    const engine::Vec2 perUnit(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
    if (perUnit.x <= 0.0f || perUnit.y <= 0.0f) {
        return;
    }

    // The present slide is taken off first. Judged where it now stands, a panel already slid in
    // would seem to need no slide and would jump back out.
    const engine::Rect now = OnScreen();
    const engine::Vec2 shift = nudge * perUnit;
    const engine::Rect unmoved{now.min - shift, now.max - shift};
    const engine::Vec2 margin = ScreenMargin * perUnit;
    const engine::Vec2 screen = engine::ScreenSize();
    engine::Vec2 wanted{};
    for (int axis = 0; axis < 2; ++axis) {
        // On a screen 1000 wide with a margin of 8, a panel from 900 to 1050 moves by 992 - 1050 =
        // -58. One from 20 to 1010 is too wide for both margins and is centred instead, by (1000 -
        // 20 - 1010) / 2 = -15.
        if (unmoved.Size()[axis] + 2.0f * margin[axis] > screen[axis]) {
            wanted[axis] = (screen[axis] - unmoved.min[axis] - unmoved.max[axis]) * 0.5f;
        } else if (unmoved.min[axis] < margin[axis]) {
            wanted[axis] = margin[axis] - unmoved.min[axis];
        } else if (unmoved.max[axis] > screen[axis] - margin[axis]) {
            wanted[axis] = screen[axis] - margin[axis] - unmoved.max[axis];
        }
    }
    if (wanted != shift) {
        nudge = wanted / perUnit;
        PlaceVisuals();
    }
}

engine::Rect Tooltip::OnScreen() const {
    return engine::ScreenRectOf(*visuals);
}

void Tooltip::Show() {
    FollowLanguage();
    // Takes effect through ApplySize. OnLateUpdate works out a new slide once the scale has left
    // zero.
    nudge = {};
    // Needed again here, as Fill applies the size before it has measured the growth, and the
    // layout element should get the final height.
    ApplySize();
    Self().SetLocalScale(0.0f);
    Self().SetActive(true);
    Self().Tween().Scale(1.0f, GrowSeconds);
}

void Tooltip::Hide() {
    // A growth still running would otherwise go on changing the scale set below.
    Self().Tween().Stop();
    Self().SetLocalScale(0.0f);
    Self().SetActive(false);
}

void Tooltip::Toggle() {
    if (IsShowing()) {
        Hide();
    } else {
        Show();
    }
}

void Tooltip::SetScaleable(bool value) {
    scaleable = value;
    ApplySize();
}

float Tooltip::Scale() const {
    return scaleable ? FloatSetting(PlatformSetting::TooltipScale) : 1.0f;
}

void Tooltip::ApplySize() {
    auto* element = Self().Get<engine::LayoutElement>();
    if (element != nullptr && scaleable) {
        element->SetPreferred({Width(), Height()});
    }
    // The scale goes on the panel, not on the tooltip's own node, whose local scale belongs to
    // Show and Hide.
    visuals->SetLocalScale(Scale());
    PlaceVisuals();
}

} // namespace ostrel
