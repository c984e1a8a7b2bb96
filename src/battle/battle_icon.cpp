/*
 * Dresses a pooled token with an owner, action, type and view, hangs sub-tokens on it, and strips
 * it again for reuse. The `precalc` flag picks the pool, while the owner decides between a
 * headless view and one from the battle view.
 */
#include "battle/battle_icon.h"

#include "battle/actions/card_action.h"
#include "battle/battle_entity.h"
#include "battle/battle_manager.h"
#include "battle/views/battle_view.h"
#include "battle/views/default_views.h"

namespace ostrel {

namespace {

constexpr float FirstSubOffset = 42.0f;
constexpr float SubGap = 40.0f;
constexpr float SubGrowSeconds = 0.1f;

} // namespace

Pool<BattleIcon> BattleIcon::pool;
Pool<BattleIcon> BattleIcon::precalc_pool;

BattleIcon::BattleIcon() = default;
BattleIcon::~BattleIcon() = default;

void BattleIcon::SetIcon(BattleEntity& newOwner, CardActionPtr newAction, Type newType,
                         const IconPlacement& placement, int queueTurns) {
    owner = &newOwner;
    action = std::move(newAction);
    type = newType;
    turns = queueTurns;

    if (!viewIcon) {
        CreateView();
    }
    viewIcon->SetIcon(newOwner, type, placement);
}

void BattleIcon::CreateView() {
    if (owner->IsPrecalc()) {
        // The token owns its headless view through this pointer; viewIcon only refers to it.
        headlessView = std::make_unique<DefaultViewIcon>();
        viewIcon = headlessView.get();
    } else {
        viewIcon = owner->BM()->View()->instantiateIcon();
    }
    viewIcon->Icon = this;
}

// Hangs `count` new tokens beside this one and returns just those. Three on a hero's token sit at
// x = -42, -82 and -122; a monster's are mirrored to the positive side. Type None or a count of
// zero adds nothing.
std::vector<BattleIcon*> BattleIcon::SetSubIcons(Type subType, int count, const CardActionPtr& act) {
    std::vector<BattleIcon*> added;
    const float direction = owner->IsMonster() ? 1.0f : -1.0f;

    for (int index = 0; subType != Type::None && index < count; ++index) {
        BattleIcon* sub = owner->getIcon();
        if (act) {
            act->AddIcon(sub);
        }
        subs.push_back(sub);
        added.push_back(sub);

        const float x = direction * (static_cast<float>(index) * SubGap + FirstSubOffset);
        sub->SetIcon(*owner, act, subType, {.holder = this, .offset = {x, 0.0f}});
    }
    return added;
}

void BattleIcon::LaunchSubs() {
    // Emptied first, so freeing this token later does not free the launched ones too.
    const std::vector<BattleIcon*> launched = std::exchange(subs, {});
    if (!owner) {
        return;
    }

    owner->LaunchIcons(launched, viewIcon);
    for (const BattleIcon* sub : launched) {
        sub->viewIcon->ScaleUp(SubGrowSeconds);
    }
}

void BattleIcon::Free() {
    (precalc ? precalc_pool : pool).Free(this);
}

void BattleIcon::FreePoolItem() {
    // The owner leads to the view, so this must run before the owner is cleared below.
    const BattleManager* battle = owner && !precalc ? owner->BM() : nullptr;
    if (battle != nullptr && battle->View() != nullptr) {
        battle->View()->AddIconToPool(*this);
    }

    blocked = false;
    flown = false;
    owner = nullptr;
    action = nullptr;
    blocker = nullptr;
    blocking = nullptr;
    type = Type::None;

    for (BattleIcon* sub : subs) {
        sub->Free();
    }
    subs.clear();
}

void BattleIcon::Destroy() {
    if (IBattleViewIcon* view = std::exchange(viewIcon, nullptr)) {
        view->destroy();
    }
}

std::string BattleIcon::TypeId() const {
    return fmt::format("BattleIcon:{}:{}", engine::EnumName(type), id);
}

} // namespace ostrel
