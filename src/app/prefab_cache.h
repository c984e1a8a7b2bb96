#pragma once

#include "app/retention.h"
#include "engine/scene/template.h"

namespace ostrel {

/// Templates, loaded by folder and name and afterwards found by name alone.
class PrefabCache {
public:
    using Prefab = std::shared_ptr<const engine::Template>;

    /// A template that cannot be loaded ends the game, unless `failed` takes a fallback.
    static void LoadPrefabCallback(std::string_view folder, const std::string& prefabName,
                                   engine::Event<Prefab> callback,
                                   Retention retention = Retention::Unloadable,
                                   const engine::Event<>& failed = {});

    /// Null when it is not loaded.
    static Prefab getPrefab(std::string_view prefabName);

    /// Copies a template that must be loaded.
    template <class T>
    static T* Instantiate(std::string_view prefabName, engine::Node* parent) {
        return Required(prefabName)->Instantiate<T>(parent);
    }

    /// Releases the unloadable templates.
    static void Cleanup();

private:
    static Prefab Required(std::string_view prefabName);
};

} // namespace ostrel
