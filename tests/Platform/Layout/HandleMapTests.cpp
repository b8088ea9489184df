#include "Layout/detail/HandleMap.hpp"

#include "Layout/Variable.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <unordered_map>
#include <vector>

using Layout::Variable;
using Layout::detail::HandleMap;

namespace {

// The map's contents as a plain map from id to value, for comparing with a reference.
std::unordered_map<const void*, int> contents(const HandleMap<Variable, int>& map) {
    std::unordered_map<const void*, int> out;
    for (const auto& [key, value] : map)
        out.emplace(key.id(), value);
    return out;
}

TEST(HandleMapTest, InsertsFindsAndErases) {
    HandleMap<Variable, int> map;
    Variable a("a");
    Variable b("b");
    EXPECT_EQ(map.find(a), nullptr);
    EXPECT_FALSE(map.erase(a));

    const auto [first, made] = map.tryEmplace(a, 1);
    EXPECT_TRUE(made);
    EXPECT_EQ(*first, 1);
    // A second insertion under the same handle (or a copy of it) keeps the first value.
    const auto [again, madeAgain] = map.tryEmplace(Variable(a), 2);
    EXPECT_FALSE(madeAgain);
    EXPECT_EQ(*again, 1);
    map.tryEmplace(b, 3);
    EXPECT_EQ(map.size(), 2u);

    EXPECT_TRUE(map.erase(a));
    EXPECT_FALSE(map.contains(a));
    ASSERT_NE(map.find(b), nullptr);
    EXPECT_EQ(*map.find(b), 3);

    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(b));
    map.tryEmplace(b, 4);
    EXPECT_EQ(*map.find(b), 4);
}

// Random insertions and erasures over a few thousand handles (enough to grow the index several
// times and to wrap probe runs around its end) agree with a node-based map at every step; erasing
// in the middle of probe runs is what can lose an entry.
TEST(HandleMapTest, AgreesWithAReferenceMapUnderRandomChanges) {
    std::vector<Variable> handles(3000);
    HandleMap<Variable, int> map;
    std::unordered_map<const void*, int> reference;
    std::mt19937 random(47);
    for (int step = 0; step < 40000; ++step) {
        const Variable& key = handles[random() % handles.size()];
        const int value = static_cast<int>(random() % 1000);
        switch (random() % 3) {
        case 0:
        case 1: {
            const bool made = map.tryEmplace(key, value).second;
            EXPECT_EQ(made, reference.emplace(key.id(), value).second);
            break;
        }
        default:
            EXPECT_EQ(map.erase(key), reference.erase(key.id()) == 1);
            break;
        }
        if (step % 4000 == 0) {
            ASSERT_EQ(contents(map), reference) << "after step " << step;
        }
    }
    ASSERT_EQ(contents(map), reference);
    for (const Variable& key : handles) {
        const int* found = map.find(key);
        const auto expected = reference.find(key.id());
        ASSERT_EQ(found != nullptr, expected != reference.end());
        if (found) {
            EXPECT_EQ(*found, expected->second);
        }
    }
    // Emptied one by one, then reused.
    for (const Variable& key : handles)
        map.erase(key);
    EXPECT_TRUE(map.empty());
    for (std::size_t i = 0; i < 100; ++i)
        map.tryEmplace(handles[i], static_cast<int>(i));
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_EQ(*map.find(handles[i]), static_cast<int>(i));
}

} // namespace
