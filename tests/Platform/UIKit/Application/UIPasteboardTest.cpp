/*
 * Checks the general pasteboard: expiry, replacement of items, reading and writing text, and use
 * from two threads. Items map a type to a value, and a write replaces the whole content together
 * with its options. Expiry runs on the simulated clock, so the tests move time with advance()
 * instead of waiting.
 */
#include "UIKit/UIPasteboard.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using Foundation::Data;
using Foundation::Date;
using Foundation::Process;

class UIPasteboardTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }

    static void advance(double seconds) { Process::current().mainRunLoop().advance(seconds); }
};

TEST_F(UIPasteboardTest, AnExpiringItemStaysUntilItsDateAndThenVanishes) {
    const auto pasteboard = UIPasteboard::general();
    const UIPasteboard::Item sticker = {{"sticker.image", Data{0x89, 'P', 'N', 'G'}},
                                        {"sticker.topColor", "#FFFFFF"}};
    const auto expiry = Date::now().addingTimeInterval(300);
    pasteboard->setItems({sticker}, {.expirationDate = expiry});

    // A tenth of a second before the date the item and its options are intact; the next step lands
    // on the date itself, which already counts as expired.
    advance(299.9);
    ASSERT_EQ(pasteboard->numberOfItems(), 1u);
    EXPECT_EQ(pasteboard->items().front(), sticker);
    EXPECT_EQ(pasteboard->options().expirationDate, expiry);
    // Read after the write, so the one further change counted below is the expiry itself, made
    // without a call to the pasteboard's setters.
    const auto countBefore = pasteboard->changeCount();

    advance(0.1);
    EXPECT_TRUE(pasteboard->items().empty());
    EXPECT_EQ(pasteboard->options(), UIPasteboard::Options{});
    EXPECT_EQ(pasteboard->changeCount(), countBefore + 1);
}

TEST_F(UIPasteboardTest, ItemsWithoutADateStayAndNewItemsReplaceOldOnes) {
    const auto pasteboard = UIPasteboard::general();
    pasteboard->setItems({{{"a", 1}}, {{"b", 2.5}}});
    // Thirty days without a date remove nothing.
    advance(86400 * 30);
    ASSERT_EQ(pasteboard->numberOfItems(), 2u);

    pasteboard->setItems({{{"c", true}}}, {.expirationDate = Date::now().addingTimeInterval(1)});
    ASSERT_EQ(pasteboard->numberOfItems(), 1u);
    EXPECT_EQ(pasteboard->items().front().at("c"), Foundation::PropertyListValue(true));
    // A later write without a date is not cut short by the earlier one's.
    pasteboard->setString("kept");
    advance(2);
    EXPECT_EQ(pasteboard->string(), "kept");
}

TEST_F(UIPasteboardTest, StringReadsTheFirstTextAndWritingItReplacesOrClears) {
    const auto pasteboard = UIPasteboard::general();
    EXPECT_EQ(pasteboard->string(), std::nullopt);
    EXPECT_FALSE(pasteboard->hasStrings());

    // A text stored under another type, or a non-text value under the text type, is no string.
    pasteboard->setItems({{{"public.png", Data{1, 2}}},
                          {{UIPasteboard::plainTextType, 42}},
                          {{UIPasteboard::plainTextType, "second"}},
                          {{UIPasteboard::plainTextType, "third"}}});
    // Items are searched in order: the first has another type, the second holds a number, so the
    // third gives the text and the fourth is not reached.
    EXPECT_EQ(pasteboard->string(), "second");

    pasteboard->setString("Line one\nLine two");
    ASSERT_EQ(pasteboard->numberOfItems(), 1u);
    EXPECT_EQ(pasteboard->items().front(),
              (UIPasteboard::Item{{UIPasteboard::plainTextType, "Line one\nLine two"}}));

    // No value clears the pasteboard altogether, rather than storing an item with empty text.
    pasteboard->setString(std::nullopt);
    EXPECT_TRUE(pasteboard->items().empty());
    EXPECT_FALSE(pasteboard->hasStrings());
}

TEST_F(UIPasteboardTest, IsTheProcessesOneInstanceAndSafeFromAnotherThread) {
    EXPECT_EQ(UIPasteboard::general(), UIPasteboard::general());
    const auto pasteboard = UIPasteboard::general();
    const auto before = pasteboard->changeCount();
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i)
            pasteboard->setString(std::to_string(i));
    });
    // What these reads return depends on timing, so the values are ignored; they are here to
    // overlap with the writes.
    for (int i = 0; i < 200; ++i)
        (void)pasteboard->string();
    // Joining first makes the result definite: the last write was "199", and 200 writes raise the
    // count by exactly 200, so none was lost.
    writer.join();
    EXPECT_EQ(pasteboard->string(), "199");
    EXPECT_EQ(pasteboard->changeCount(), before + 200);

    Process::relaunch();
    // A relaunch makes a new instance, so a pointer kept across one no longer refers to the
    // general pasteboard.
    EXPECT_NE(UIPasteboard::general(), pasteboard);
}

} // namespace
