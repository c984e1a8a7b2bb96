#pragma once

#include "engine/core/codec.h"

namespace engine {

/// Where a class describes itself, once, for loading, saving, copying, animating and checking:
///
///     static void Describe(engine::Schema<Torch>& schema) {
///         schema.Required("flame", &Torch::flame);
///         schema.Operation("Snuff", &Torch::Snuff);
///     }
///
/// A class without a `Describe` of its own has its base's.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : type(type) {}

    /// Takes over everything that a base class describes. Call it first.
    template <class Parent>
    void Base() {
        type.Inherit(TypeOf<Parent>(),
                     [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); });
    }

    /// A field that keeps its default when the data leaves it out. Fields are written in this order.
    template <class Class, class Value>
    void Field(const char* name, Value Class::*member) {
        type.fields.push_back({name, false, &OpsOf<Value>, [member](void* object) -> void* {
                                   return &(static_cast<T*>(object)->*member);
                               }});
    }

    template <class Class, class Value>
    void Required(const char* name, Value Class::*member) {
        Field(name, member);
        type.fields.back().required = true;
    }

    /// Lets the record be written as the bare value of this one field.
    void Shorthand(const char* fieldName) { type.shorthandField = fieldName; }

    /// A method that listeners and animation events can call by name.
    template <class Class, class Result>
    void Operation(const char* name, Result (Class::*method)()) {
        type.operations.push_back(
            {name, {}, [method](void* object, const Argument&) { (static_cast<T*>(object)->*method)(); }});
    }

    /// The parameter is a bool, an int, a float or a text.
    template <class Class, class Result, class Parameter>
    void Operation(const char* name, Result (Class::*method)(Parameter)) {
        using Value = std::conditional_t<std::is_arithmetic_v<Parameter>, Parameter, std::string>;
        type.operations.push_back({name, Value{}, [method](void* object, const Argument& argument) {
                                       (static_cast<T*>(object)->*method)(std::get<Value>(argument));
                                   }});
    }

    /// An operation that the game waits for: the animator on the same node must raise it somewhere.
    template <class Method>
    void AwaitedOperation(const char* name, Method method) {
        Operation(name, method);
        type.awaitedEvents.emplace_back(name);
    }

    /// A method, or a function of `T&`, that runs once the fields are read; it may also take the
    /// `DataReader`. An `Error` that it throws refuses the data, and is reported with file and field.
    /// For a component it runs on the template, not on each copy.
    template <class Hook>
    void AfterRead(Hook hook) {
        type.afterRead.push_back(ReadHook(hook));
    }

    template <class Hook>
    void BeforeWrite(Hook hook) {
        type.beforeWrite.push_back([hook](void* object) { std::invoke(hook, *static_cast<T*>(object)); });
    }

    /// Reads the value by hand, in place of the fields.
    template <class Hook>
    void ReadWith(Hook hook) {
        type.customRead = ReadHook(hook);
    }

private:
    template <class Hook>
    static std::function<void(void*, const DataReader&)> ReadHook(Hook hook) {
        return [hook](void* object, [[maybe_unused]] const DataReader& reader) {
            if constexpr (std::is_invocable_v<Hook, T&, const DataReader&>) {
                std::invoke(hook, *static_cast<T*>(object), reader);
            } else {
                std::invoke(hook, *static_cast<T*>(object));
            }
        };
    }

    TypeInfo& type;
};

namespace detail {

template <class T, class Describer>
void DescribeThrough(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(schema);
    } else {
        schema.template Base<Describer>();
    }
}

template <class T>
TypeInfo MakeType() {
    TypeInfo type{.name = TypeNameIn(TypeSignature<T>())};
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        type.create = [] { return std::unique_ptr<Object>(new T); };
    }

    if constexpr (Described<T>) {
        Schema<T> schema(type);
        DescribeThrough(schema, &T::Describe);
    }
    return type;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = detail::MakeType<T>();
    return type;
}

/// Lets assets name components and records. One stands in the source file of each:
///
///     static const engine::Registration<Torch> registration;
template <class... Types>
struct Registration {
    Registration() { (RegisterType(TypeOf<Types>()), ...); }
};

/// The stored form: compact, in field order, enumerations as numbers, anything absent as its default.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    Codec<T>::Write(value, writer);
    return writer.TakeText();
}

/// Reads the stored form into a fresh value. Throws `Error`, so a damaged text never touches live state.
template <class T>
T FromJson(std::string_view text, const ReadContext& context = {.source = "JSON", .authored = false}) {
    const Json json = Json::Parse(text);
    return DataReader(json, context).As<T>();
}

} // namespace engine
