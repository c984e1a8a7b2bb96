/*
 * Plays the views of a battle without drawing: calls that would take time become steps in
 * TestBattleView's pending list. Advance ends a frame by running the steps that are due, and these
 * fire the events that the battle waits on. A step may queue further ones, which wait for another
 * Advance, so a chain takes at least a frame for each link. Each step has an owner and is dropped
 * once that owner is dead.
 */
#include "support/test_battle_view.h"

#include "battle/battle_icon.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"

namespace ostrel {

namespace {

class TestCardView final : public DefaultyViewCard {
public:
    explicit TestCardView(TestBattleView& screen) : screen(screen) { ++screen.cardViews; }

    void destroy() override {
        --screen.cardViews;
        screen.Release(this);
    }

    void Burn() override {
        ++screen.cardsBurned;
        screen.FireLater(this, burnCompleteCallback);
    }

private:
    TestBattleView& screen;
};

class TestIconView final : public DefaultViewIcon {
public:
    explicit TestIconView(TestBattleView& screen) : screen(screen) {}

    /// Ends whatever the token was doing.
    void Stop() { motion.emplace(); }

    // Stops first, so that steps left from the icon's earlier use are dropped before the settle
    // step is queued on the fresh motion.
    void SetIcon(BattleEntity&, BattleIconType, const IconPlacement& placement) override {
        Stop();
        HitCallback.Clear();
        VisualHitCallback.Clear();

        if (placement.source != nullptr) {
            screen.FireLater(&*motion, SettleCallback);
        }
    }

    void SetHolder(engine::Vec2, IBattleIconHolder*, float time, float) override {
        if (time > 0.0f) {
            screen.FireLater(&*motion, SettleCallback);
        }
    }

    void Attack(const IconFlight&, bool) override {
        Icon->flown = true;
        // Sub-icons are looked for on landing, not at launch, and leave before the two hit events
        // fire.
        screen.Later(&*motion, [this] {
            if (Icon->HasSubIcons()) {
                Icon->LaunchSubs();
            }
            VisualHitCallback.TakeAndFire();
            HitCallback.TakeAndFire();
        });
    }

    void Blocked(const IconFlight& flight) override { Blocking(flight, false); }

    void Blocking(const IconFlight&, bool all) override {
        Icon->flown = true;
        if (!all) {
            screen.FireLater(&*motion, HitCallback);
        }
    }

    void BlockSettle(IBattleIconHolder*) override { screen.FireLater(&*motion, HitCallback); }

private:
    TestBattleView& screen;
    // Owner of this view's steps. Replacing it ends the old object's life, and with it every step
    // still queued, while the view itself lives on.
    std::optional<engine::Object> motion{std::in_place};
};

class TestTraitView final : public DefaultViewTrait {
public:
    explicit TestTraitView(TestBattleView& screen) : screen(screen) { ++screen.badgesMade; }
    void Destroy() override { screen.Release(this); }

private:
    TestBattleView& screen;
};

class TestEffectView final : public DefaultViewEffect {
public:
    explicit TestEffectView(TestBattleView& screen) : screen(screen) { ++screen.effectViewsMade; }
    void Punch() override { screen.FireLater(this, PunchCompleteCallback); }

private:
    TestBattleView& screen;
};

/// Above 20, tens of hearts go into a counter.
int HeartsDrawnFor(int hp) {
    // Above 20 the result stays within 11 to 20: 21 gives 11, 30 gives 20 and 31 gives 11 again.
    // From 20 down each point is a heart, and a negative hp gives 0.
    return hp > 20 ? 11 + (hp - 1) % 10 : std::max(hp, 0);
}

} // namespace

class TestLayout::Portrait final : public DefaultViewEntity {
public:
    explicit Portrait(TestLayout& side) : side(side) {}

    void Attack() override {
        side.screen.Later(side.Entity(), [this] {
            side.Entity()->LaunchIcons();
            side.screen.FireLater(this, AttackSettledCallback);
        });
    }

private:
    TestLayout& side;
};

class TestLayout::Lanes final : public engine::Object, public IBattleIconLaneGroup {
public:
    explicit Lanes(TestBattleView& screen) : screen(screen) {}

    IBattleIconHolder* getLane(DamageType, bool) override { return nullptr; }
    void MoveToGroup(DamageType, IBattleIconLaneGroup&) override {}
    int NumOfType(DamageType) const override { return 0; }
    void MoveAllToTemp() override {}
    void MoveAllToGroup(IBattleIconLaneGroup&) override {}
    void MoveAllTempToGroup(IBattleIconLaneGroup&) override {}
    void SortAndFlipAll(float) override { screen.FireLater(this, IconsSortedCallback); }

private:
    TestBattleView& screen;
};

TestLayout::TestLayout(TestBattleView& screen)
    : screen(screen), portrait(std::make_unique<Portrait>(*this)), lanes(std::make_unique<Lanes>(screen)) {}

TestLayout::~TestLayout() = default;

IBattleViewEntity* TestLayout::ViewEntity() {
    return portrait.get();
}

IBattleIconLaneGroup* TestLayout::getIconLaneGroup(int) {
    return lanes.get();
}

void TestLayout::SetEntity(BattleEntity* shown) {
    DefaultEntityLayout::SetEntity(shown);
    cardsGained = 0;
}

void TestLayout::Cleanup(bool) {
    choice.reset();
    selected = nullptr;
    handShown = false;
}

void TestLayout::SortDeck(float time, float, float) {
    // An instant sort or an empty deck reports nothing, whereas SortHand reports even at time 0.
    if (time > 0.0f && !Entity()->cards.deck.empty()) {
        screen.FireLater(Entity(), DeckCallback);
    }
}

void TestLayout::SortHand(float, float, const BattleCardList*) {
    screen.FireLater(Entity(), HandCallback);
}

bool TestLayout::ShowHand(float time, const BattleCardList*) {
    if (std::exchange(handShown, true)) {
        return false;
    }

    SortHand(time, 0.0f, nullptr);
    return true;
}

bool TestLayout::HideHand(float time, bool force) {
    // The exchange stands first so that the flag is cleared in any case; force then sorts and
    // reports again for a hand already hidden.
    if (!std::exchange(handShown, false) && !force) {
        return false;
    }

    SortHand(time, 0.0f, nullptr);
    return true;
}

void TestLayout::updateHP(int hp) {
    // Compares hearts drawn, not hp: 35 and 25 both draw 15, so going from one to the other queues
    // nothing. There is no wait either when nobody listens.
    const bool changed = std::exchange(heartsDrawn, HeartsDrawnFor(hp)) != HeartsDrawnFor(hp);
    if (changed && HealthUpdatedCallback.IsArmed()) {
        waitingOnHearts = true;
        screen.Later(this, [this] {
            // Cleared before the event, so that its handler already finds the wait over.
            waitingOnHearts = false;
            HealthUpdatedCallback.TakeAndFire();
        });
    }
}

void TestLayout::PlayCard(const BattleCardPtr&, float, bool) {
    screen.FireLater(Entity(), PlayedCallback);
}

void TestLayout::DiscardCard(const BattleCardPtr&) {
    screen.FireLater(Entity(), DiscardCallback);
}

void TestLayout::DrawCard(const BattleCardPtr&, float) {
    screen.FireLater(Entity(), DrawCallback);
}

void TestLayout::GainCard(const BattleCardPtr&) {
    ++cardsGained;
    screen.FireLater(Entity(), GainCardCallback);
}

void TestLayout::CloneCard(IBattleViewCard*, IBattleViewCard*) {
    ++cardsGained;
    screen.FireLater(Entity(), CloneCallback);
}

void TestLayout::StealCard(IBattleViewCard*) {
    screen.FireLater(Entity(), PresentedCallback);
}

void TestLayout::DiscardToDeck(float) {
    screen.Later(Entity(), [this] {
        Entity()->cards.DiscardToDeck();
        Entity()->cards.shuffleDeck(false);
        DiscardToDeckCallback.TakeAndFire();
    });
}

void TestLayout::PresentCards(BattleEntity& sourceEntity, BattleCardList cards, PresentOptions options) {
    selected = nullptr;
    // The choice opens only after PresentedCallback has fired, and only when the options ask for
    // input.
    screen.Later(Entity(), [this, asked = Choice{&sourceEntity, std::move(cards), std::move(options)}] {
        PresentedCallback.TakeAndFire();
        if (asked.options.input) {
            choice = asked;
        }
    });
}

void TestLayout::SortPresentCards(BattleCardList cards, float, float, bool) {
    if (choice) {
        choice->cards = std::move(cards);
    }
    screen.FireLater(Entity(), PresentedCallback);
}

void TestLayout::HidePresent(BattleEntity& sourceEntity, BattleCardList, HidePresentOptions options) {
    screen.Later(Entity(), [this, &sourceEntity, options] {
        // Taken when the step runs, so a card selected after the call still counts. A cancel
        // empties it too, so that no card carries over into a later answer.
        const BattleCardPtr answer = std::exchange(selected, nullptr);
        PresentSelectionCallback.TakeAndFire(sourceEntity, options.cancelled ? nullptr : answer);
    });
}

void TestLayout::Pick(int index) {
    selected = choice->cards.at(index);
    Answer(false);
}

void TestLayout::Submit() {
    // Fired before the answer is queued. The card sent is the one in `selected` when HidePresent's
    // step runs, or null if there is none.
    screen.PresentSubmitCallback.TakeAndFire();
    Answer(false);
}

void TestLayout::Cancel() {
    screen.PresentSubmitCallback.Clear();
    Answer(true);
}

void TestLayout::Answer(bool cancelled) {
    // Reads the source out of the choice, so the reset has to come after. The choice closes at
    // once, while the answer arrives on a later frame.
    HidePresent(*choice->source, {}, {.cancelled = cancelled});
    choice.reset();
}

TestBattleView::TestBattleView(BattleManager& manager) : manager(manager) {
    manager.SetView(this);
}

TestBattleView::~TestBattleView() {
    // Runs before the members die: pooled icons point at views that iconViews owns, so the shared
    // pool is emptied while those views still exist.
    manager.Destroy();
    BattleIcon::pool.ClearAll();
}

void TestBattleView::Later(const engine::Object* owner, std::function<void()> action) {
    pending.push_back(
        {jitter > 0 ? timing.Range(0, jitter + 1) : 0, engine::LifeWatch(owner), std::move(action)});
}

void TestBattleView::FireLater(const engine::Object* owner, engine::Event<>& callback) {
    // Holds the event by reference: a handler set after this call is still fired, and the event
    // must live as long as the owner does.
    Later(owner, [&callback] { callback.TakeAndFire(); });
}

void TestBattleView::Advance() {
    // Leaves pending empty, so steps queued by an action gather there for the next Advance instead
    // of growing the list being walked.
    running.swap(pending);
    for (Pending& step : running) {
        // A step with frames at 2 is put back twice and runs on the third Advance.
        if (step.frames-- > 0) {
            pending.push_back(std::move(step));
        } else if (step.owner.IsAlive()) {
            step.action();
        }
    }

    running.clear();
    // Views die only here, after the loop, so one that releases itself within its own step stays
    // valid until that step returns.
    released.clear();
}

void TestBattleView::Release(const engine::Object* view) {
    // The view must be in battleViews, which holds no icon views. Swapping it to the end avoids
    // shifting the rest but changes their order.
    const auto owned = std::ranges::find(battleViews, view, &std::unique_ptr<engine::Object>::get);
    std::iter_swap(owned, battleViews.end() - 1);
    released.push_back(std::move(battleViews.back()));
    battleViews.pop_back();
}

template <class View>
View* TestBattleView::Make(std::vector<std::unique_ptr<engine::Object>>& owned) {
    return static_cast<View*>(owned.emplace_back(std::make_unique<View>(*this)).get());
}

IBattleViewCard* TestBattleView::instantiateCard() {
    return Make<TestCardView>(battleViews);
}

IBattleViewIcon* TestBattleView::instantiateIcon() {
    return Make<TestIconView>(iconViews);
}

IBattleViewTrait* TestBattleView::instantiateTrait() {
    return Make<TestTraitView>(battleViews);
}

IBattleViewEffect* TestBattleView::instantiateEffect() {
    return Make<TestEffectView>(battleViews);
}

void TestBattleView::AddIconToPool(BattleIcon& icon) {
    // Without this, a step from the icon's last use could fire after the pool hands it out again.
    static_cast<TestIconView&>(*icon.viewIcon).Stop();
}

void TestBattleView::Intro() {
    Later(manager.hero.get(), [this] {
        manager.hero->DeckFlyIn(0.3f, 0.05f);
        manager.monster->DeckFlyIn(0.3f, 0.05f);
        SetState(BattleState::NewTurn, 0.3f);
    });
}

void TestBattleView::EndBattle() {
    manager.hero->HideIcons();
    manager.monster->HideIcons();

    Later(manager.hero.get(), [this] {
        // Fired before the views go, so that a handler can still reach them. Icon views stay, as
        // icons may outlast the battle in the pool.
        EndCompleteCallback.TakeAndFire();
        battleViews.clear();
    });
}

void TestBattleView::SetState(BattleState state, float) {
    Later(manager.hero.get(), [this, state] { manager.SetState(state); });
}

void TestBattleView::DelayResolveSpecials(SpecialsStage stage) {
    Later(manager.hero.get(), [this, stage] { manager.ResolveSpecials(stage); });
}

void TestBattleView::TapPlayCard(const BattleCardPtr& card) {
    if (manager.GetState() == BattleState::HeroPlay) {
        manager.hero->PlayCard(card, false);
    }
}

} // namespace ostrel
