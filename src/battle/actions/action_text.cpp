#include "battle/actions/action_text.h"

#include "content/locale/locale_manager.h"
#include "engine/core/strings.h"

namespace ostrel {

std::string FilledText(std::string_view id, std::initializer_list<Blank> blanks) {
    std::string text = UIText(id);
    for (const Blank& blank : blanks) {
        text = engine::ReplaceAll(text, blank.token, blank.value);
    }
    return text;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) {
            pieces.emplace_back(text.substr(0, length));
        }
        text.remove_prefix(std::min(length + separator.size(), text.size()));
    }
    return pieces;
}

std::string DamageTypeName(DamageType type) {
    const LocaleManager* locale = LocaleManager::Instance();
    return locale != nullptr ? locale->GetDamageType(type) : std::string();
}

} // namespace ostrel
