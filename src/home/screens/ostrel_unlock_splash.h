#pragma once

#include "engine/scene/component.h"
#include "home/model/ostrel_tier_tree.h"

namespace engine {
class Image;
}

namespace ostrel {

class EquipmentCards;
class UpgradeSplashText;

/// Announces a blessing or a tier of equipment that was just bought, or that no hero is left.
class OstrelUnlockSplash : public engine::Component {
public:
    static void Describe(engine::Schema<OstrelUnlockSplash>& schema);

    // One of these comes before `Show`.
    void SetUnlock(const OstrelUnlock& bought);
    void NoHeroes();

    void Show() { SetShowing(true); }
    bool IsShowing() const;
    void Close();

    /// Fired and cleared when it has hidden.
    engine::Event<> CloseCallback;

private:
    void OnCreated() override;
    void SetShowing(bool showing);
    void HideComplete() { CloseCallback.TakeAndFire(); }
    void setText();
    void ShowLine(bool loot);

    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Node> noheroesHeader;
    engine::Ref<UpgradeSplashText> lootText;

    /// Also carries the message that no hero is left.
    engine::Ref<UpgradeSplashText> blessingText;
    engine::Ref<EquipmentCards> lootCards;

    std::optional<OstrelUnlock> unlock;
    bool noheroes = false;
};

} // namespace ostrel
