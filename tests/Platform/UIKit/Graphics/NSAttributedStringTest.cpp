/*
 * Checks how attributed text keeps its characters and attributes in step. Positions are UTF-16
 * units while the text itself is UTF-8, so each edit or lookup has to translate between the two.
 * Attributes live in runs that split where a new range cuts them and merge when neighbours become
 * equal. The tests build a string, change it through ranges, some of them running past the end,
 * and read back text, runs and attribute values.
 */
#include "UIKit/NSAttributedString.hpp"

#include "UIKit/NSStringDrawing.hpp"

#include <gtest/gtest.h>

namespace {

using Key = NSAttributedString::Key;

const UIColor red(1, 0, 0, 1);
const UIColor blue(0, 0, 1, 1);

// Unit 4 is the second half of the emoji's surrogate pair, so it maps back to byte 6, where the
// emoji starts, and never into the middle of a character. Unit 99 is past the end and gives 11,
// the text's size in bytes.
TEST(NSAttributedStringTest, PositionsAreUTF16UnitsOverUTF8Text) {
    // "é" is one unit in two bytes, "€" one in three, "😀" two in four.
    const auto string = NSMutableAttributedString::make("aé€😀b");
    EXPECT_EQ(string->length(), 6u);
    EXPECT_EQ(NSString::length(string->string()), 6u);

    struct Case {
        std::size_t utf16;
        std::size_t byte;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, 6}, {5, 10}, {6, 11}, {99, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf16);
        EXPECT_EQ(string->byteOffset(c.utf16), c.byte);
        EXPECT_EQ(NSString::byteOffset(string->string(), c.utf16), c.byte);
    }
    EXPECT_EQ(string->utf16Offset(6), 3u);
    EXPECT_EQ(string->utf16Offset(10), 5u);

    // The range {3, 2} covers both halves of the emoji, so unit 4 is red while its neighbours at 2
    // and 5 have no colour.
    string->addAttribute(Key::foregroundColor, red, {3, 2});
    EXPECT_EQ(string->attributedSubstring({3, 2})->string(), "😀");
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 4), red);
    EXPECT_FALSE(string->attribute<UIColor>(Key::foregroundColor, 2));
    EXPECT_FALSE(string->attribute<UIColor>(Key::foregroundColor, 5));
}

TEST(NSAttributedStringTest, AttributesOverlapSplitAndMergeIntoRuns) {
    const auto string = NSMutableAttributedString::make("0123456789", {{Key::kern, 1.0}});
    string->addAttribute(Key::foregroundColor, red, {2, 4});
    // Blue overwrites the second half of red: red keeps units 2 and 3, blue holds 4 to 7. The
    // effective ranges below, {2, 2} and {4, 4}, follow from this.
    string->addAttribute(Key::foregroundColor, blue, {4, 4});
    string->addAttribute(Key::underlineStyle, NSUnderlineStyle::single, {0, 10});

    NSRange range;
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 3), red);
    EXPECT_TRUE(string->attribute(Key::foregroundColor, 3, &range));
    EXPECT_EQ(range, (NSRange{2, 2}));
    EXPECT_TRUE(string->attribute(Key::foregroundColor, 7, &range));
    EXPECT_EQ(range, (NSRange{4, 4}));
    // One key's range spans runs that differ in other keys.
    EXPECT_TRUE(string->attribute(Key::kern, 5, &range));
    EXPECT_EQ(range, (NSRange{0, 10}));
    EXPECT_EQ(string->attribute<int>(Key::underlineStyle, 9), NSUnderlineStyle::single);

    // Without colours, kern and underline are the same over all ten units, so a single run
    // remains.
    string->removeAttribute(Key::foregroundColor, {0, 10});
    EXPECT_EQ(string->runs().size(), 1u) << "equal neighbours merge again";

    // Setting attributes replaces the whole set, unlike adding one, so kern is gone from unit 5
    // on. The length of 100 is clipped to the five units left.
    string->setAttributes({{Key::baselineOffset, 2.0}}, {5, 100});
    EXPECT_FALSE(string->attribute(Key::kern, 5));
    EXPECT_EQ(string->attribute<CGFloat>(Key::baselineOffset, 9), 2.0);
    EXPECT_TRUE(string->attributes(10).empty()) << "nothing past the end";
}

TEST(NSAttributedStringTest, EditsKeepTheAttributesOfTheTextAroundThem) {
    const auto string = NSMutableAttributedString::make("Hello", {{Key::foregroundColor, red}});
    string->append(*NSAttributedString::make(" wörld", {{Key::foregroundColor, blue}}));
    EXPECT_EQ(string->string(), "Hello wörld");
    EXPECT_EQ(string->length(), 11u);
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 6), blue);

    // The replacement takes the attributes of the text it replaces: "Hi" is red, and blue now
    // begins at unit 2.
    string->replaceCharacters({0, 5}, "Hi");
    EXPECT_EQ(string->string(), "Hi wörld");
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 1), red);
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 2), blue);

    // An insertion at the very end has no character after it and takes the blue of the one before.
    string->replaceCharacters({8, 0}, "!");
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 8), blue);
    const auto copy = string->copy();
    EXPECT_TRUE(copy->isEqual(*string));
    string->replaceCharacters({2, 100}, "");
    EXPECT_EQ(string->string(), "Hi");
    EXPECT_EQ(copy->string(), "Hi wörld!") << "a copy is independent";
    EXPECT_FALSE(copy->isEqual(*string));
}

TEST(NSAttributedStringTest, RangesPastTheEndAreClipped) {
    const auto string = NSMutableAttributedString::make("abc");
    string->addAttribute(Key::foregroundColor, red, {2, 50});
    // This range starts past the end and changes nothing, so the runs are just "ab" and the red
    // "c".
    string->addAttribute(Key::foregroundColor, blue, {40, 2});
    EXPECT_EQ(string->attribute<UIColor>(Key::foregroundColor, 2), red);
    EXPECT_EQ(string->runs().size(), 2u);
    EXPECT_EQ(string->attributedSubstring({1, 10})->string(), "bc");

    const auto empty = NSMutableAttributedString::make("");
    empty->addAttribute(Key::foregroundColor, red, {0, 1});
    EXPECT_EQ(empty->length(), 0u);
    EXPECT_TRUE(empty->runs().empty());
}

TEST(NSAttributedStringTest, MalformedUTF8IsReplacedNotTrusted) {
    // The byte C3 announces a second byte, but "b" cannot be one, so only C3 is replaced and "b"
    // survives. Each bad byte becomes U+FFFD, three bytes but one unit, hence a length of 4. The
    // literal is split so that "b" is not read as another hex digit.
    const auto string = NSAttributedString::make(std::string("a\xC3") + "b\xFF");
    EXPECT_EQ(string->string(), "a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD");
    EXPECT_EQ(string->length(), 4u);
}

TEST(NSAttributedStringTest, ParagraphStylesAreHeldNotCopied) {
    const auto style = NSMutableParagraphStyle::make();
    const auto string = NSMutableAttributedString::make("text");
    string->addAttribute(Key::paragraphStyle, style, {0, 4});
    // Changed after it was attached, the style still shows the new height through the string,
    // because the attribute holds the same object.
    style->setMinimumLineHeight(30);

    const auto held = string->attribute<std::shared_ptr<NSParagraphStyle>>(Key::paragraphStyle, 0);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->get(), style.get());
    EXPECT_EQ((*held)->minimumLineHeight(), 30);
    EXPECT_TRUE(std::dynamic_pointer_cast<NSMutableParagraphStyle>(*held));

    // Equality looks at the settings; a copy of the style is an equal style.
    const auto other = NSMutableAttributedString::make("text");
    other->addAttribute(Key::paragraphStyle, style->mutableCopy(), {0, 4});
    EXPECT_TRUE(other->isEqual(*string));
    // Only the original style changes here; the copy held by the other string keeps its spacing,
    // so the two strings stop being equal.
    style->setLineSpacing(4);
    EXPECT_FALSE(other->isEqual(*string));
}

} // namespace
