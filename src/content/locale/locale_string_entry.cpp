/*
 * Turns a row of a translation table into an entry and back, with the same seven tab-separated
 * fields in the same order both ways. Ids and reference texts are sanitized on construction, so
 * rows read from a file can be matched with rows made in code. The onlyEnglish flag has no column,
 * so a parsed row has it false.
 */
#include "content/locale/locale_string_entry.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {

using engine::ReplaceAll;

namespace {

constexpr std::size_t FewestFields = 2;
constexpr std::size_t FieldCount = 7;
constexpr const char* UpdateMark = "X";

std::string OnOneLine(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\n", "<BR>"), "\r", "");
}

} // namespace

LocaleStringEntry::LocaleStringEntry(std::string_view id, bool hasUpdate, std::string context1,
                                     std::string context2, std::string_view referenceText,
                                     std::string comment, std::optional<std::string> translation,
                                     bool onlyEnglish)
    : id(Sanitize(id)),
      hasUpdate(hasUpdate),
      context1(std::move(context1)),
      context2(std::move(context2)),
      referenceText(Sanitize(referenceText)),
      comment(std::move(comment)),
      translation(std::move(translation)),
      onlyEnglish(onlyEnglish) {}

LocaleStringEntry::LocaleStringEntry(std::string_view id, std::string context1, std::string context2,
                                     std::string_view referenceText, std::string comment, bool onlyEnglish)
    : LocaleStringEntry(id, false, std::move(context1), std::move(context2), referenceText,
                        std::move(comment), std::nullopt, onlyEnglish) {}

// Single quotes become curly but double quotes become straight, and a "\r\n" pair leaves just one
// break mark. A second pass changes nothing, so text that is already sanitized can be passed in
// again.
std::string LocaleStringEntry::Sanitize(std::string_view text) {
    const std::string line = ReplaceAll(OnOneLine(text), "'", "’");
    return ReplaceAll(ReplaceAll(line, "“", "\""), "”", "\"");
}

LocaleStringEntry LocaleStringEntry::Parse(std::string_view line) {
    std::vector<std::string> fields = engine::Split(line, delimiterChar);
    if (fields.size() < FewestFields) {
        engine::LogInfo("Yo: {}", line);
        throw engine::Error("a row of a translation table needs at least two fields: {}", line);
    }

    // Short rows are padded with empty fields and surplus ones are cut. "a\tX" thus gives an entry
    // marked as updated, whose translation is an empty string and not nullopt.
    fields.resize(FieldCount);
    return {fields[0], fields[1] == UpdateMark, fields[2], fields[3], fields[4], fields[5], fields[6], false};
}

std::string LocaleStringEntry::ToOutputString() const {
    std::vector<std::string> fields{
        SanitizedId(), hasUpdate ? UpdateMark : "", context1, context2, SanitizedReferenceText(),
        comment,       translation.value_or("")};

    const std::string delimiter(1, delimiterChar);
    for (std::string& field : fields) {
        // A tab inside a field would shift the columns after it when the row is parsed again, so
        // it becomes a space.
        field = ReplaceAll(OnOneLine(field), delimiter, " ");
    }
    return engine::Join(fields, delimiter);
}

} // namespace ostrel
