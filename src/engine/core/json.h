#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed JSON value. An object keeps its members in the order of the text.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    /// Throws `Error` on a text that is not JSON, is not UTF-8 or is nested absurdly deep.
    static Json Parse(std::string_view text);

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;

    /// Set for both kinds of number.
    double number = 0.0;
    std::string text;

    /// The elements of an array or the members of an object.
    std::vector<Json> items;

    /// This value's name in the object that holds it.
    std::string key;

    const Json* Find(std::string_view name) const;
};

/// Writes compact JSON, placing the commas itself.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Bool(bool value);
    void Integer(std::int64_t value);

    /// The shortest text that reads back the same, always with a fraction or an exponent.
    void Float(float value);
    void String(std::string_view value);

    std::string TakeText() { return std::move(text); }

private:
    void BeginValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    bool needsComma = false;
};

} // namespace engine
