#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class DataReader;
class JsonWriter;

/// Leads from the nodes and components of a copied subtree to their copies.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// What can be done with a value of one type without knowing the type. What the type cannot do is null.
struct ValueOps {
    void (*read)(void* value, const DataReader& reader) = nullptr;
    void (*write)(const void* value, JsonWriter& writer) = nullptr;
    std::shared_ptr<void> (*make)() = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    void (*remap)(void* value, const CopyMap& copies) = nullptr;

    // For the types that an animator can blend.
    Vec4 (*getNumbers)(const void* value) = nullptr;
    void (*setNumbers)(void* value, const Vec4& numbers) = nullptr;
};

struct FieldInfo {
    std::string name;
    bool required = false;
    const ValueOps* ops = nullptr;
    std::function<void*(void* object)> address;
};

/// What authored data can hand to an operation.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

struct OperationInfo {
    std::string name;

    /// Holds the kind of argument that the operation takes.
    Argument parameter;
    std::function<void(void* object, const Argument& argument)> call;

    /// Throws `Error` when the text is not an argument of that kind.
    Argument ParseArgument(std::string_view text) const;
};

/// What a `Schema` has said of a class. Every `void*` here points at an object of exactly that class.
struct TypeInfo {
    std::string name;
    std::vector<std::string> baseNames;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::string> awaitedEvents;
    std::string shorthandField;

    std::function<void(void*, const DataReader&)> customRead;
    std::vector<std::function<void(void*, const DataReader&)>> afterRead;
    std::vector<std::function<void(void*)>> beforeWrite;

    /// Set for an `Object` that can be made without arguments.
    std::unique_ptr<Object> (*create)() = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    /// Whether this is the class of that name or described as deriving from it.
    bool Is(std::string_view typeName) const;

    /// `ignoredKey` is a member of the text that is not a field.
    void Read(void* object, const DataReader& reader, std::string_view ignoredKey = {}) const;
    void Write(void* object, JsonWriter& writer) const;
    void CopyFields(void* to, const void* from) const;
    void RemapFields(void* object, const CopyMap& copies) const;

    void Inherit(const TypeInfo& base, void* (*toBase)(void*));
};

/// The classes that authored data can name.
void RegisterType(const TypeInfo& type);
const TypeInfo* FindType(std::string_view name);

namespace detail {

/// The class's own name out of a signature that has it as its only template argument.
std::string TypeNameIn(std::string_view signature);

template <class T>
const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

} // namespace detail

} // namespace engine
