// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A dictionary that is stored as two parallel lists, `keys` and `values`. The pairs enumerate
// in insertion order (so a write and a read keep the order). OnBeforeSerialize fills the lists
// from the pairs; OnAfterDeserialize rebuilds the pairs from the lists. Lookups are linear:
// the dictionaries this is meant for are small.
template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : m_pairs) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        m_pairs.clear();
        if (keys.size() != values.size())
            throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                                     std::to_string(values.size()) +
                                     " values after deserialization. Make sure that both key and "
                                     "value types are serializable.");
        for (size_t i = 0; i < keys.size(); ++i) Add(keys[i], values[i]);
    }

    // Fails for a key that is already present, like adding a repeated key to any dictionary.
    void Add(const TKey& key, const TValue& value) {
        if (Find(key) != m_pairs.end())
            throw std::invalid_argument("An item with the same key has already been added");
        m_pairs.emplace_back(key, value);
    }

    // The value under the key, added with a default value when missing.
    TValue& operator[](const TKey& key) {
        auto it = Find(key);
        if (it == m_pairs.end()) return m_pairs.emplace_back(key, TValue{}).second;
        return it->second;
    }

    const TValue& at(const TKey& key) const {
        auto it = Find(key);
        if (it == m_pairs.end()) throw std::out_of_range("key not found in dictionary");
        return it->second;
    }

    bool ContainsKey(const TKey& key) const { return Find(key) != m_pairs.end(); }

    bool Remove(const TKey& key) {
        auto it = Find(key);
        if (it == m_pairs.end()) return false;
        m_pairs.erase(it);
        return true;
    }

    void Clear() { m_pairs.clear(); }
    size_t Count() const { return m_pairs.size(); }

    auto begin() const { return m_pairs.begin(); }
    auto end() const { return m_pairs.end(); }

private:
    using Pairs = std::vector<std::pair<TKey, TValue>>;

    typename Pairs::iterator Find(const TKey& key) {
        for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it)
            if (it->first == key) return it;
        return m_pairs.end();
    }
    typename Pairs::const_iterator Find(const TKey& key) const {
        for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it)
            if (it->first == key) return it;
        return m_pairs.end();
    }

    Pairs m_pairs;
};
