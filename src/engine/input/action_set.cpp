/*
 * Builds maps of input actions and their control schemes from a JSON description, then enables,
 * finds and steps them. The constructor passes each map to ReadMap, which creates the actions with
 * the bindings that ReadBindings picks out for them. Errors of the JSON library are turned into
 * `Error` in one place, the constructor, so the reading helpers must run inside its `try`. Maps
 * and actions keep the order of the description, and Step follows it.
 */
#include "engine/input/action_set.h"

#include "engine/core/enum_names.h"
#include "engine/core/error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using Document = nlohmann::json;

// A map lists the bindings of all its actions together, so this goes through the whole list once
// per action. Those that match keep their order.
std::vector<InputBinding> ReadBindings(const Document& map, const std::string& action) {
    std::vector<InputBinding> bindings;
    for (const Document& binding : map.at("bindings")) {
        if (binding.at("action") == action) {
            // `at` demands the key, while `value` falls back when it is absent. A key that is
            // present with the wrong type throws in both cases, even when it is null.
            bindings.push_back({.name = binding.value("name", ""),
                                .id = binding.value("id", ""),
                                .path = binding.at("path"),
                                .interactions = binding.value("interactions", ""),
                                .groups = binding.value("groups", ""),
                                .isComposite = binding.value("isComposite", false),
                                .isPartOfComposite = binding.value("isPartOfComposite", false)});
        }
    }
    return bindings;
}

void ReadMap(const Document& source, ActionMap& map) {
    map.name = source.at("name");

    for (const Document& action : source.at("actions")) {
        const std::string name = action.at("name");
        const std::string typeName = action.at("type");
        const std::optional<InputAction::Type> type = ParseEnum<InputAction::Type>(typeName);
        if (!type) {
            throw Error("The action {} has the unknown type \"{}\"", name, typeName);
        }
        // A deque does not move its elements when it grows at the end, so pointers and references
        // to earlier actions stay good.
        map.actions.emplace_back(name, *type, ReadBindings(source, name), action.value("id", ""));
    }

    // ReadBindings passes over bindings of other actions, so one with a misspelled action would
    // vanish unnoticed. The check has to follow the loop above, since it searches the finished
    // actions.
    for (const Document& binding : source.at("bindings")) {
        const std::string action = binding.at("action");
        if (!map.FindAction(action)) {
            throw Error("A binding names the unknown action \"{}\"", action);
        }
    }
}

ControlScheme ReadScheme(const Document& source) {
    // The name, the group and the device list are all required, though the list may be empty.
    ControlScheme scheme{.name = source.at("name"), .bindingGroup = source.at("bindingGroup")};
    for (const Document& device : source.at("devices")) {
        scheme.devicePaths.push_back(device.at("devicePath"));
    }
    return scheme;
}

} // namespace

InputAction* ActionMap::FindAction(std::string_view nameOrId) {
    // The first match in order wins, whether by name or by id. The pointer leads into `actions`
    // and lasts only as long as the action does.
    const auto found = std::ranges::find_if(actions, [&](const InputAction& action) {
        return action.Name() == nameOrId || action.Id() == nameOrId;
    });
    return found != actions.end() ? &*found : nullptr;
}

InputAction& ActionMap::Action(std::string_view nameOrId) {
    InputAction* action = FindAction(nameOrId);
    if (!action) {
        throw Error("The input map {} has no action \"{}\"", name, nameOrId);
    }
    return *action;
}

void ActionMap::Enable() {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void ActionMap::Disable() {
    std::ranges::for_each(actions, &InputAction::Disable);
}

bool ActionMap::Enabled() const {
    // One enabled action is enough: with one of three enabled this is true. A map without actions
    // is never enabled.
    return std::ranges::any_of(actions, &InputAction::Enabled);
}

ActionSet::ActionSet(std::string_view description) {
    try {
        const Document document = Document::parse(description);
        name = document.at("name");
        for (const Document& map : document.at("maps")) {
            // The map is filled in place. If reading throws halfway, the constructor fails and no
            // half-read set is left behind.
            ReadMap(map, maps.emplace_back());
        }
        // Schemes may be missing altogether, unlike "name" and "maps".
        for (const Document& scheme : document.value("controlSchemes", Document::array())) {
            controlSchemes.push_back(ReadScheme(scheme));
        }
    } catch (const Document::exception& error) {
        // Also catches missing keys and wrong types found by the helpers, so callers need not know
        // the JSON library.
        throw Error("The input description is malformed: {}", error.what());
    }
}

ActionMap& ActionSet::Map(std::string_view mapName) {
    // By name only, whereas actions can be found by id too.
    const auto found = std::ranges::find(maps, mapName, &ActionMap::name);
    if (found == maps.end()) {
        throw Error("{} has no map \"{}\"", name, mapName);
    }
    return *found;
}

const ControlScheme& ActionSet::Scheme(std::string_view schemeName) const {
    const auto found = std::ranges::find(controlSchemes, schemeName, &ControlScheme::name);
    if (found == controlSchemes.end()) {
        throw Error("{} has no control scheme \"{}\"", name, schemeName);
    }
    return *found;
}

void ActionSet::Enable() {
    // Reaches every action of every map, so it also turns on those that were disabled one by one.
    std::ranges::for_each(maps, &ActionMap::Enable);
}

void ActionSet::Disable() {
    std::ranges::for_each(maps, &ActionMap::Disable);
}

void ActionSet::Step(const Devices& devices, float seconds) {
    for (ActionMap& map : maps) {
        for (InputAction& action : map.actions) {
            // Disabled actions are stepped as well; there is no check here. Nothing called from
            // this loop may add to `actions`, because growth invalidates the iterators of a deque.
            action.Step(devices, seconds);
        }
    }
}

} // namespace engine
