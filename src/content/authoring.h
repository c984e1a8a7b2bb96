#pragma once

#include "engine/assets/loader.h"

namespace ostrel {

/// Refuses the record being read unless `holds`. The loader adds the file and the field to the reason.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) {
        throw engine::Error(reason, std::forward<Args>(args)...);
    }
}

/// Lets other assets give just the name of a record that lies in its usual folder.
template <class T>
std::shared_ptr<const T> ResolveIn(std::string_view folder, engine::Loader& loader, std::string_view path) {
    const bool isBareName = path.find('/') == std::string_view::npos;
    return loader.GetFile<T>(isBareName ? fmt::format("{}/{}", folder, path) : std::string(path));
}

/// The first record of a list with that asset name, or null.
template <class T>
std::shared_ptr<const T> FindAsset(const std::vector<std::shared_ptr<const T>>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::AssetName);
    return found != list.end() ? *found : nullptr;
}

/// Reads `{Key: entry, ...}` in its written order, storing each key, an enumerator's name, in its entry.
template <class Entry, class Key>
std::vector<Entry> ReadKeyedList(const engine::DataReader& reader, Key Entry::*key) {
    std::vector<Entry> list;
    for (const engine::DataReader& member : reader.Members()) {
        list.push_back(member.As<Entry>());
        list.back().*key = static_cast<Key>(engine::detail::ReadEnumKey(engine::EnumTableOf<Key>(), member));
    }
    return list;
}

} // namespace ostrel
