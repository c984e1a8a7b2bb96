#pragma once

namespace ostrel {

/// An amount for each of the ways in which a quest pays.
struct GoldLines {
    int Sum() const { return map + monsters + loot; }
    bool operator==(const GoldLines&) const = default;

    int map = 0;
    int monsters = 0;
    int loot = 0;
};

/// A cap below 1 is no cap.
GoldLines Capped(GoldLines earned, GoldLines caps);

/// What a run pays in the end.
struct Payout {
    int Total() const { return lines.Sum() + reward; }
    int Paid() const { return Total() - snowman; }

    GoldLines lines;
    int reward = 0;

    /// What a monster has made off with.
    int snowman = 0;
};

Payout WorkOutPayout(GoldLines earned, GoldLines caps, int reward, float snowmanShare);

} // namespace ostrel
