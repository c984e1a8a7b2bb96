/*
 * Reads a parsed JSON tree through small readers, each of which points to a value, the shared
 * context and the reader it came from. The typed getters check the kind with Expect before they
 * touch the value, and Items, Members and Find make readers for the children. A failure follows
 * the parent pointers upwards to name the place, so a parent must stay alive and unmoved while its
 * children are in use.
 */
#include "engine/core/data_reader.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Lists, records and null yield nothing, so an error names only their place. Integers are printed
// from number, which must be filled for them as well; Float relies on the same.
std::string Quote(const Json& value) {
    switch (value.kind) {
    case Json::Kind::Bool:
        return fmt::format(" = {}", value.boolean);
    case Json::Kind::Integer:
    case Json::Kind::Float:
        return fmt::format(" = {}", value.number);
    case Json::Kind::String:
        return fmt::format(" = \"{}\"", value.text);
    default:
        return {};
    }
}

} // namespace

std::string DataReader::Path() const {
    if (parent == nullptr) {
        return {};
    }

    const std::string above = parent->Path();
    if (parent->IsList()) {
        // The index is the distance from the start of the parent's items. That works because
        // readers point at the elements themselves, not at copies.
        return fmt::format("{}[{}]", above, value - parent->value->items.data());
    }
    return above.empty() ? Key() : above + '.' + Key();
}

bool DataReader::Bool() const {
    Expect(value->kind == Json::Kind::Bool, "true or false");
    return value->boolean;
}

int DataReader::Int() const {
    // The range is tested before the cast, so 3000000000 fails where int has 32 bits instead of
    // changing its value.
    Expect(value->kind == Json::Kind::Integer && std::in_range<int>(value->integer), "a whole number");
    return static_cast<int>(value->integer);
}

float DataReader::Float() const {
    // Whole numbers are accepted too. 1e39 is beyond the largest float and fails, and so does NaN,
    // for which the comparison is false.
    Expect(IsNumber() && std::abs(value->number) <= std::numeric_limits<float>::max(), "a number");
    return static_cast<float>(value->number);
}

const std::string& DataReader::String() const {
    Expect(IsString(), "a text");
    return value->text;
}

std::vector<DataReader> DataReader::Items() const {
    Expect(IsList(), "a list");
    return Children();
}

std::vector<DataReader> DataReader::Members() const {
    Expect(IsObject(), "a record");
    return Children();
}

std::optional<DataReader> DataReader::Find(std::string_view key) const {
    const Json* member = value->Find(key);
    return member != nullptr ? std::optional(DataReader(*member, *this)) : std::nullopt;
}

DataReader DataReader::Member(std::string_view key) const {
    const std::optional<DataReader> member = Find(key);
    if (!member) {
        Fail("\"{}\" is missing", key);
    }
    return *member;
}

std::vector<DataReader> DataReader::Children() const {
    std::vector<DataReader> children;
    children.reserve(value->items.size());
    for (const Json& item : value->items) {
        children.push_back(DataReader(item, *this));
    }
    return children;
}

void DataReader::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        Fail("expected {}", what);
    }
}

void DataReader::Throw(const std::string& reason) const {
    const std::string path = Path();
    // A text expected at quests[2].name in a.json gives "a.json: quests[2].name = 5: expected a
    // text". At the root the path and its colon drop out: "a.json = 5: ...".
    throw DataError("{}{}{}{}: {}", context->source, path.empty() ? "" : ": ", path, Quote(*value), reason);
}

} // namespace engine
