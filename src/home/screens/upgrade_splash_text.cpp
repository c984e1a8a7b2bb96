/*
 * Fills a splash's single label with an interface string, replacing tokens in braces by the names
 * given. Each setter overwrites the whole line, so the last call wins.
 */
#include "home/screens/upgrade_splash_text.h"

#include "content/locale/texts.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"

namespace ostrel {

static const engine::Registration<UpgradeSplashText> registration;

void UpgradeSplashText::Describe(engine::Schema<UpgradeSplashText>& schema) {
    schema.Required("txt1", &UpgradeSplashText::txt1);
    schema.Field("stringID", &UpgradeSplashText::stringID);
}

void UpgradeSplashText::SetNewClassText(const std::string& className, const std::string& oldClassName) {
    // The braces belong to the token, so "{CLASS}" does not match within "{OLD_CLASS}". A string
    // without the old-class token simply ignores the old name.
    const std::string line = engine::ReplaceAll(UIText(stringID), "{OLD_CLASS}", oldClassName);
    txt1->SetText(engine::ReplaceAll(line, "{CLASS}", className));
}

void UpgradeSplashText::SetBlessingUnlockText(const std::string& blessingName) {
    txt1->SetText(engine::ReplaceAll(UIText("ostrel_unlock_blessing"), "{BLESSING}", blessingName));
}

void UpgradeSplashText::SetLootUnlockText(const std::string& lootSourceName) {
    txt1->SetText(engine::ReplaceAll(UIText("ostrel_unlock_loot_2"), "{UNLOCK}", lootSourceName));
}

void UpgradeSplashText::SetText(std::string_view id) {
    txt1->SetText(UIText(id));
}

} // namespace ostrel
