#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

/// One row of a translation table.
struct LocaleStringEntry {
    static constexpr char delimiterChar = '\t';

    /// Puts a text on one line and settles its quotation marks, so that equal texts compare equal.
    static std::string Sanitize(std::string_view text);

    /// Logs the line and throws an Error when it has fewer than two fields.
    static LocaleStringEntry Parse(std::string_view line);

    LocaleStringEntry(std::string_view id, bool hasUpdate, std::string context1, std::string context2,
                      std::string_view referenceText, std::string comment,
                      std::optional<std::string> translation, bool onlyEnglish);

    LocaleStringEntry(std::string_view id, std::string context1, std::string context2,
                      std::string_view referenceText, std::string comment, bool onlyEnglish);

    std::string SanitizedId() const { return Sanitize(id); }
    std::string SanitizedReferenceText() const { return Sanitize(referenceText); }
    std::string ToOutputString() const;

    std::string id;

    /// The English text is new, or has changed since the translation was made.
    bool hasUpdate;
    std::string context1;
    std::string context2;
    std::string referenceText;
    std::string comment;
    std::optional<std::string> translation;

    /// The row appears in no other language's table.
    bool onlyEnglish;
};

} // namespace ostrel
