#pragma once

#include "home/records/ostrel_room_zoomer.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace ostrel {

class HeroData;
class MonoCard;
class UpgradeSplashText;

/// Presents a hero who was just hired, or whose class was upgraded. For a class that is new or upgraded it
/// first zooms onto the class's room, and a new class goes on into customisation.
class HirePoster : public OstrelRoomZoomer {
public:
    static void Describe(engine::Schema<HirePoster>& schema);

    void SetHero(std::shared_ptr<HeroData> shown, bool isNewClass, bool isUpgradedClass);

    /// Waits for the short pause that follows the last poster.
    void Show();
    bool IsShowing() const;
    bool IsShowingNewOrUpgradedclass() const;
    void Close();

    void Customise();
    void CustomiseCloseComplete();
    void RefreshHero();
    void ZoomOut() override;

    /// Fired and cleared when the poster has closed.
    engine::Event<> CloseCallback;

private:
    void OnCreated() override;
    engine::Animator& Animation() const;
    void setText();
    void FindRoom();
    void ShowAfterFocus() override { ShowNewClassPanel(); }
    void ShowNewClassPanel();
    void HideComplete();
    void EndPause();

    engine::Ref<MonoCard> mcard;
    engine::Ref<engine::Image> newclassHeader;
    engine::Ref<UpgradeSplashText> newClassSplashText;
    engine::Ref<UpgradeSplashText> upgradedClassSplashText;
    float delayBeforeShowingAgain = 0.7f;

    std::shared_ptr<HeroData> hero;
    bool newclass = false;
    bool upgradedClass = false;
    bool delaying = false;
    bool showAfterDelay = false;
};

} // namespace ostrel
