/*
 * Shows and moves a battle token, from its arrival in a lane to its strike, block or return.
 * SetIcon resets it and may start a flight; SetHolder moves it on to another lane. An attack or
 * block then waits its turn by index, sets animator flags and glides, while operations registered
 * in Describe report the clip's moments back to fire the one-shot callbacks. Sub-tokens hang under
 * subIcons and are launched at the hit or at a block's apex. arrival and blockingWait hold the
 * sequences that a later call may have to cut short.
 */
#include "presentation/battle/mono_battle_icon.h"

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "battle/actions/card_action.h"
#include "battle/battle_icon.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/views/battle_view.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/battle/heart.h"
#include "presentation/battle/pace.h"

namespace ostrel {

namespace {

const engine::Registration<MonoBattleIcon> registration;

using Kind = BattleIconType;

// Asks FlyIn to work out the delay from the token's place among its siblings. It is compared
// exactly, so the constant itself has to be passed.
constexpr float ByPlace = -1.0f;
constexpr float AppearSeconds = 0.5f;
constexpr float Stagger = 0.1f;
constexpr float BlockingStagger = 0.2f;
constexpr float StrikeSeconds = 0.3f;
constexpr float MeetSeconds = 0.25f;
constexpr float ReturnSeconds = 0.2f;

// How many times faster than authored these clips play.
constexpr float MeetRate = 2.0f;
constexpr float ReturnRate = 5.0f;
constexpr float FlipRate = 2.0f;

constexpr float LargeHeartScale = 0.85f;
constexpr float ScaleOnBadge = 0.3f;
constexpr float HitShake = 0.85f;
constexpr float HitShakeSeconds = 0.25f;
constexpr int HitVariants = 6;

/// Shared by all tokens, so that no two hits in a row look alike.
struct HitHistory {
    // Lies outside the range drawn from, so the first draw is accepted whatever it is.
    int last_hit = -1;
};

// Draws until the number differs from the last one, then returns it as a fraction: 3 becomes 3 / 6
// = 0.5.
float NextHitVariant() {
    int& last = engine::Global<HitHistory>().last_hit;
    for (const int previous = last; last == previous;) {
        last = engine::DecorRng().Range(0, HitVariants);
    }
    return static_cast<float>(last) / HitVariants;
}

engine::SpritePtr SpriteOf(Kind kind) {
    return AtlasCache::getAtlasSprite("BattleIconAtlas", engine::EnumName(kind));
}

Kind SplashOf(Kind kind) {
    switch (kind) {
    case Kind::DmgPhysical:
        return Kind::HitPhysical;
    case Kind::DmgMagical:
        return Kind::HitMagical;
    case Kind::DmgSpecial:
        return Kind::HitSpecial;
    default:
        return Kind::None;
    }
}

engine::Vec3 Facing(bool mirrored) {
    return {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
}

bool IsMidAttack(const BattleEntity& fighter) {
    const BattleState next = fighter.BM()->GetState();
    return next == BattleState::ResolveQuick || next == BattleState::ResolveDefend ||
           next == BattleState::ResolveAttack;
}

} // namespace

void MonoBattleIcon::Describe(engine::Schema<MonoBattleIcon>& schema) {
    schema.Required("mainIcon", &MonoBattleIcon::mainIcon);
    schema.Required("image", &MonoBattleIcon::image);
    schema.Required("hit", &MonoBattleIcon::hit);
    schema.Required("message", &MonoBattleIcon::message);
    schema.Required("subIcons", &MonoBattleIcon::subIcons);

    schema.Operation("AttackApex", &MonoBattleIcon::AttackApex);
    schema.Operation("BlockedApex", &MonoBattleIcon::BlockedApex);
    schema.AwaitedOperation("AniTriggerSettled", &MonoBattleIcon::AniTriggerSettled);
    schema.AwaitedOperation("AttackHit", &MonoBattleIcon::AttackHit);
    schema.AwaitedOperation("HitComplete", &MonoBattleIcon::HitComplete);
    schema.AwaitedOperation("BlockedComplete", &MonoBattleIcon::BlockedComplete);
    schema.AwaitedOperation("BlockingComplete", &MonoBattleIcon::BlockingComplete);
}

engine::Animator& MonoBattleIcon::Animator() const {
    return *Self().Get<engine::Animator>();
}

// A token takes others under its subIcons, any other component under its own node. A null holder
// fails both casts and leaves the parent as it is.
void MonoBattleIcon::MoveUnder(IBattleIconHolder* holder) {
    if (const auto* token = dynamic_cast<BattleIcon*>(holder)) {
        Self().SetParent(token->viewIcon.As<MonoBattleIcon>()->subIcons);
    } else if (const auto* component = dynamic_cast<engine::Component*>(holder)) {
        Self().SetParent(&component->Self());
    }
}

void MonoBattleIcon::PutFirstIn(IBattleIconHolder* holder) {
    if (holder != nullptr) {
        MoveUnder(holder);
        Self().SetAsFirstSibling();
    }
}

void MonoBattleIcon::SetIcon(BattleEntity& owner, Kind icon, const IconPlacement& placement) {
    PutFirstIn(placement.holder);
    // Callbacks left from an earlier use must not fire for the new icon.
    HitCallback.Clear();
    VisualHitCallback.Clear();
    Animator().SetBool("Attack", false);
    post_apex_lane = nullptr;

    // A monster's picture is mirrored unless it hangs on another token; the splash is mirrored in
    // both cases.
    const bool hangsOnToken = dynamic_cast<BattleIcon*>(placement.holder) != nullptr;
    ShowKind(icon);
    hit->Self().Parent()->SetLocalScale(Facing(owner.IsMonster()));
    mainIcon->SetLocalScale(Facing(owner.IsMonster() && !hangsOnToken));

    arrival.Stop();
    pos = {placement.offset, 0.0f};
    // Stopped before the pose is reset, since a running tween would move the token off again.
    Self().Tween().StopSubtree();
    Self().ResetLocalPose();
    Self().SetLocalPosition(pos);
    Self().SetActive(true);

    // Without a source the token simply stands at its place, and neither a flight nor
    // SettleCallback follows from here.
    if (placement.source != nullptr) {
        StartAt(*placement.source);
        arrival = Start(Appear(placement.delay));
    }
}

void MonoBattleIcon::ShowKind(Kind icon) {
    kind = icon;
    const bool isHeart = kind == Kind::LoseHeart;

    // LoseHeart is drawn by a Heart instead of the image. It is made at first need, kept, and
    // switched off for other kinds.
    if (isHeart && !largeHeart) {
        largeHeart = PrefabCache::Instantiate<Heart>("LargeHeart", image->Self().Parent());
        largeHeart->Self().SetLocalScale(LargeHeartScale);
    }
    if (largeHeart) {
        largeHeart->Self().SetActive(isHeart);
    }

    image->Self().SetActive(!isHeart);
    if (engine::SpritePtr picture = SpriteOf(kind)) {
        image->SetSprite(std::move(picture));
    }
    if (engine::SpritePtr splash = SpriteOf(SplashOf(kind))) {
        hit->SetSprite(std::move(splash));
    }

    hit->Self().SetActive(false);
    message->SetText({});
}

/// Only cards, badges and tokens throw a token out. From anything else it grows in its place.
void MonoBattleIcon::StartAt(IBattleIconSpanwer& spawner) {
    const bool fromBadge = dynamic_cast<IBattleViewTrait*>(&spawner) != nullptr;
    const bool isThrown = fromBadge || dynamic_cast<IBattleViewCard*>(&spawner) != nullptr ||
                          dynamic_cast<IBattleViewIcon*>(&spawner) != nullptr;

    if (const auto* source = dynamic_cast<engine::Component*>(&spawner); source != nullptr && isThrown) {
        engine::MoveToScreenPosition(Self(), engine::ScreenPositionOf(source->Self()));
    }
    // Scale and position set here are the start of the flight; FlyIn takes them to 1 and pos.
    Self().SetLocalScale(fromBadge ? ScaleOnBadge : 0.0f);
}

void MonoBattleIcon::SetHolder(engine::Vec2 offset, IBattleIconHolder* holder, float time, float startDelay) {
    PutFirstIn(holder);
    arrival.Stop();
    pos = {offset, 0.0f};

    // Zero or less places the token at once, and SettleCallback is then not fired.
    if (time > 0.0f) {
        arrival = Start(Travel(time, startDelay));
    } else {
        Self().SetLocalPosition(pos);
    }
}

/// The first frame lets the rest of the volley join the lane, since each token waits by its place there.
engine::Sequence MonoBattleIcon::Appear(float delay) {
    co_await engine::NextFrame();
    co_await FlyIn(Scaled(AppearSeconds), delay);
}

engine::Sequence MonoBattleIcon::Travel(float time, float startDelay) {
    if (startDelay > 0.0f) {
        co_await engine::Seconds(startDelay);
    }
    co_await FlyIn(Scaled(time), ByPlace);
}

engine::Sequence MonoBattleIcon::FlyIn(float time, float delay) {
    if (delay == ByPlace) {
        // PutFirstIn adds at the front, so the token that joined first has the highest index and
        // leaves first. Of three children, index 2 waits 0.1 s and index 0 waits 0.3 s, before
        // scaling.
        delay = Scaled(static_cast<float>(Self().Parent()->ChildCount() - Self().SiblingIndex()) * Stagger);
    }

    SoundManager::TriggerSFXEvent(SFXEventBattle::FlyToFirstPosition);
    Self().Tween().Stop();
    Self().Tween().Move(pos, time, {.delay = delay});
    Self().Tween().Scale(1.0f, time, {.delay = delay});
    // Waits as long as the tweens need, delay included, so that the settling is reported on
    // arrival.
    co_await engine::Seconds(time + delay);

    if (kind == Kind::LoseHeart) {
        // ShowKind has made largeHeart for this kind; it begins to empty on landing.
        largeHeart->SetHeart(false, 0);
    }
    SettleCallback.TakeAndFire();
}

void MonoBattleIcon::SetText(const std::string& txt, float offset) {
    message->SetText(txt);
    message->Self().SetLocalPosition(engine::Vec2(0.0f, offset));
    message->Self().SetActive(!txt.empty());
}

void MonoBattleIcon::ScaleUp(float time) {
    Self().Tween().Scale(1.0f, Scaled(time));
}

void MonoBattleIcon::ScaleDown(float time) {
    Self().Tween().Scale(0.0f, Scaled(time));
}

void MonoBattleIcon::Flip(float time) {
    const float x = Self().LocalPosition().x;
    // A token in the middle has no side to flip to. Its settling is scheduled through After, so
    // that the wait below is registered before it comes.
    if (x == 0.0f) {
        After(0.0f, {this, &MonoBattleIcon::AniTriggerSettled});
    } else {
        // time must not be 0. At 0.5 the clip runs at 4 times AnimationSpeed().
        Animator().SetFloat("speed", FlipRate / time * AnimationSpeed());
        Animator().SetTrigger(x > 0.0f ? "FlipRight" : "FlipLeft");
    }

    if (Icon && Icon->Owner() != nullptr) {
        Icon->Owner()->WaitForIconToSettle(Icon);
    }
}

void MonoBattleIcon::TakeOff(const IconFlight& flight) {
    Icon->flown = true;
    PutFirstIn(flight.holder);
    // Kept for BlockedApex, which moves the token there once the clip reaches that point.
    post_apex_lane = flight.holder2;
}

void MonoBattleIcon::GlideTo(float y, float seconds) {
    // x goes to 0, so tokens from different places in the lane meet on its centre line.
    Self().Tween().Move({0.0f, y, 0.0f}, Scaled(seconds), {.ease = engine::Ease::InOutSine});
}

void MonoBattleIcon::Attack(const IconFlight& flight, bool noattack) {
    TakeOff(flight);
    Start(Strike(flight.index, noattack));
}

engine::Sequence MonoBattleIcon::Strike(int index, bool noattack) {
    co_await engine::Seconds(Scaled(static_cast<float>(index) * Stagger));

    engine::Animator& animator = Animator();
    animator.SetFloat("speed", AnimationSpeed() / StrikeSeconds);
    animator.SetBool("Magical", Icon->Action() && Icon->Action()->IconLane() == DamageType::Magical);

    // noattack uses the Fly flag and leaves the hit history untouched. Other flights draw a
    // variant, though icons without damage use 1.0 in its place.
    if (noattack) {
        animator.SetBool("Fly", true);
    } else {
        const float variant = NextHitVariant();
        animator.SetFloat("hit_index", Icon->isDamage() ? variant : 1.0f);
        animator.SetBool("Attack", true);
    }
    GlideTo(0.0f, StrikeSeconds);
}

void MonoBattleIcon::AttackHit() {
    // Sub-tokens are launched even when this one was blocked; impact sound, hurt face and shake
    // are for a hit that got through.
    if (Icon->HasSubIcons()) {
        Icon->LaunchSubs();
    }

    if (!Icon->blocked && Icon->isDamage()) {
        SoundManager::TriggerSFXEvent(SFXEventBattle::Impact);
        if (HeroBattleEntity* victim = Icon->Owner()->Opponent()->AsHero()) {
            victim->SetExpression(Expression::Hurt);
        }
        Icon->Owner()->BM()->View()->Screenshake(HitShake, HitShakeSeconds);
    } else if (!Icon->blocked && kind == Kind::Heart) {
        SoundManager::TriggerSFXEvent(SFXEventBattle::HealthUp);
    }

    VisualHitCallback.TakeAndFire();
}

void MonoBattleIcon::HitComplete() {
    Animator().SetBool("Attack", false);
    Animator().SetBool("Fly", false);
    VisualHitCallback.Clear();
    // Fired last, so that flags set by the callback for a next move are not cleared again.
    HitCallback.TakeAndFire();
}

void MonoBattleIcon::Blocked(const IconFlight& flight) {
    TakeOff(flight);
    Start(MeetBlock(flight.index, flight.yOffset));
}

engine::Sequence MonoBattleIcon::MeetBlock(int index, float yOffset) {
    co_await engine::Seconds(static_cast<float>(index) * Stagger);

    Animator().SetFloat("speed", MeetRate * AnimationSpeed());
    Animator().SetBool("Blocked", true);
    // Block tokens take this path as well, so the test keeps the sound to the one that was
    // blocked.
    if (Icon->blocked) {
        SoundManager::TriggerSFXEvent(kind == Kind::DmgMagical ? SFXEventBattle::MagicBlocked
                                                               : SFXEventBattle::PhysicalBlock);
    }
    GlideTo(yOffset, MeetSeconds);
}

/// Nobody waits for a block, so at high speed it can be late. What hangs on it has been counted by then, and
/// would move the hearts a second time.
void MonoBattleIcon::BlockedApex() {
    const bool isBlock = kind == Kind::BlockPhysical || kind == Kind::BlockMagical;
    if (isBlock && Icon->HasSubIcons() && IsMidAttack(*Icon->Owner())) {
        Icon->LaunchSubs();
    }
    MoveUnder(post_apex_lane);
}

void MonoBattleIcon::BlockedComplete() {
    Animator().SetBool("Blocked", false);
    // Both flags are lowered because BlockingComplete ends here too.
    Animator().SetBool("Blocking", false);
    HitCallback.TakeAndFire();
}

void MonoBattleIcon::Blocking(const IconFlight& flight, bool all) {
    TakeOff(flight);
    // Kept, unlike the sequences of Strike and MeetBlock, because BlockSettle may have to stop it
    // while it still waits its turn.
    blockingWait = Start(MeetStrike(flight.index, all, flight.yOffset));
}

engine::Sequence MonoBattleIcon::MeetStrike(int index, bool all, float yOffset) {
    // Index 2 waits 0.4 s, twice as long as in MeetBlock.
    co_await engine::Seconds(static_cast<float>(index) * BlockingStagger);

    Animator().SetFloat("speed", MeetRate * AnimationSpeed());
    Animator().SetBool("BlockingAll", all);
    Animator().SetBool("Blocking", !all);
    GlideTo(yOffset, MeetSeconds);
}

void MonoBattleIcon::BlockSettle(IBattleIconHolder* holder) {
    // A shield still waiting would otherwise rise after it had been sent back.
    blockingWait.Stop();
    MoveUnder(holder);

    // A shield that was never raised has no clip to report its return.
    engine::Animator& animator = Animator();
    if (animator.StateName() != "BlockingAll") {
        After(0.0f, {this, &MonoBattleIcon::BlockingComplete});
    }

    animator.SetFloat("speed", ReturnRate * AnimationSpeed());
    animator.SetBool("BlockingAll", false);
    animator.SetBool("BlockingAllComplete", true);
    GlideTo(0.0f, ReturnSeconds);
}

void MonoBattleIcon::BlockingComplete() {
    Animator().SetBool("BlockingAll", false);
    Animator().SetBool("BlockingAllComplete", true);
    // Ends like a normal block, so HitCallback fires on both paths.
    BlockedComplete();
}

} // namespace ostrel
