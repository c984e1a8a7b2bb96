#pragma once

#include "content/conditions/condition.h"
#include "content/expression.h"
#include "engine/core/event.h"
#include "engine/core/schema.h"

namespace ostrel {

/// A text that follows the language. It is authored as a plain string, or in the long form
/// `{text: Ouch!, expression: Hurt}`; unless it is given an id, the id follows from its asset and field.
struct QorvString {
    static void Describe(engine::Schema<QorvString>& schema);

    /// Fires for every text that is read from an asset. This is how the translation tables are gathered.
    static engine::Event<const QorvString&, const engine::DataReader&>& OnRead();

    /// In the current language, or else in English.
    const std::string& Text() const;

    /// Whether the text applies: always, unless it has a condition.
    bool Validate(ComparisonValue value) const;

    /// With `emptyCheck` an id that is already set stays. Tells whether the new one was taken.
    bool SetID(std::string newId, bool emptyCheck);

    /// The English source. Rules compare this, never a translation.
    std::string text;

    /// False keeps the text from the translators.
    bool exported = true;

    /// A note for the translators.
    std::string comment;
    std::shared_ptr<const Condition> condition;
    std::string id;

    /// The speaker's face.
    Expression expression = Expression::None;
};

using QorvText = QorvString;

/// Authored as a bare list.
template <class T>
struct TextList {
    static void Describe(engine::Schema<TextList>& schema) {
        schema.Field("list", &TextList::list);
        schema.Shorthand("list");
    }

    std::vector<T> list;
};

using QorvStringList = TextList<QorvString>;
using QorvTextList = TextList<QorvText>;
using StringList = TextList<std::string>;

} // namespace ostrel
