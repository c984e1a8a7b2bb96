/*
 * Builds the texts on card faces from interface strings. Placeholders are filled by plain
 * replacement, and a sentence is cut at its line breaks into display rows, with an icon group or
 * badge set where its token stands.
 */
#include "battle/actions/action_text.h"

#include "content/locale/locale_manager.h"
#include "engine/core/strings.h"

namespace ostrel {

std::string FilledText(std::string_view id, std::initializer_list<Blank> blanks) {
    std::string text = UIText(id);
    // The blanks are filled in the order given, each over the result of the last, so a value that
    // contains a later token has that token replaced as well.
    for (const Blank& blank : blanks) {
        text = engine::ReplaceAll(text, blank.token, blank.value);
    }
    return text;
}

// "a<BR><BR>b" gives "a" and "b". The separator must not be empty, since nothing would then be
// removed and the loop would not end.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a further separator find returns npos, which the minimum turns into the rest of
        // the text.
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) {
            pieces.emplace_back(text.substr(0, length));
        }
        text.remove_prefix(std::min(length + separator.size(), text.size()));
    }
    return pieces;
}

namespace {

/// Icons, or none at all, rather than a badge or words.
bool IsIcons(const ParsedCardDisplay& object) {
    return object.trait == Trait::None && object.pre_str.empty() && object.post_str.empty();
}

/// Icons drawn over one another would run into words beside them.
bool SharesItsLine(const ParsedCardDisplay& object) {
    return IsIcons(object) && object.rowSpacing >= 0.0f;
}

void AddWords(std::vector<ParsedCardDisplay>& rows, std::string_view words, float height) {
    // A token at the start or end of a line would otherwise leave a blank row beside the object.
    if (!words.empty()) {
        rows.push_back({.pre_str = std::string(words), .preHeight = height});
    }
}

} // namespace

// For two icons, "Deal {ICONS}<BR>to all" gives one row with "Deal" before the icons and a second
// with "to all". Only the first token in a line is replaced, but each line that has one gets the
// object.
std::vector<ParsedCardDisplay> SentenceRows(std::string_view sentence, std::string_view token,
                                            const ParsedCardDisplay& object, float wordsHeight) {
    std::vector<ParsedCardDisplay> rows;
    bool placed = false;

    for (const std::string& line : SplitAt(sentence, "<BR>")) {
        const std::size_t at = line.find(token);
        if (at == std::string::npos) {
            AddWords(rows, engine::Trim(line), wordsHeight);
            continue;
        }

        const std::string_view before = engine::Trim(std::string_view(line).substr(0, at));
        const std::string_view after = engine::Trim(std::string_view(line).substr(at + token.size()));
        placed = true;
        if (SharesItsLine(object)) {
            ParsedCardDisplay row = object;
            row.pre_str = before;
            row.post_str = after;
            row.preHeight = row.postHeight = wordsHeight;
            rows.push_back(std::move(row));
        } else {
            AddWords(rows, before, wordsHeight);
            rows.push_back(object);
            AddWords(rows, after, wordsHeight);
        }
    }

    // An icon object with a count of zero has nothing to show, so a sentence without the token is
    // left as it is.
    if (placed || (IsIcons(object) && object.c == 0)) {
        return rows;
    }
    // Here the token was in no line, so the rows hold words alone. Icons join the last of them,
    // while a badge or a name gets its own row at the end.
    if (IsIcons(object) && !rows.empty() && rows.back().c == 0 && rows.back().trait == Trait::None) {
        rows.back().icon = object.icon;
        rows.back().c = object.c;
        rows.back().rowSpacing = object.rowSpacing;
    } else {
        rows.push_back(object);
    }
    return rows;
}

std::string DamageTypeName(DamageType type) {
    const LocaleManager* locale = LocaleManager::Instance();
    return locale != nullptr ? locale->GetDamageType(type) : std::string();
}

} // namespace ostrel
