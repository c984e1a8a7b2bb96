/*
 * Picks by type, at compile time, how a value is read from JSON, written back and remapped after a
 * copy. Codecs of containers call the codec of their element, so nested types resolve by
 * recursion, and a class with a Describe hands the work to its TypeInfo. MakeOps then wraps a
 * codec in functions on void pointers, for callers that know a field only by its address. Reading
 * reports bad input by throwing through the reader, while a missing Write or Remap is settled by
 * the concepts during compilation.
 */
#pragma once

#include "engine/core/data_reader.h"
#include "engine/core/enum_names.h"
#include "engine/core/record.h"
#include "engine/core/type_info.h"

#include <array>
#include <map>
#include <optional>

namespace engine {

template <class T>
class Schema;

template <class T>
const TypeInfo& TypeOf();

template <class T>
concept Described = requires {
    &T::Describe;
};

/// How values of a type are read and, where that makes sense, written and re-pointed in a copied subtree.
/// Specialise it for a type that no `Describe` suits.
template <class T>
struct Codec;

// This looks only at the declaration of Write, not at its body. A container's Write therefore
// repeats the requirement for its element: Codec<Rect> has no Write, so a vector of Rect is not
// Writable either, instead of passing here and then failing to compile.
template <class T>
concept Writable = requires(const T& value, JsonWriter& writer) {
    Codec<T>::Write(value, writer);
};

template <class T>
concept Remappable = requires(T& value, const CopyMap& copies) {
    Codec<T>::Remap(value, copies);
};

template <class T>
T DataReader::As() const {
    // The result starts value-initialised, so whatever a codec leaves alone has its default: a
    // Vec3 read from [4, 5] gets 0 as its third number. T must be default constructible.
    T result{};
    Codec<T>::Read(result, *this);
    return result;
}

namespace detail {

int ReadEnum(const EnumTable& table, const DataReader& reader);
// Unlike a value, a key is looked up by name in stored data as well.
int ReadEnumKey(const EnumTable& table, const DataReader& reader);
int ReadIntKey(const DataReader& reader);

/// One number stands for all of them; of three, the last may be left out and then keeps its value.
void ReadNumbers(float* numbers, int count, const DataReader& reader);

/// Makes the class that the data's `type` names, or else `expected`, and reads it.
std::shared_ptr<Record> ReadRecord(const DataReader& reader, const TypeInfo& expected,
                                   const std::string& assetPath = {});

/// The asset whose path the reader stands on.
std::shared_ptr<const Record> ReadAssetPath(const DataReader& reader, const TypeInfo& expected,
                                            std::shared_ptr<const Record> (*resolve)(Loader&,
                                                                                     std::string_view));

/// A record class with `static std::shared_ptr<const T> Resolve(Loader&, std::string_view)` finds its own
/// instances: a sprite, for one, lives inside an atlas.
template <class T>
constexpr auto ResolverOf() -> std::shared_ptr<const Record> (*)(Loader&, std::string_view) {
    // The lambda is needed because a function that returns a pointer to const T does not convert
    // to one that returns a pointer to const Record. A null result means that the class has no
    // Resolve of its own.
    if constexpr (requires { &T::Resolve; }) {
        return [](Loader& loader, std::string_view path) -> std::shared_ptr<const Record> {
            return T::Resolve(loader, path);
        };
    } else {
        return nullptr;
    }
}

} // namespace detail

template <>
struct Codec<bool> {
    static void Read(bool& value, const DataReader& reader) { value = reader.Bool(); }
    static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
};

template <>
struct Codec<int> {
    static void Read(int& value, const DataReader& reader) { value = reader.Int(); }
    static void Write(int value, JsonWriter& writer) { writer.Integer(value); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const DataReader& reader) { value = reader.Float(); }
    static void Write(float value, JsonWriter& writer) { writer.Float(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const DataReader& reader) { value = reader.String(); }
    static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
};

// Reading follows the context, but writing puts out the number in every case. Written data must
// therefore be read back with authored set to false.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const DataReader& reader) {
        value = static_cast<E>(detail::ReadEnum(EnumTableOf<E>(), reader));
    }

    static void Write(E value, JsonWriter& writer) { writer.Integer(static_cast<int>(value)); }
};

template <glm::length_t Count>
struct Codec<glm::vec<Count, float>> {
    static void Read(glm::vec<Count, float>& value, const DataReader& reader) {
        // Passes the address of the first component and relies on the others following it directly
        // in memory.
        detail::ReadNumbers(&value.x, Count, reader);
    }
};

template <>
struct Codec<Int2> {
    static void Read(Int2& value, const DataReader& reader);
};

/// "#rrggbb", "#rrggbbaa", or a list of three or four shares.
template <>
struct Codec<Color> {
    static void Read(Color& value, const DataReader& reader);
};

/// [left, bottom, width, height]
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const DataReader& reader);
};

template <Described T>
struct Codec<T> {
    // The pointer loses its type on the way, so it must point to exactly the T that TypeOf<T>
    // describes.
    static void Read(T& value, const DataReader& reader) { TypeOf<T>().Read(&value, reader); }

    // Before-write hooks bring the stored fields up to date, which changes nothing that the record means.
    static void Write(const T& value, JsonWriter& writer) {
        TypeOf<T>().Write(const_cast<T*>(&value), writer);
    }

    static void Remap(T& value, const CopyMap& copies) { TypeOf<T>().RemapFields(&value, copies); }
};

/// Absent is stored as the default value.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataReader& reader) {
        // The old value goes first, so the new one is read over a fresh T rather than over
        // leftovers, and null leaves the optional empty.
        value.reset();
        if (!reader.IsNull()) {
            Codec<T>::Read(value.emplace(), reader);
        }
    }

    // Absence does not survive a round trip: an empty optional<int> is written as 0 and read back
    // as a present 0.
    static void Write(const std::optional<T>& value, JsonWriter& writer) requires Writable<T> {
        if (value) {
            Codec<T>::Write(*value, writer);
        } else {
            Codec<T>::Write(T{}, writer);
        }
    }

    static void Remap(std::optional<T>& value, const CopyMap& copies) requires Remappable<T> {
        if (value) {
            Codec<T>::Remap(*value, copies);
        }
    }
};

namespace detail {

// Shared base of the vector and array codecs, which add only their own Read. An element type that
// cannot be written or remapped takes the matching function away from the list too.
template <class List, class T = typename List::value_type>
struct ListCodec {
    static void Write(const List& list, JsonWriter& writer) requires Writable<T> {
        writer.BeginArray();
        for (const auto& item : list) {
            Codec<T>::Write(item, writer);
        }
        writer.EndArray();
    }

    static void Remap(List& list, const CopyMap& copies) requires Remappable<T> {
        for (T& item : list) {
            Codec<T>::Remap(item, copies);
        }
    }
};

} // namespace detail

/// An authored list of one may be written as that one value.
template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const DataReader& reader) {
        list.clear();
        // The shortcut applies at each level of nesting. An authored [1, 2] read as a vector of
        // int vectors is taken as the outer list and gives {{1}, {2}}. Stored data must hold a
        // real list, or Items fails.
        if (!reader.IsList() && reader.Context().authored) {
            list.push_back(reader.As<T>());
            return;
        }

        for (const DataReader& item : reader.Items()) {
            list.push_back(item.As<T>());
        }
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> : detail::ListCodec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& list, const DataReader& reader) {
        const std::vector<DataReader> items = reader.Items();
        if (items.size() != Count) {
            reader.Fail("expected {} entries", Count);
        }

        // Entries are read in place, not through As, so an entry whose codec leaves something out
        // keeps what the array held before.
        for (std::size_t index = 0; index < Count; ++index) {
            Codec<T>::Read(list[index], items[index]);
        }
    }
};

/// Keyed by text, whole number or enumeration.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(std::map<Key, T, Less>& map, const DataReader& reader) {
        map.clear();
        for (const DataReader& member : reader.Members()) {
            // Should two members give the same key, the second is read over the value of the
            // first, since map[...] returns the existing entry.
            Codec<T>::Read(map[ReadKey(member)], member);
        }
    }

    static void Remap(std::map<Key, T, Less>& map, const CopyMap& copies) requires Remappable<T> {
        for (auto& entry : map) {
            Codec<T>::Remap(entry.second, copies);
        }
    }

    // Member names are text in JSON, so the key type selects the conversion. A name outside the
    // enumeration, or text that is no whole number, fails at that member.
    static Key ReadKey(const DataReader& member) {
        if constexpr (std::is_enum_v<Key>) {
            return static_cast<Key>(detail::ReadEnumKey(EnumTableOf<Key>(), member));
        } else if constexpr (std::is_integral_v<Key>) {
            return detail::ReadIntKey(member);
        } else {
            return member.Key();
        }
    }
};

/// A `Record` is given by its asset's path or written in place; anything else only in place.
/// A null pointer is stored as a default value.
template <class Pointee>
struct Codec<std::shared_ptr<Pointee>> {
    using T = std::remove_const_t<Pointee>;

    static void Read(std::shared_ptr<Pointee>& pointer, const DataReader& reader) {
        if constexpr (std::derived_from<T, Record>) {
            const std::shared_ptr<const Record> record =
                reader.IsString() ? detail::ReadAssetPath(reader, TypeOf<T>(), detail::ResolverOf<T>())
                                  : detail::ReadRecord(reader, TypeOf<T>());

            // The const must come off first because a dynamic cast cannot remove it; if Pointee is
            // const, the assignment puts it back. The cast gives null when the record is of
            // another class than T, which the check below turns into an error.
            pointer = std::dynamic_pointer_cast<T>(std::const_pointer_cast<Record>(record));
            if (!pointer) {
                reader.Fail("not a {}", TypeOf<T>().name);
            }
        } else {
            // The pointer is replaced only after the read has succeeded, so a read that throws
            // leaves the old value in place.
            auto value = std::make_shared<T>();
            Codec<T>::Read(*value, reader);
            pointer = std::move(value);
        }
    }

    // Default construction is required because the null branch builds a T to write.
    static void Write(const std::shared_ptr<Pointee>& pointer,
                      JsonWriter& writer) requires Writable<T> && std::is_default_constructible_v<T> {
        if (pointer) {
            Codec<T>::Write(*pointer, writer);
        } else {
            Codec<T>::Write(T{}, writer);
        }
    }
};

namespace detail {

// A type listed here must be a plain run of at most four floats, because MakeOps copies its bytes
// into and out of a Vec4.
template <class T>
constexpr bool IsBlendable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                             std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

// Builds the untyped operations for T. Entries that T cannot support are left as ValueOps
// initialises them, so a caller has to check for them. Each void pointer handed in must point to a
// T, as the casts have no means of checking.
template <class T>
constexpr ValueOps MakeOps() {
    ValueOps ops;
    ops.read = [](void* value, const DataReader& reader) { Codec<T>::Read(*static_cast<T*>(value), reader); };

    if constexpr (Writable<T>) {
        ops.write = [](const void* value, JsonWriter& writer) {
            Codec<T>::Write(*static_cast<const T*>(value), writer);
        };
    }

    if constexpr (std::is_copy_assignable_v<T>) {
        // The deleter knows T, so the right destructor runs although the pointer handed out is
        // untyped.
        ops.make = [] { return std::shared_ptr<void>(new T{}, [](T* value) { delete value; }); };
        ops.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }

    if constexpr (Remappable<T>) {
        ops.remap = [](void* value, const CopyMap& copies) {
            Codec<T>::Remap(*static_cast<T*>(value), copies);
        };
    }

    if constexpr (IsBlendable<T>) {
        ops.getNumbers = [](const void* value) {
            Vec4 numbers{};
            // Only sizeof(T) bytes are copied and the rest stays zero: Vec2(3, 4) becomes (3, 4,
            // 0, 0). The setter copies the same number of bytes back and ignores the other
            // components.
            __builtin_memcpy(&numbers.x, value, sizeof(T));
            return numbers;
        };
        ops.setNumbers = [](void* value, const Vec4& numbers) {
            __builtin_memcpy(value, &numbers, sizeof(T));
        };
    }
    return ops;
}

} // namespace detail

// Being inline, this is one object per type across the whole program.
template <class T>
inline constexpr ValueOps OpsOf = detail::MakeOps<T>();

} // namespace engine
