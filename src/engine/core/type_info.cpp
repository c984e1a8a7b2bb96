/*
 * Reads, writes and copies objects through run-time descriptions of their classes, and keeps a
 * registry of those descriptions by name. A field pairs a function that finds its address in an
 * object with the operations for its type, so the same loops serve every described class.
 * `Inherit` copies a base's entries into the derived description, and name lookups run backwards
 * so that later entries win. Reading takes one of three routes, by custom reader, shorthand or
 * fields, and then runs the hooks.
 */
#include "engine/core/type_info.h"

#include "engine/core/data_reader.h"
#include "engine/core/strings.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    // Made on first use, because `Registration` objects in other source files may register types
    // during static initialisation, in no fixed order between files.
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

/// Searches from the back, so that what a class describes hides what it inherits.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found != entries.rend() ? &*found : nullptr;
}

/// Puts the file and field in front of an error that a class's own code raises.
void RunHook(const std::function<void(void*, const DataReader&)>& hook, void* object,
             const DataReader& reader) {
    try {
        hook(object, reader);
    } catch (const DataError&) {
        // A `DataError` passes through unchanged; only another `Error` is handed to the reader to
        // be raised with its place.
        throw;
    } catch (const Error& error) {
        reader.Fail("{}", error.what());
    }
}

void ReadFields(const TypeInfo& type, void* object, const DataReader& reader, std::string_view ignoredKey) {
    for (const DataReader& member : reader.Members()) {
        // Null counts as absent and leaves the field as it was. The ignored key is skipped before
        // the lookup, so it is not reported as unknown.
        if (member.IsNull() || member.Key() == ignoredKey) {
            continue;
        }

        if (const FieldInfo* field = type.FindField(member.Key())) {
            field->ops->read(field->address(object), member);
        } else if (reader.Context().authored) {
            // An unknown field is an error in authored data. Elsewhere its path is collected if
            // the context has a list for it, and otherwise it is passed over.
            member.Fail("{} has no such field", type.name);
        } else if (reader.Context().unknownFields != nullptr) {
            reader.Context().unknownFields->push_back(member.Path());
        }
    }

    for (const FieldInfo& field : type.fields) {
        // Asks the data and not the object, where a default looks the same as a given value.
        const Json* given = field.required ? reader.Value().Find(field.name) : nullptr;
        if (field.required && (given == nullptr || given->kind == Json::Kind::Null)) {
            reader.Fail("{} needs \"{}\"", type.name, field.name);
        }
    }
}

} // namespace

Argument OperationInfo::ParseArgument(std::string_view text) const {
    // The type held by `parameter` selects the conversion; its value plays no part. For a float
    // "3" gives 3.0, while "3.5" for an int or "1" for a bool ends in the throw.
    if (std::holds_alternative<std::string>(parameter)) {
        return std::string(text);
    }
    if (std::holds_alternative<bool>(parameter) && (text == "true" || text == "false")) {
        return text == "true";
    }
    if (const auto number = ParseInt(text); number && std::holds_alternative<int>(parameter)) {
        return *number;
    }
    if (const auto number = ParseFloat(text); number && std::holds_alternative<float>(parameter)) {
        return *number;
    }
    throw Error("{} cannot be given \"{}\"", name, text);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

bool TypeInfo::Is(std::string_view typeName) const {
    // `baseNames` holds every described ancestor, not just the nearest, so one flat search is
    // enough.
    return name == typeName || std::ranges::find(baseNames, typeName) != baseNames.end();
}

void TypeInfo::Read(void* object, const DataReader& reader, std::string_view ignoredKey) const {
    if (customRead) {
        RunHook(customRead, object, reader);
    } else if (!reader.IsObject() && !shorthandField.empty()) {
        // A bare value stands for this one field, which must be among those described. The check
        // for required fields belongs to `ReadFields` and does not run on this route.
        const FieldInfo* field = FindField(shorthandField);
        field->ops->read(field->address(object), reader);
    } else {
        ReadFields(*this, object, reader, ignoredKey);
    }

    // Runs after all three routes, in the order of the list, so inherited hooks come first when
    // `Base` was called first.
    for (const auto& hook : afterRead) {
        RunHook(hook, object, reader);
    }
}

void TypeInfo::Write(void* object, JsonWriter& writer) const {
    // These run before any field is written, so they can still bring stored fields up to date.
    for (const auto& hook : beforeWrite) {
        hook(object);
    }

    writer.BeginObject();
    for (const FieldInfo& field : fields) {
        if (field.ops->write == nullptr) {
            // Leaves the writer with an unfinished object, so its text is of no use after this.
            throw Error("{}.{} is of a type that cannot be stored", name, field.name);
        }

        writer.Key(field.name);
        field.ops->write(field.address(object), writer);
    }
    writer.EndObject();
}

void TypeInfo::CopyFields(void* to, const void* from) const {
    for (const FieldInfo& field : fields) {
        if (field.ops->copy == nullptr) {
            throw Error("{}.{} is of a type that cannot be copied", name, field.name);
        }
        // The cast is needed because `address` takes a mutable pointer, though it only works out a
        // location.
        field.ops->copy(field.address(to), field.address(const_cast<void*>(from)));
    }
}

void TypeInfo::RemapFields(void* object, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        if (field.ops->remap != nullptr) {
            field.ops->remap(field.address(object), copies);
        }
    }
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    baseNames.push_back(base.name);
    baseNames.insert(baseNames.end(), base.baseNames.begin(), base.baseNames.end());
    awaitedEvents.insert(awaitedEvents.end(), base.awaitedEvents.begin(), base.awaitedEvents.end());
    // Assigned even when the base has none, so a `Base` call after `Shorthand` would wipe the
    // class's own choice.
    shorthandField = base.shorthandField;

    const auto onBase = [toBase](const auto& function) {
        // The base part may lie at another address within the object, so the pointer is converted
        // before each call. `function` is held by reference: the base's description must outlive
        // this one and its lists must not change. `TypeOf` ensures the lifetime by keeping
        // descriptions in statics.
        return [toBase, &function](void* object, const auto&... rest) {
            return function(toBase(object), rest...);
        };
    };

    for (const FieldInfo& field : base.fields) {
        fields.push_back({field.name, field.required, field.ops, onBase(field.address)});
    }
    for (const OperationInfo& operation : base.operations) {
        operations.push_back({operation.name, operation.parameter, onBase(operation.call)});
    }
    for (const auto& hook : base.afterRead) {
        afterRead.emplace_back(onBase(hook));
    }
    for (const auto& hook : base.beforeWrite) {
        beforeWrite.emplace_back(onBase(hook));
    }
    if (base.customRead) {
        // An inherited custom reader also replaces field reading for the derived class, so
        // `ReadFields` never sees the fields that class adds.
        customRead = onBase(base.customRead);
    }
}

void RegisterType(const TypeInfo& type) {
    const auto [entry, added] = Types().emplace(type.name, &type);
    // Registering the same description twice is harmless. Names carry no namespace, so classes of
    // the same name in two namespaces collide here.
    if (!added && entry->second != &type) {
        throw Error("Two classes are registered as {}", type.name);
    }
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = Types().find(name);
    return found != Types().end() ? found->second : nullptr;
}

std::string detail::TypeNameIn(std::string_view signature) {
    // From a signature ending in "[T = engine::Torch]" this keeps "Torch". Cutting at "<" drops
    // template arguments, so all instances of one template share a name.
    signature = signature.substr(signature.rfind("T = "));
    signature = signature.substr(0, signature.find_first_of("<]"));
    return std::string(signature.substr(signature.find_last_of(": ") + 1));
}

} // namespace engine
