/*
 * Keeps keys and values in two vectors where the same index belongs to the same entry. Every
 * lookup goes through IndexOf, a linear search, and Check enforces equal lengths and unique keys
 * once the lists have been read.
 */
#pragma once

#include "engine/core/schema.h"

#include <algorithm>

namespace ostrel {

/// A small map that keeps the order in which its keys came, and is stored as two parallel lists.
template <class Key, class Value>
class SerializableDictionary {
public:
    static void Describe(engine::Schema<SerializableDictionary>& schema) {
        schema.Field("serialisedKeys", &SerializableDictionary::serialisedKeys);
        schema.Field("serialisedValues", &SerializableDictionary::serialisedValues);
        schema.AfterRead(&SerializableDictionary::Check);
    }

    const std::vector<Key>& Keys() const { return serialisedKeys; }
    const std::vector<Value>& Values() const { return serialisedValues; }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const std::size_t index = IndexOf(key);
        return index < serialisedKeys.size() ? &serialisedValues[index] : nullptr;
    }

    /// Appends the key when it is absent.
    Value& operator[](const Key& key) {
        // A new key may reallocate the vectors, so a reference returned earlier must not be kept
        // across an insertion.
        const std::size_t index = IndexOf(key);
        if (index == serialisedKeys.size()) {
            serialisedKeys.push_back(key);
            serialisedValues.emplace_back();
        }
        return serialisedValues[index];
    }

private:
    std::size_t IndexOf(const Key& key) const {
        // Gives the size of the list when the key is absent, which callers use as "not found".
        return std::ranges::find(serialisedKeys, key) - serialisedKeys.begin();
    }

    void Check() const {
        if (serialisedKeys.size() != serialisedValues.size()) {
            throw engine::Error(
                "there are {} keys and {} values after deserialization. Make sure that both key "
                "and value types are serializable.",
                serialisedKeys.size(), serialisedValues.size());
        }

        for (std::size_t index = 0; index < serialisedKeys.size(); ++index) {
            // IndexOf finds the first match, so a repeat gives a smaller index: with keys a, b, a,
            // index 2 yields 0 and throws.
            if (IndexOf(serialisedKeys[index]) != index) {
                throw engine::Error("the key {} is there twice", serialisedKeys[index]);
            }
        }
    }

    // Must grow together with serialisedValues, since Find uses an index from here to read there.
    std::vector<Key> serialisedKeys;
    std::vector<Value> serialisedValues;
};

} // namespace ostrel
