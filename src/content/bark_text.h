#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class Card;
class Monster;
class TreasureData;
struct BarkGroup;

/// What a bark is about, and how it is said. A monster's bark never blocks and always takes the focus.
struct BarkCue {
    const Card* card = nullptr;
    const Monster* monster = nullptr;
    const TreasureData* treasure = nullptr;

    /// Holds the run back until the bubble has gone.
    bool blocking = false;

    /// Moves the map to the speaker.
    bool focus = false;
};

/// A spoken line whose tokens are being filled. A line in capitals gets its values in capitals.
class BarkText {
public:
    explicit BarkText(std::string line);

    void Fill(std::string_view token, std::string_view value);

    /// Fills the names of the cue's card, monster and treasure, where it has them.
    void Fill(const BarkCue& cue);

    const std::string& Text() const { return text; }

private:
    std::string text;
    bool inCapitals;
};

enum class Speaker { Hero, Monster };

/// Throws `Error` for a line with a token that this speaker would leave unfilled on that occasion.
void CheckBarkTokens(const std::vector<BarkGroup>& barks, Speaker speaker);

/// Throws `Error` for a line with a token that is not among the `allowed`.
void CheckTokens(std::string_view line, const std::vector<std::string_view>& allowed);

} // namespace ostrel
