#pragma once

#include <string>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace ostrel::playtest {

struct Options;

/// What has been played since the start of the run.
struct Tally {
    int questsWon = 0;
    int questsLost = 0;
    int battles = 0;
    bool tutorialFinished = false;
    bool creditsReached = false;
};

/// The game as the playtest sees it. Once started it is only read, never worked.
class Subject {
public:
    virtual ~Subject() = default;

    /// Begins the start-up, and arranges for the options that set the game up. Throws when it cannot.
    virtual void Start(engine::Engine& engine, const Options& options) = 0;

    /// Called after every step, to keep count.
    virtual void Observe(Tally& tally) = 0;

    /// The state on screen, fit to name a picture, as "Dungeon-PlayCards". Empty: nothing worth one.
    virtual std::string ScreenState() const = 0;

    /// Changes whenever the game moves on. While it stays the same, the game stalls.
    virtual std::string Progress() const { return ScreenState(); }

    /// The state of every state machine, and the locks that are held.
    virtual std::string Diagnosis() const = 0;

    /// A page over a game that stands still beneath it wherever it was, as the options are; null when none
    /// is open.
    virtual const engine::Node* Foreground() const { return nullptr; }
};

} // namespace ostrel::playtest
