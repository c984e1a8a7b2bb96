#pragma once

#include "battle/views/battle_view_parts.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Label;
} // namespace engine

namespace ostrel {

class Heart;

/// A token on screen. It flies out of whatever made it into a lane, and from there strikes, blocks or is
/// blocked; the events of those clips hand the turn back to the rules.
class MonoBattleIcon : public engine::Component, public IBattleViewIcon {
public:
    static void Describe(engine::Schema<MonoBattleIcon>& schema);

    void SetIcon(BattleEntity& owner, BattleIconType icon, const IconPlacement& placement) override;

    /// Only the picture, for a token that belongs to nobody and stays where it is.
    void ShowKind(BattleIconType icon);

    void SetHolder(engine::Vec2 offset, IBattleIconHolder* holder, float time, float startDelay) override;
    void SetText(const std::string& txt, float offset) override;
    void Attack(const IconFlight& flight, bool noattack) override;
    void Blocked(const IconFlight& flight) override;
    void Blocking(const IconFlight& flight, bool all) override;
    void BlockSettle(IBattleIconHolder* holder) override;
    void ScaleUp(float time) override;
    void ScaleDown(float time) override;
    void destroy() override { Self().Destroy(); }

    /// Turns over while its row changes places, and has its owner wait for that.
    void Flip(float time);

private:
    engine::Animator& Animator() const;
    void MoveUnder(IBattleIconHolder* holder);
    void PutFirstIn(IBattleIconHolder* holder);
    void StartAt(IBattleIconSpanwer& spawner);
    void TakeOff(const IconFlight& flight);
    void GlideTo(float y, float seconds);

    engine::Sequence Appear(float delay);
    engine::Sequence Travel(float time, float startDelay);
    engine::Sequence FlyIn(float time, float delay);
    engine::Sequence Strike(int index, bool noattack);
    engine::Sequence MeetBlock(int index, float yOffset);
    engine::Sequence MeetStrike(int index, bool all, float yOffset);

    void AniTriggerSettled() { SettleCallback.TakeAndFire(); }
    void AttackApex() { MoveUnder(post_apex_lane); }
    void AttackHit();
    void HitComplete();
    void BlockedApex();
    void BlockedComplete();
    void BlockingComplete();

    engine::Ref<engine::Node> mainIcon;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> hit;
    engine::Ref<engine::Label> message;
    engine::Ref<engine::Node> subIcons;

    engine::Ref<Heart> largeHeart;
    BattleIconType kind = BattleIconType::None;

    /// Its place in its holder.
    engine::Vec3 pos{};
    engine::Ref<IBattleIconHolder> post_apex_lane;
    engine::SequenceHandle arrival;
    engine::SequenceHandle blockingWait;
};

} // namespace ostrel
