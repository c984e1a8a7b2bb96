/*
 * Turns JSON text into a tree of `Json` values and writes such text out again. Parsing is event
 * driven: the SAX parser calls the builder, which hangs each value on the innermost open
 * container. The writer appends to one string, and a single flag, set after a value and cleared
 * after a key or an opening bracket, decides whether the next value needs a comma.
 */
#include "engine/core/json.h"

#include "engine/core/error.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {

class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({.kind = Json::Kind::Bool, .boolean = value}); }
    bool binary(binary_t&) override { return false; }

    bool number_integer(number_integer_t value) override {
        return Add({.kind = Json::Kind::Integer, .integer = value, .number = static_cast<double>(value)});
    }

    bool number_unsigned(number_unsigned_t value) override {
        // Whole numbers without a minus sign arrive here. One above 9223372036854775807 does not
        // fit `integer`, so it is kept as a Float and may lose its last digits.
        if (!std::in_range<number_integer_t>(value)) {
            return number_float(static_cast<double>(value), {});
        }
        return number_integer(static_cast<number_integer_t>(value));
    }

    bool number_float(number_float_t value, const string_t&) override {
        return Add({.kind = Json::Kind::Float, .number = value});
    }

    bool string(string_t& value) override { return Add({.kind = Json::Kind::String, .text = value}); }

    bool key(string_t& name) override {
        nextKey = name;
        return true;
    }

    bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
    bool start_array(std::size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw Error("not valid JSON (at byte {})", position);
    }

private:
    static constexpr std::size_t DeepestNesting = 128;

    bool Add(Json value) {
        // Taking the name also clears it. In {"a":[1]} the array takes "a", and the element 1 gets
        // an empty key.
        value.key = std::exchange(nextKey, {});
        if (open.empty()) {
            root = std::move(value);
        } else {
            open.back()->items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(Json::Kind kind) {
        if (open.size() == DeepestNesting) {
            throw Error("JSON nested more than {} deep", DeepestNesting);
        }

        Add({.kind = kind});
        // Only the innermost container grows, so the outer pointers on this stack stay valid: a
        // parent's `items` cannot reallocate until its child is closed.
        open.push_back(open.empty() ? &root : &open.back()->items.back());
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string nextKey;
};

void AppendEscaped(std::string& text, char character) {
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";

    const auto index = Special.find(character);
    if (index == Special.npos) {
        text += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
        text += '\\';
        text += Letters[index];
    }
}

} // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

const Json* Json::Find(std::string_view name) const {
    if (kind != Kind::Object) {
        return nullptr;
    }

    // A linear search, in which the first of several members with the same name wins.
    const auto found = std::ranges::find(items, name, &Json::key);
    return found != items.end() ? &*found : nullptr;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text += ':';
    // `String` has just asked for a comma, which must not come between the colon and the value.
    needsComma = false;
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue();
    text += std::to_string(value);
}

void JsonWriter::Float(float value) {
    BeginValue();

    // JSON has no word for infinity, and a file that cannot be read back would lose everything else in it.
    const std::string digits = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
    text += digits;
    // 3 is formatted as "3" and becomes "3.0", so that it parses as a Float again and not as an
    // Integer.
    if (digits.find_first_of(".e") == digits.npos) {
        text += ".0";
    }
}

void JsonWriter::String(std::string_view value) {
    BeginValue();

    text += '"';
    for (const char character : value) {
        // Where `char` is signed, UTF-8 bytes from 0x80 up are negative; without the cast they
        // would be escaped as control characters.
        if (static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\') {
            AppendEscaped(text, character);
        } else {
            text += character;
        }
    }
    text += '"';
}

void JsonWriter::BeginValue() {
    if (needsComma) {
        text += ',';
    }
    needsComma = true;
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text += bracket;
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

} // namespace engine
