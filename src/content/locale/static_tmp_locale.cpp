/*
 * Writes one interface string, with its values filled in, into the label on the same node, and
 * writes it again at each change of language while the component is enabled. Enabling it either
 * writes at once or starts a sequence that waits for the strings. The language event, that
 * sequence and SetId all end in SetString, which alone decides whether there is anything to write.
 */
#include "content/locale/static_tmp_locale.h"

#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"

namespace ostrel {

static const engine::Registration<StaticTMPLocale> registration;

void StaticTMPLocale::Describe(engine::Schema<StaticTMPLocale>& schema) {
    schema.Field("id", &StaticTMPLocale::id);
    schema.Field("values", &StaticTMPLocale::values);
}

void StaticTMPLocale::OnEnabled() {
    LocaleManager::OnLocaleChanged.Add(this, &StaticTMPLocale::SetString);

    // The labels of the persistent scene are awake before the strings have loaded.
    if (LocaleManager::IsReady()) {
        SetString();
    } else {
        Start(ShowWhenLoaded());
    }
}

void StaticTMPLocale::OnDisabled() {
    LocaleManager::OnLocaleChanged.Remove(this, &StaticTMPLocale::SetString);
}

engine::Sequence StaticTMPLocale::ShowWhenLoaded() {
    co_await engine::Until(LocaleManager::IsReady);
    SetString();
}

void StaticTMPLocale::SetId(std::string newId, std::vector<std::string> newValues) {
    id = std::move(newId);
    values = std::move(newValues);
    SetString();
}

void StaticTMPLocale::SetString() {
    auto* label = Self().Get<engine::Label>();
    if (id.empty() || label == nullptr || !LocaleManager::IsReady()) {
        return;
    }

    const std::optional<std::string> pattern = LocaleManager::Instance()->GetUIString(id);
    if (!pattern) {
        return;
    }

    std::vector<std::string> escaped;
    // Without a "{0}" in the pattern the list stays empty, so FormatText fills nothing in and
    // leaves any other numbered placeholder standing.
    if (pattern->find("{0}") != std::string::npos) {
        std::ranges::transform(values, std::back_inserter(escaped), engine::EscapeMarkup);
    }
    label->SetText(WithHearts(FormatText(*pattern, escaped)));
}

} // namespace ostrel
