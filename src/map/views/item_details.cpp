/*
 * Fills a panel with rows that describe a monster, a fountain or a coming spawn. `SetMonster` and
 * `SetFountain` store their subject and write through `localised`, which calls `setText`; that
 * clears the old rows and builds new ones from the prefabs. The spawn display bypasses this path
 * and updates an image and the name directly. After the rows change, `FitHeight` sizes the panel
 * to the list.
 */
#include "map/views/item_details.h"

#include "app/atlas_cache.h"
#include "app/widgets/force_on_screen.h"
#include "battle/views/battle_view_parts.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/monster.h"
#include "content/records/monster_data.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/grid_layout.h"

namespace ostrel {

namespace {

constexpr float CanvasUnitsPerUnit = 180.0f;
constexpr float HeightMargin = 0.8f;
constexpr std::string_view TraitToken = "Trait:";

/// A monster does not gain Stupidity, it just has it: the plus sign goes.
std::string SkillText(const SkillSet& skill) {
    const std::string text = skill.ToString();
    // Only the first plus sign goes: a text "A+1" splits into "A" and "1" and comes out as "A1". A
    // text without a plus has one piece and is returned unchanged.
    const std::vector<std::string> pieces = engine::Split(text, '+');
    return skill.skill == Skill::Stupidity && pieces.size() > 1 ? pieces[0] + pieces[1] : text;
}

} // namespace

static const engine::Registration<ItemDetails> registration;

void ItemDetails::Describe(engine::Schema<ItemDetails>& schema) {
    schema.Required("animator", &ItemDetails::animator);
    schema.Required("nameLabel", &ItemDetails::nameLabel);
    schema.Required("list", &ItemDetails::list);
    schema.Required("hpPrefab", &ItemDetails::hpPrefab);
    schema.Required("skillPrefab", &ItemDetails::skillPrefab);
    schema.Required("traitPrefab", &ItemDetails::traitPrefab);
    schema.Required("spritePrefab", &ItemDetails::spritePrefab);
    schema.Required("textblobPrefab", &ItemDetails::textblobPrefab);
}

void ItemDetails::OnEnabled() {
    localised.Follow();
}

void ItemDetails::OnDisabled() {
    localised.Stop();
}

void ItemDetails::Show() {
    // Inside a grid the layout decides where the panel sits, so its position is left alone and
    // `ForceOnScreen` is switched off. Anywhere else it returns to its parent's origin and may be
    // pushed back on screen.
    const bool isInGrid = Self().Parent() != nullptr && Self().Parent()->Get<engine::GridLayout>() != nullptr;
    if (!isInGrid) {
        Self().SetLocalPosition(engine::Vec3{});
    }
    if (auto* fos = Self().Get<ForceOnScreen>()) {
        fos->SetEnabled(!isInGrid);
    }

    animator->SetBool("showing", true);
    FitHeight();
}

void ItemDetails::Hide() {
    animator->SetBool("showing", false);
}

bool ItemDetails::IsShowing() const {
    return animator->GetBool("showing");
}

void ItemDetails::SetMonster(const std::shared_ptr<Monster>& shown) {
    // Held weakly, so an open panel does not keep a monster alive.
    monster = shown;
    localised.Write();
}

void ItemDetails::setMonsterText(const Monster& shown) {
    clearContent();
    nameLabel->SetText(shown.Name());

    // The health row has to exist before `Refresh`, which writes into it, and being made first it
    // stands above the skills and traits.
    hp = hpPrefab->Instantiate<engine::Label>(list);
    Refresh();

    for (const SkillSet& skill : shown.monsterData()->skills) {
        AddText(skillPrefab, SkillText(skill));
    }
    for (const Trait trait : shown.GetTraits()) {
        AddTrait(trait);
    }
    FitHeight();
}

void ItemDetails::Refresh() {
    // Only the number changes here; the rows stay. Nothing happens once the monster is gone or if
    // no health row was made.
    if (const auto shown = monster.lock(); shown && hp) {
        hp->SetText(std::to_string(shown->Health()));
    }
}

void ItemDetails::SetFountain(const FountainLocale* texts, bool battle) {
    if (texts != fl) {
        fl = texts;
        inBattle = battle;
        // `setText` prefers a living monster, so it has to be dropped before the fountain can be
        // written.
        monster.reset();
        localised.Write();
    }
}

void ItemDetails::setFountainText() {
    if (fl == nullptr) {
        return;
    }

    clearContent();
    nameLabel->SetText(fl->name.Text());
    Self().SetName("ItemDetails - " + fl->name.Text());

    const std::string description = (inBattle ? fl->battleDescription : fl->dungeonDescription).Text();
    // The doubled brace is an escape, so the text searched for is "{Trait:".
    const std::size_t token = description.find(fmt::format("{{{}", TraitToken));
    if (token == 0 || token == std::string::npos) {
        AddText(textblobPrefab, WithHearts(description));
    } else {
        // Turning both braces into one kind lets a single split do: "Heals {Trait:X} fully" gives
        // "Heals ", "Trait:X" and " fully". The middle piece becomes a badge if X names a trait;
        // otherwise it is shown as text.
        for (const std::string& piece : engine::Split(engine::ReplaceAll(description, "}", "{"), '{')) {
            const auto trait = piece.starts_with(TraitToken)
                                   ? engine::ParseEnum<Trait>(piece.substr(TraitToken.size()))
                                   : std::nullopt;
            if (trait) {
                AddTrait(*trait);
            } else {
                AddText(textblobPrefab, piece);
            }
        }
    }
    FitHeight();
}

void ItemDetails::SetupForSpawn() {
    // Has to run before `RefreshSpawn`, which uses this image without checking for it.
    spawn_image = spritePrefab->Instantiate<engine::Image>(list);
}

void ItemDetails::RefreshSpawn(std::string_view spriteName, int turns) {
    spawn_image->SetSprite(AtlasCache::getAtlasSprite("monstersLargeColour", spriteName));
    // With no sprite to show, the image is switched off.
    spawn_image->SetEnabled(spawn_image->GetSprite() != nullptr);
    nameLabel->SetText(turns == 1 ? UIText("spawn_next_turn")
                                  : UIText("spawn_in_x_turns", {std::to_string(turns)}));
}

void ItemDetails::setText() {
    if (const auto shown = monster.lock()) {
        setMonsterText(*shown);
    } else {
        // Also reached when the monster has died out of memory; with no fountain set either, the
        // panel then keeps what it shows.
        setFountainText();
    }
}

void ItemDetails::clearContent() {
    traits.clear();

    // A snapshot is walked because moving a row out changes the list's children.
    for (engine::Node* row : list->ChildrenSnapshot()) {
        // The row that holds the name label is kept, since the label is reused for each subject.
        if (!nameLabel->Self().IsWithin(row)) {
            row->SetActive(false);
            // Taken out of the list before being destroyed, so the next layout no longer counts
            // it, whenever the node really goes.
            row->SetParent(&Self());
            row->Destroy();
        }
    }
}

void ItemDetails::AddText(const Row& row, std::string text) {
    auto* label = row->Instantiate<engine::Label>(list);
    // An empty text leaves its row inactive. This is asked before the text is moved into the
    // label.
    label->Self().SetActive(!text.empty());
    label->SetText(std::move(text));
}

void ItemDetails::AddTrait(Trait trait) {
    traits.push_back(trait);
    if (auto* badge = traitPrefab->Instantiate(list)->GetInChildren<IBattleViewTrait>()) {
        badge->SetTrait(BattleTrait(trait), true, BattleTrait::ShowDir::Top);
    }
}

/// On the next step, when the rows have been laid out.
void ItemDetails::FitHeight() {
    After(0.0f, [this] {
        // The layout is rebuilt first so that the size read below is current. A list 360 canvas
        // units high gives 360 / 180 + 0.8 = 2.8 units.
        engine::RebuildLayout(*list);
        Self().SetHeight(list->Size().y / CanvasUnitsPerUnit + HeightMargin);
    });
}

} // namespace ostrel
