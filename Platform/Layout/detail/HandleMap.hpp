#pragma once
// HandleMap<Key, Value> is the solver's map from handles (variables, constraints: anything with
// an id()) to what it keeps about them. A screen's solver holds thousands of them and a new
// screen builds the map anew, so it is flat: the entries lie in one array in the order they came
// (an erased entry's place takes the last one), found through an open-addressing index of
// positions probed linearly, where a node-based map would allocate, and later free, a node per
// entry. Pointers to values stay valid until the next insertion or erasure. clear() keeps both
// arrays for the next build. Single-threaded, as the solver is.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace Layout::detail {

template <typename Key, typename Value> class HandleMap {
public:
    using Entry = std::pair<Key, Value>;

    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }

    [[nodiscard]] Value* find(const Key& key) noexcept {
        const std::size_t slot = slotOf(key.id());
        return slot == npos ? nullptr : &entries_[index_[slot]].second;
    }
    [[nodiscard]] const Value* find(const Key& key) const noexcept {
        const std::size_t slot = slotOf(key.id());
        return slot == npos ? nullptr : &entries_[index_[slot]].second;
    }
    [[nodiscard]] bool contains(const Key& key) const noexcept { return find(key) != nullptr; }

    // The value under `key`, made from `args` if there was none; and whether it was made.
    template <typename... Args> std::pair<Value*, bool> tryEmplace(const Key& key, Args&&... args) {
        if (Value* found = find(key)) return {found, false};
        if ((entries_.size() + 1) * 2 > index_.size()) grow();
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        std::size_t slot = home(key.id());
        while (index_[slot] != vacant)
            slot = next(slot);
        index_[slot] = static_cast<std::uint32_t>(entries_.size() - 1);
        return {&entries_.back().second, true};
    }

    // Removes the entry of `key`; returns whether there was one.
    bool erase(const Key& key) {
        const std::size_t slot = slotOf(key.id());
        if (slot == npos) return false;
        const std::uint32_t position = index_[slot];
        unlink(slot);
        const auto last = static_cast<std::uint32_t>(entries_.size() - 1);
        if (position != last) {
            // The last entry moves into the freed place; its index slot follows it.
            const std::size_t moved = slotOf(entries_[last].first.id());
            assert(moved != npos && "an entry missing from the index");
            index_[moved] = position;
            entries_[position] = std::move(entries_[last]);
        }
        entries_.pop_back();
        return true;
    }

    void clear() noexcept {
        entries_.clear();
        for (auto& position : index_)
            position = vacant;
    }

private:
    static constexpr std::uint32_t vacant = ~std::uint32_t{0};
    static constexpr std::size_t npos = ~std::size_t{0};

    [[nodiscard]] std::size_t home(const void* id) const noexcept {
        // Handles are heap addresses: the low bits say little, a multiplicative hash spreads them.
        const auto bits = reinterpret_cast<std::uintptr_t>(id) >> 4;
        return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & (index_.size() - 1);
    }
    [[nodiscard]] std::size_t next(std::size_t slot) const noexcept {
        return (slot + 1) & (index_.size() - 1);
    }
    // The index slot of the entry with `id`, or npos.
    [[nodiscard]] std::size_t slotOf(const void* id) const noexcept {
        if (index_.empty()) return npos;
        for (std::size_t slot = home(id);; slot = next(slot)) {
            const std::uint32_t position = index_[slot];
            if (position == vacant) return npos;
            if (entries_[position].first.id() == id) return slot;
        }
    }
    // Empties `slot` and moves later entries of its probe run back, so that every entry stays
    // reachable from its home slot without markers for erased ones.
    void unlink(std::size_t slot) noexcept {
        std::size_t hole = slot;
        for (std::size_t probe = next(slot);; probe = next(probe)) {
            const std::uint32_t position = index_[probe];
            if (position == vacant) break;
            const std::size_t wanted = home(entries_[position].first.id());
            // The entry may fill the hole unless its home lies after the hole, up to the probe.
            const bool homeAfterHole = hole <= probe ? (hole < wanted && wanted <= probe)
                                                     : (hole < wanted || wanted <= probe);
            if (homeAfterHole) continue;
            index_[hole] = position;
            hole = probe;
        }
        index_[hole] = vacant;
    }
    void grow() {
        const std::size_t size = index_.empty() ? 64 : index_.size() * 2;
        index_.assign(size, vacant);
        for (std::size_t position = 0; position < entries_.size(); ++position) {
            std::size_t slot = home(entries_[position].first.id());
            while (index_[slot] != vacant)
                slot = next(slot);
            index_[slot] = static_cast<std::uint32_t>(position);
        }
    }

    std::vector<Entry> entries_;
    // Positions in entries_ by hashed id; a power of two long, at most half full.
    std::vector<std::uint32_t> index_;
};

} // namespace Layout::detail
