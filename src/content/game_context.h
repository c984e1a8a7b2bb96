#pragma once

#include <memory>
#include <string_view>

namespace ostrel {

class ClassData;
class QuestManager;

/// What a hero or a monster needs of the quest run that it is part of. The class behind it is an
/// engine::Object.
class IHeroRun {
public:
    virtual ~IHeroRun() = default;

    virtual int Turn() const = 0;
    virtual std::shared_ptr<const ClassData> HeroClass() const = 0;

    /// The hero's items or traits have changed, so the deck display must be built again.
    virtual void MarkDeckDirty() = 0;
};

/// What heroes, monsters and the quest catalogue ask of the game around them. The application installs its
/// answers; until then they are those of a game with no settings, no Ostrel and no run.
class GameContext {
public:
    GameContext() = default;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    virtual ~GameContext();

    static GameContext& Current();

    /// Makes this the current context for as long as it lives.
    void Install();

    virtual bool HasBonusHealthAssist() const { return false; }
    virtual const QuestManager* Quests() const { return nullptr; }

    /// How many upgrades the current Ostrel grants the class with this asset name.
    virtual int ClassLevel(std::string_view /*className*/) const { return 0; }

    /// How many of an adventure's quests the current Ostrel has won; -1 when it is not in the quest log.
    virtual int AdventureProgress(int /*adventureId*/) const { return -1; }

    /// The open run, whatever lies over its screen.
    virtual IHeroRun* CurrentRun() const { return nullptr; }

    /// The open run, but only while the dungeon screen takes the input.
    virtual IHeroRun* ActiveRun() const { return nullptr; }
};

} // namespace ostrel
