#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qc {

// A map that iterates in first-insertion order; assigning to an existing key
// keeps its position. Lookups go through a hash index, so histories of tens of
// thousands of days stay cheap to load and query.
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items)
    {
        for (const auto &item : items)
            set(item.first, item.second);
    }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void reserve(std::size_t n)
    {
        m_items.reserve(n);
        m_index.reserve(n);
    }

    // The entry at a position in insertion order.
    const value_type &entryAt(std::size_t index) const { return m_items[index]; }

    bool contains(const K &key) const { return m_index.count(key) != 0; }

    const V *find(const K &key) const
    {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_items[it->second].second;
    }

    V *find(const K &key)
    {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_items[it->second].second;
    }

    V valueOr(const K &key, V fallback) const
    {
        const V *v = find(key);
        return v ? *v : fallback;
    }

    // Inserts at the end, or overwrites in place.
    V &set(const K &key, V value)
    {
        const auto [it, inserted] = m_index.try_emplace(key, m_items.size());
        if (inserted) {
            m_items.emplace_back(key, std::move(value));
            return m_items.back().second;
        }
        V &slot = m_items[it->second].second;
        slot = std::move(value);
        return slot;
    }

    // Returns the value under key, appending a default-constructed one first
    // when the key is new.
    V &at(const K &key)
    {
        const auto [it, inserted] = m_index.try_emplace(key, m_items.size());
        if (inserted)
            m_items.emplace_back(key, V{});
        return m_items[it->second].second;
    }

    // Removes the key; later entries keep their order. Cheapest at the end,
    // where the newest entries are.
    bool erase(const K &key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        const std::size_t at = it->second;
        m_index.erase(it);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < m_items.size(); ++i)
            m_index[m_items[i].first] = i;
        return true;
    }

    void clear()
    {
        m_items.clear();
        m_index.clear();
    }

    friend bool operator==(const OrderedMap &a, const OrderedMap &b) { return a.m_items == b.m_items; }

private:
    std::vector<value_type> m_items;
    std::unordered_map<K, std::size_t> m_index;
};

} // namespace qc
