/*
 * Checks that shuffles repeat for equal seeds, keep their values and reach every order, and that
 * the shared source can be replaced. The replacement belongs to the running process, so the
 * fixture's launch and terminate keep it from reaching other tests.
 */
#include "Foundation/RandomSource.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using Foundation::RandomSource;

namespace {

class RandomSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(RandomSourceTest, ASeededSourceDrawsTheSameEveryTime) {
    RandomSource first(42);
    RandomSource second(42);
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    first.shuffle(a);
    second.shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "a shuffle keeps every value";
}

TEST_F(RandomSourceTest, EveryOrderOfThreeCanComeOut) {
    RandomSource source(7);
    std::set<std::vector<int>> seen;
    // Three values have 3! = 6 orders. The fixed seed draws the same 300 shuffles on each run, so
    // the result does not vary by chance.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> values{1, 2, 3};
        source.shuffle(values);
        seen.insert(values);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(RandomSourceTest, RandomElementOfNothingIsNothingAndTheSharedSourceCanBeReplaced) {
    RandomSource source(1);
    // An empty vector gives an empty optional, so callers must check before using the element.
    EXPECT_FALSE(source.randomElement(std::vector<int>{}));
    EXPECT_EQ(source.randomElement(std::vector<int>{9}), 9);

    const auto seeded = Foundation::makeShared<RandomSource>(3);
    RandomSource::setShared(seeded);
    EXPECT_EQ(RandomSource::shared(), seeded);
    // Replacing the process drops the source installed above.
    Foundation::Process::launch();
    EXPECT_NE(RandomSource::shared(), seeded) << "a new process draws from a source of its own";
}

} // namespace
