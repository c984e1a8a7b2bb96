#pragma once

#include "engine/scene/component.h"
#include "presentation/figures/boss_barker.h"

namespace engine {
class Animator;
class Image;
class Label;
} // namespace engine

namespace ostrel {

class MonsterData;

/// A boss's large portrait, which slides onto the screen, has its say and slides off again.
class UIEntity : public engine::Component, public IBossBarker {
public:
    static void Describe(engine::Schema<UIEntity>& schema);

    /// In a battle the boss is on screen already, and only lends its voice to the bubble.
    void SetBoss(std::shared_ptr<const MonsterData> boss, bool battle);

    void Focus() override;
    void Unfocus() override;
    void Say(const std::string& text, Expression expression) override;
    engine::Event<>& FocusCallback() override { return focusCallback; }
    engine::Event<>& BarkCallback() override { return barkCallback; }
    bool IsBarking() const override { return bubble_hide_coro.IsRunning(); }
    void ForceHideBubble() override;

    engine::Ref<engine::Image> entityImage;
    engine::Ref<engine::Label> bubbleText;
    engine::Ref<engine::Animator> animator;

protected:
    void ShowLine(const std::string& text);

private:
    void Slide(bool onscreen);
    void HideBubble();
    void OnScreen() { focusCallback.TakeAndFire(); }
    void BarkComplete();

    std::shared_ptr<const MonsterData> monsterData;
    engine::Event<> focusCallback;
    engine::Event<> barkCallback;
    engine::SequenceHandle bubble_hide_coro;
    engine::SequenceHandle bubble_hide_failsafe_coro;
};

} // namespace ostrel
