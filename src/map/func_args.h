#pragma once

#include "engine/core/record.h"

#include <memory>
#include <vector>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

class MonsterData;
class TreasureData;

/// What a cell hands to the script of the treasure that lies on it.
class FuncArgs : public engine::Record {};

/// Arguments that point at a cell and say what waits there.
class SiteArgs : public FuncArgs {
public:
    static void Describe(engine::Schema<SiteArgs>& schema);

    int x = 0;
    int y = 0;

    /// Above 0, a guard of this level is drawn when no `monster` is given.
    int monsterLevel = -1;
    std::shared_ptr<const MonsterData> monster;
    std::shared_ptr<const TreasureData> treasure;
};

/// Where a treasure map's X goes, who guards it and what is buried there.
class TreasureMapArgs : public SiteArgs {};

class ObjectiveArgs : public SiteArgs {};

class GenericArgs : public FuncArgs {
public:
    static void Describe(engine::Schema<GenericArgs>& schema);

    int x = 0;
    int y = 0;
    std::vector<float> numbers;
    std::vector<std::string> strings;
};

} // namespace ostrel
