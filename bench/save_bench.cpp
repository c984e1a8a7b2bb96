/*
 * Boots the whole game without a screen, fills one save slot's home with a hundred dead heroes,
 * and then times how long it takes to record that home and save the slot.
 */
#include "app/boot.h"
#include "app/game_manager.h"
#include "content/hero_data.h"
#include "content/records/class_data.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "home/model/ostrel.h"
#include "persistence/game_save_data.h"
#include "persistence/save_manager.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

/// The main thread's share of a save: the record, its checksum and its text.
void SaveASlotWithAHundredGraves(benchmark::State& state) {
    engine::HeadlessHost host;
    engine::Engine engine(host);
    Boot(engine);
    // The settings belong to the save manager, which start-up makes only after its loads are done.
    // Once they are there, Saves() can be dereferenced below.
    while (PlayerSettings() == nullptr) {
        engine.Step();
    }

    SaveManager& saves = *GameManager::instance->Saves();
    const auto slot = saves.NewGame(0, nullptr, false);
    Ostrel home(slot->ostrelData.get());
    for (int grave = 0; grave < 100; ++grave) {
        HeroData& hero = *home.deadWendrakes.emplace_back(std::make_shared<HeroData>());
        hero.SetClass(ClassData::GetClassData("Chump", 0));
        hero.Randomise();
        hero.runs = {"1A", "1B", "2A", "7A"};
        hero.Kill();
    }

    for ([[maybe_unused]] auto round : state) {
        // The state is recorded anew in each pass, so the graves are gathered every time as well
        // as written.
        slot->Save(home.GetSaveState());
        saves.SaveGame(*slot);
    }
}

BENCHMARK(SaveASlotWithAHundredGraves)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
