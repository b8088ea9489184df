#pragma once
// A map keyed by object identity that keeps its keys in insertion order, so runs that go through
// it are deterministic. Holds its keys strongly.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value> class ZephIdentityMap {
public:
    using Entry = std::pair<std::shared_ptr<Key>, Value>;

    [[nodiscard]] Value* find(const Key* key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    [[nodiscard]] const Value* find(const Key* key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    [[nodiscard]] bool contains(const Key* key) const { return index_.count(key) != 0; }
    // Stores under the key, replacing the value in place when the key is already there.
    Value& set(std::shared_ptr<Key> key, Value value) {
        if (auto* existing = find(key.get())) {
            *existing = std::move(value);
            return *existing;
        }
        index_[key.get()] = entries_.size();
        entries_.emplace_back(std::move(key), std::move(value));
        return entries_.back().second;
    }
    void erase(const Key* key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found->second));
        reindex();
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] std::vector<Entry>& entries() { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    void reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first.get()] = i;
    }

    std::vector<Entry> entries_;
    std::unordered_map<const Key*, std::size_t> index_;
};
