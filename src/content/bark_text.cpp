/*
 * Fills the tokens in spoken lines, and checks that a written line has only tokens that can be
 * filled. `CheckBarkTokens` looks up the tokens known for each group's occasion and speaker, and
 * `CheckTokens` throws at the first one outside that list. `BarkText` replaces tokens in its own
 * copy of the line, one at a time or by cue.
 */
#include "content/bark_text.h"

#include "content/authoring.h"
#include "content/card.h"
#include "content/monster.h"
#include "content/records/treasure_data.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace ostrel {

namespace {

std::vector<std::string_view> TokensFor(Speaker speaker, BarkType occasion) {
    const bool isHero = speaker == Speaker::Hero;
    const std::string_view always = isHero ? "{NAME}" : "{CLASS}";

    switch (occasion) {
    case BarkType::Monster:
        return {always, "{MONSTER}", isHero ? "{MONSTERS}" : ""};
    case BarkType::Treasure:
        return {always, "{TREASURE}"};
    case BarkType::CardFit:
        return {always, "{CARDNAME}"};
    default:
        return {always};
    }
}

} // namespace

// The capitals test runs once, on the unfilled line, so values filled in later do not change it.
// Token names are in capitals themselves: "BEWARE {MONSTER}!" passes the test, and "Rat" goes in
// as "RAT".
BarkText::BarkText(std::string line)
    : text(std::move(line)), inCapitals(text == engine::utf8::ToUpper(text)) {}

void BarkText::Fill(std::string_view token, std::string_view value) {
    text = engine::ReplaceAll(text, token, inCapitals ? engine::utf8::ToUpper(value) : std::string(value));
}

void BarkText::Fill(const BarkCue& cue) {
    if (cue.card != nullptr) {
        Fill("{CARDNAME}", cue.card->Data() ? cue.card->Data()->GetName() : "");
    }
    if (cue.monster != nullptr) {
        Fill("{MONSTER}", cue.monster->Name());
    }
    if (cue.treasure != nullptr) {
        Fill("{TREASURE}", cue.treasure->GetName());
    }
}

void CheckBarkTokens(const std::vector<BarkGroup>& barks, Speaker speaker) {
    for (const BarkGroup& group : barks) {
        for (const QorvString& line : group.lines) {
            CheckTokens(line.text, TokensFor(speaker, group.type));
        }
    }
}

void CheckTokens(std::string_view line, const std::vector<std::string_view>& allowed) {
    for (auto open = line.find('{'); open != std::string_view::npos; open = line.find('{', open + 1)) {
        const std::string_view rest = line.substr(open);
        // An empty token is skipped because every text starts with it, so it would let any token
        // pass.
        const auto opensRest = [rest](std::string_view token) {
            return !token.empty() && rest.starts_with(token);
        };
        // For "{FOO} hi" the cut gives "{FOO", and the format puts the closing brace back.
        Require(std::ranges::any_of(allowed, opensRest), "nothing fills {}}} in \"{}\"",
                rest.substr(0, rest.find('}')), line);
    }
}

} // namespace ostrel
