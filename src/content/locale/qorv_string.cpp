/*
 * Gives a text its id and finds its translation by it. While an asset is read, the id is built
 * from the source, the field names and the keys of list entries on the way down to the text. Text
 * later looks that id up in the current language's catalogue, so renaming a field or a key cuts a
 * text off from its translations unless its id is authored.
 */
#include "content/locale/qorv_string.h"

#include "content/locale/locale_manager.h"

namespace ostrel {

namespace {

using engine::DataReader;
using engine::Json;

/// The fields by which an entry of a list is known, so that reordering the list keeps its translations.
constexpr std::array KeyFields{"id", "trait", "fountain", "region", "barkType", "type"};

std::string EntryName(const Json& list, const Json& entry) {
    for (const char* field : KeyFields) {
        const Json* key = entry.Find(field);
        const auto sharesKey = [field, key](const Json& other) {
            const Json* otherKey = other.Find(field);
            return otherKey != nullptr && otherKey->text == key->text;
        };

        // The entry counts itself, so 1 means that no other entry shares the key; a shared key is
        // passed over for the next field. The null test comes first because sharesKey reads
        // through `key`.
        if (key != nullptr && !key->text.empty() && std::ranges::count_if(list.items, sharesKey) == 1) {
            return key->text;
        }
    }
    // With no unique key the position serves, "2" for the third entry, and reordering then changes
    // the id. The entry must lie inside `list.items` for the subtraction to hold.
    return std::to_string(&entry - list.items.data());
}

/// Such as "Data/Locale/TraitStrings.traits.Brittle.name".
std::string IdAt(const DataReader& place) {
    const DataReader* parent = place.Parent();
    if (parent == nullptr) {
        return place.Context().source;
    }
    return IdAt(*parent) + '.' + (parent->IsList() ? EntryName(parent->Value(), place.Value()) : place.Key());
}

} // namespace

void QorvString::Describe(engine::Schema<QorvString>& schema) {
    schema.Field("text", &QorvString::text);
    schema.Field("export", &QorvString::exported);
    schema.Field("comment", &QorvString::comment);
    schema.Field("condition", &QorvString::condition);
    schema.Field("id", &QorvString::id);
    schema.Field("expression", &QorvString::expression);
    schema.Shorthand("text");

    schema.AfterRead([](QorvString& string, const DataReader& place) {
        // An authored id stays. The id is settled before OnRead fires, so listeners see the final
        // one.
        string.SetID(IdAt(place), true);
        OnRead().Fire(string, place);
    });
}

engine::Event<const QorvString&, const DataReader&>& QorvString::OnRead() {
    static engine::Event<const QorvString&, const DataReader&> event;
    return event;
}

const std::string& QorvString::Text() const {
    const LocaleManager* locale = LocaleManager::Instance();
    if (locale == nullptr || locale->CurrentLocale() == LOCALE::EN) {
        return text;
    }

    const std::string* translation = locale->GetTranslation(id);
    return translation != nullptr ? *translation : text;
}

bool QorvString::Validate(ComparisonValue value) const {
    return !condition || condition->Validate(value);
}

bool QorvString::SetID(std::string newId, bool emptyCheck) {
    if (emptyCheck && !id.empty()) {
        return false;
    }

    id = std::move(newId);
    return true;
}

} // namespace ostrel
