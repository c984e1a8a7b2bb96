/*
 * Does the part of reading that needs no templates: the codecs pass in an enumeration's table or a
 * type's description, and the functions here turn the JSON under a reader into an int, floats or a
 * shared record, which the template casts back. The context's authored flag decides the form,
 * since authored data names its enumerations and may name a record's class, while stored data
 * holds numbers and is read as the expected class. Input that does not fit ends in reader.Fail,
 * which throws.
 */
#include "engine/core/schema.h"
#include "engine/core/strings.h"

#include <charconv>

namespace engine {

namespace {

int EnumValue(const EnumTable& table, std::string_view name, const DataReader& reader) {
    if (const std::optional<int> value = table.Value(name)) {
        return *value;
    }

    std::vector<std::string> names;
    for (const int value : table.Values()) {
        names.emplace_back(table.Name(value));
    }
    reader.Fail("not one of {}", Join(names, ", "));
}

} // namespace

// A stored number is returned without a look at the table, so a value that has no name gets
// through here; an authored name must be in the table.
int detail::ReadEnum(const EnumTable& table, const DataReader& reader) {
    return reader.Context().authored ? EnumValue(table, reader.String(), reader) : reader.Int();
}

int detail::ReadEnumKey(const EnumTable& table, const DataReader& reader) {
    return EnumValue(table, reader.Key(), reader);
}

int detail::ReadIntKey(const DataReader& reader) {
    const std::optional<int> key = ParseInt(reader.Key());
    if (!key) {
        reader.Fail("the key is not a whole number");
    }
    return *key;
}

void detail::ReadNumbers(float* numbers, int count, const DataReader& reader) {
    if (reader.IsNumber()) {
        std::fill_n(numbers, count, reader.Float());
        return;
    }

    const std::vector<DataReader> items = reader.Items();
    // With a count of 3, [4, 5] read over (1, 1, 1) leaves (4, 5, 1). Two entries for a count of 4
    // fail.
    if (std::ssize(items) != count && !(count == 3 && items.size() == 2)) {
        reader.Fail("expected {} numbers", count);
    }
    std::ranges::transform(items, numbers, &DataReader::Float);
}

std::shared_ptr<Record> detail::ReadRecord(const DataReader& reader, const TypeInfo& expected,
                                           const std::string& assetPath) {
    // Stored data gets an empty key, which keeps the lookup below from changing the class.
    const std::string_view typeKey = reader.Context().authored ? "type" : "";

    const TypeInfo* type = &expected;
    if (const auto name = reader.Find(typeKey); name && !typeKey.empty() && name->String() != expected.name) {
        type = FindType(name->String());
        if (type == nullptr) {
            name->Fail("no class is registered under this name");
        }
    }

    // A type without a create function ends up as null here, and so does a registered class that
    // is no Record; both reach the same failure.
    const std::shared_ptr<Object> object = type->create != nullptr ? type->create() : nullptr;
    auto record = std::dynamic_pointer_cast<Record>(object);
    if (!record) {
        reader.Fail("\"type\" must name a kind of {}", expected.name);
    }

    record->SetAssetPath(assetPath);
    // The cast to void* yields the address of the whole object, which may differ from that of its
    // Record base. The type's Read takes an untyped pointer and needs the former.
    type->Read(dynamic_cast<void*>(record.get()), reader, typeKey);
    return record;
}

void Codec<Int2>::Read(Int2& value, const DataReader& reader) {
    const auto [x, y] = reader.As<std::array<int, 2>>();
    value = {x, y};
}

void Codec<Color>::Read(Color& value, const DataReader& reader) {
    if (reader.IsList()) {
        Vec4 shares(1.0f);
        // Three shares leave alpha at the 1 set above. Any other length is read as four, so a list
        // of two or five fails.
        detail::ReadNumbers(&shares.x, reader.Value().items.size() == 3 ? 3 : 4, reader);
        value = {shares.r, shares.g, shares.b, shares.a};
        return;
    }

    constexpr std::size_t FullLength = std::string_view("#rrggbbaa").size();
    std::string text = reader.String();
    if (text.size() == FullLength - 2) {
        text += "ff";
    }

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so the later indexing stays in bounds. from_chars stops at the
    // first character that is no hex digit, which the comparison with end catches.
    if (text.size() != FullLength || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        reader.Fail("expected #rrggbb or #rrggbbaa");
    }

    // "#ff800040" gives 0xff800040, so red is 255/255 = 1, green 128/255 or about 0.502, blue 0
    // and alpha 64/255 or about 0.251.
    const auto share = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255.0f; };
    value = {share(24), share(16), share(8), share(0)};
}

void Codec<Rect>::Read(Rect& value, const DataReader& reader) {
    const auto [left, bottom, width, height] = reader.As<std::array<float, 4>>();
    value = Rect::FromCorner({left, bottom}, {width, height});
}

} // namespace engine
