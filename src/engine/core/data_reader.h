#pragma once

#include "engine/core/error.h"
#include "engine/core/json.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Loader;
class NodeScope;

/// An error that already names its file and field.
class DataError : public Error {
public:
    using Error::Error;
};

/// What all the values of one text are read with.
struct ReadContext {
    /// The asset's path, or the name of the stored file.
    std::string source;

    /// Authored data names its enumerations and may hold no unknown field. Stored data numbers them, and
    /// its unknown fields are passed over.
    bool authored = true;

    /// When given, collects where stored data held a field that its type does not know.
    std::vector<std::string>* unknownFields = nullptr;

    Loader* loader = nullptr;

    /// Set while a template is read.
    const NodeScope* nodes = nullptr;
};

/// A JSON value that knows where it stands, so that an error can name file, field and value.
/// It must not outlive the reader that it came from.
class DataReader {
public:
    DataReader(const Json& value, const ReadContext& context) : value(&value), context(&context) {}

    const Json& Value() const { return *value; }
    const ReadContext& Context() const { return *context; }
    const DataReader* Parent() const { return parent; }

    /// The member's name; empty for an element of a list.
    const std::string& Key() const { return value->key; }

    /// Such as "quests[2].name".
    std::string Path() const;

    bool IsNull() const { return value->kind == Json::Kind::Null; }
    bool IsString() const { return value->kind == Json::Kind::String; }
    bool IsNumber() const { return value->kind == Json::Kind::Integer || value->kind == Json::Kind::Float; }
    bool IsList() const { return value->kind == Json::Kind::Array; }
    bool IsObject() const { return value->kind == Json::Kind::Object; }

    // Each of these fails on a value of another kind.
    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& String() const;
    std::vector<DataReader> Items() const;
    std::vector<DataReader> Members() const;

    /// The elements of a list, or else just this value.
    std::vector<DataReader> OneOrMore() const { return IsList() ? Items() : std::vector{*this}; }

    std::optional<DataReader> Find(std::string_view key) const;

    /// Fails when the member is absent.
    DataReader Member(std::string_view key) const;

    /// The value as any type that has a `Codec` (schema.h).
    template <class T>
    T As() const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Throw(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    DataReader(const Json& value, const DataReader& parent)
        : value(&value), context(parent.context), parent(&parent) {}

    std::vector<DataReader> Children() const;
    void Expect(bool holds, std::string_view what) const;
    [[noreturn]] void Throw(const std::string& reason) const;

    const Json* value;
    const ReadContext* context;
    const DataReader* parent = nullptr;
};

} // namespace engine
