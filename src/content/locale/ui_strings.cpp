/*
 * Reads the interface strings from the members of "strings", where each member's key is the
 * string's id, and finds them again by scanning the list.
 */
#include "content/locale/ui_strings.h"

namespace ostrel {

static const engine::Registration<UIStrings> registration;

void UIStrings::Describe(engine::Schema<UIStrings>& schema) {
    schema.ReadWith([](UIStrings& table, const engine::DataReader& reader) {
        const engine::DataReader entries = reader.Member("strings");
        for (const engine::DataReader& entry : entries.Members()) {
            if (entry.Find("id")) {
                entry.Fail("a UI string is translated under its own name, and takes no other id");
            }

            // The text receives its id before the codec reads the rest into it. The reference is
            // used at once, because the next emplace_back may move the strings.
            UIString& string = table.strings.emplace_back(UIString{entry.Key(), {.id = entry.Key()}});
            engine::Codec<QorvString>::Read(string.text, entry);
        }
    });
}

const UIString* UIStrings::GetString(std::string_view id) const {
    // If an id occurs twice, the first entry is the one found.
    const auto found = std::ranges::find(strings, id, &UIString::id);
    return found != strings.end() ? &*found : nullptr;
}

} // namespace ostrel
