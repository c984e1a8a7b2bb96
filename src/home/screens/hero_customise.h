#pragma once

#include "home/screens/hero_customisation_slot.h"

namespace engine {
class Label;
class TextField;
} // namespace engine

namespace ostrel {

class HeroData;
class UIHero;

/// The panel that changes a hero's look, voice and name. Every change goes straight into the hero's record.
class HeroCustomise : public engine::Component {
public:
    static void Describe(engine::Schema<HeroCustomise>& schema);

    void SetHero(std::shared_ptr<HeroData> heroData);
    void Show(bool nobg);
    bool IsShowing() const;
    void Close();
    NavList Navs() const { return {customSlots.begin(), customSlots.end()}; }

    void SlotPage(HeroCustomisationSlot::Type type, int dir);
    void Randomise();
    void StartRename();

    // Each is fired once and cleared: as the panel starts to close, and when it has hidden.
    engine::Event<> OnCloseCallback;
    engine::Event<> CloseCompleteCallback;

private:
    void OnCreated() override;
    void RenameSubmit();
    void OnInputUpdate();
    void HideComplete() { CloseCompleteCallback.TakeAndFire(); }
    void ShowVoice();

    engine::Ref<engine::Node> bg;
    engine::Ref<UIHero> uIHero;
    engine::Ref<engine::Label> heroName;
    engine::Ref<engine::TextField> heroNameInput;
    engine::Ref<engine::Label> voiceLabel;
    std::vector<engine::Ref<HeroCustomisationSlot>> customSlots;

    std::shared_ptr<HeroData> hd;
};

/// Steps one feature on or back, wrapping at either end.
void PageFeature(HeroData& hero, HeroCustomisationSlot::Type type, int dir);

/// Keeps only the plain letters and digits, commas, hyphens, exclamation marks and spaces.
std::string PlainName(std::string typed);

} // namespace ostrel
