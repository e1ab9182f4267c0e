/*
 * Keeps entries in a vector for their order and a hash index beside it for quick look-up. In the
 * map the index holds each key's position in the vector, while in the set it only records
 * presence. Every change has to update both containers together, or look-ups would reach the wrong
 * entry. Removal is therefore linear in the number of entries, whereas finding a key takes
 * constant time on average.
 */
#pragma once
// A map that remembers insertion order, for maps and sets whose order is saved or decides a tie.
// Look-ups are by hash; iteration and erasure keep the order of first insertion.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Brindlemoor {

template <class Key, class Value, class Hash = std::hash<Key>> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    // When a key occurs twice in the list, the later value wins but the place of the first stays.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) {
            Insert(entry.first, entry.second);
        }
    }

    [[nodiscard]] std::size_t size() const { return Entries.size(); }
    [[nodiscard]] bool empty() const { return Entries.empty(); }
    // The key of an entry can be written through this iterator, but must not be: the index would
    // still hold the old one.
    iterator begin() { return Entries.begin(); }
    iterator end() { return Entries.end(); }
    const_iterator begin() const { return Entries.begin(); }
    const_iterator end() const { return Entries.end(); }

    [[nodiscard]] bool Contains(const Key& key) const { return Index.contains(key); }

    // Inserts or replaces; a replaced key keeps its place.
    Value& Insert(const Key& key, Value value) {
        if (auto found = Index.find(key); found != Index.end()) {
            return Entries[found->second].second = std::move(value);
        }
        // The size before the append is the position the new entry will get, so the index is
        // filled first.
        Index.emplace(key, Entries.size());
        Entries.emplace_back(key, std::move(value));
        return Entries.back().second;
    }

    // Inserts only when absent; true when it did.
    bool TryAdd(const Key& key, Value value) {
        // Checked here because Insert would overwrite the present value.
        if (Contains(key)) {
            return false;
        }
        Insert(key, std::move(value));
        return true;
    }

    // Reading an absent key adds it with a default value at the end; use Find to look without
    // adding.
    Value& operator[](const Key& key) {
        if (auto found = Index.find(key); found != Index.end()) {
            return Entries[found->second].second;
        }
        return Insert(key, Value{});
    }

    // The pointer leads into the vector, so adding a new key or erasing one can invalidate it.
    Value* Find(const Key& key) {
        auto found = Index.find(key);
        return found == Index.end() ? nullptr : &Entries[found->second].second;
    }
    const Value* Find(const Key& key) const {
        auto found = Index.find(key);
        return found == Index.end() ? nullptr : &Entries[found->second].second;
    }

    bool Erase(const Key& key) {
        auto found = Index.find(key);
        if (found == Index.end()) {
            return false;
        }
        // Copied because the loop below still needs it after the index entry is gone.
        const std::size_t position = found->second;
        Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(position));
        Index.erase(found);
        // Entries behind the gap have moved up by one. With a, b, c at 0, 1, 2, erasing b leaves c
        // at 1, and its stored position must follow.
        for (auto& [otherKey, otherPosition] : Index) {
            if (otherPosition > position) {
                --otherPosition;
            }
        }
        return true;
    }

    void Clear() {
        Entries.clear();
        Index.clear();
    }

    [[nodiscard]] const std::vector<Entry>& Items() const { return Entries; }

private:
    std::vector<Entry> Entries;
    std::unordered_map<Key, std::size_t, Hash> Index;
};

// A set that remembers insertion order.
template <class Key, class Hash = std::hash<Key>> class OrderedSet {
public:
    // A key already present keeps its place and false is returned.
    bool Add(const Key& key) {
        if (Index.contains(key)) {
            return false;
        }
        Index.emplace(key);
        Keys.push_back(key);
        return true;
    }
    bool Remove(const Key& key) {
        // The index decides whether the key is present, so the search through the vector below is
        // sure to find it.
        if (Index.erase(key) == 0) {
            return false;
        }
        Keys.erase(std::find(Keys.begin(), Keys.end(), key));
        return true;
    }
    [[nodiscard]] bool Contains(const Key& key) const { return Index.contains(key); }
    [[nodiscard]] std::size_t size() const { return Keys.size(); }
    [[nodiscard]] bool empty() const { return Keys.empty(); }
    // Iteration is read-only, so a key cannot be changed behind the index.
    auto begin() const { return Keys.begin(); }
    auto end() const { return Keys.end(); }
    void Clear() {
        Keys.clear();
        Index.clear();
    }
    [[nodiscard]] const std::vector<Key>& Items() const { return Keys; }

private:
    std::vector<Key> Keys;
    std::unordered_set<Key, Hash> Index;
};

} // namespace Brindlemoor
