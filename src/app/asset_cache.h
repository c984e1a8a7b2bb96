#pragma once

#include "app/retention.h"
#include "engine/assets/loader.h"

namespace ostrel {

/// Assets of one kind, requested by key and afterwards found by a short name.
/// `Stored` is `const T` for the loaded asset itself, or `T` for a copy that may be changed.
template <class Stored>
class AssetCache : public engine::Object {
public:
    using Pointer = std::shared_ptr<Stored>;

    /// Calls back inside the request when the name is stored already. A failed load ends the game, unless
    /// there is a `failed` handler to take a fallback.
    void Request(std::string_view key, const std::string& name, engine::Event<Pointer> loaded,
                 Retention retention, const engine::Event<>& failed = {}) {
        if (const Pointer stored = Find(name, Retention::Permanent)) {
            loaded.Fire(stored);
            return;
        }

        engine::Loader::Current().Request<T>(key)->completed.Add(this, [=, this](const engine::Load& load) {
            if (load.Succeeded()) {
                loaded.Fire(Store(name, load.Result<T>(), retention));
            } else if (failed.IsArmed()) {
                failed.Fire();
            } else {
                throw engine::Error("{}", load.Failure());
            }
        });
    }

    /// Null when the name was never loaded or has been dropped.
    Pointer Find(std::string_view name, Retention preferred) const {
        for (const Retention retention : {preferred, Retention::Unloadable, Retention::Permanent}) {
            const Entries& map = entries[static_cast<int>(retention)];
            if (const auto found = map.find(name); found != map.end()) {
                return found->second;
            }
        }
        return nullptr;
    }

    /// Whatever still shows a dropped asset keeps it alive.
    void DropUnloadable() { entries[static_cast<int>(Retention::Unloadable)].clear(); }

private:
    using T = std::remove_const_t<Stored>;
    using Entries = std::map<std::string, Pointer, std::less<>>;

    Pointer Store(const std::string& name, const std::shared_ptr<const T>& asset, Retention retention) {
        Entries& map = entries[static_cast<int>(retention)];
        if constexpr (std::is_const_v<Stored>) {
            return map.emplace(name, asset).first->second;
        } else {
            return map.emplace(name, std::make_shared<T>(*asset)).first->second;
        }
    }

    std::array<Entries, 2> entries;
};

} // namespace ostrel
