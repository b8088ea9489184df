/*
 * Exercises the helpers that find pieces of text and style them in attributed strings. Ranges come
 * from a search counted in UTF-16 units, and the styling calls write font, baseline offset,
 * colour, underline and paragraph style over such ranges. The tests read attributes back at single
 * indexes, inside and just outside a range, to show where a change stops. Paragraph styles are
 * shared objects, so some checks compare pointers as well as values.
 */
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Key = NSAttributedString::Key;
using StylePtr = std::shared_ptr<NSParagraphStyle>;

class AttributedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // A missing attribute becomes a null pointer. The pointer is the one stored in the string, not
    // a copy, so tests can compare identity and see later changes through it.
    static StylePtr styleAt(const NSAttributedString& string, std::size_t at) {
        return string.attribute<StylePtr>(Key::paragraphStyle, at).value_or(nullptr);
    }
};

TEST_F(AttributedTextTest, RangesFindEveryOccurrenceWithoutOverlap) {
    struct Case {
        const char* text;
        const char* piece;
        std::vector<NSRange> expected;
    };
    // The search goes on after the end of a match: in "banana" the "ana" at 1 ends at 4, so the
    // overlapping one at 3 is not reported. Offsets are UTF-16 units: "é" takes one and the emoji
    // two, which puts the second "é" at 3. Matching is case-sensitive, and an empty piece matches
    // nothing instead of looping.
    const Case cases[] = {
        {"banana", "ana", {{1, 3}}},
        {"aaaa", "aa", {{0, 2}, {2, 2}}},
        {"x-x-x", "x", {{0, 1}, {2, 1}, {4, 1}}},
        {"é😀é", "é", {{0, 1}, {3, 1}}},
        {"Your score is Good", "Good", {{14, 4}}},
        {"abc", "ABC", {}},
        {"abc", "", {}},
        {"", "a", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.piece);
        EXPECT_EQ(ranges(c.text, c.piece), c.expected);
    }
}

TEST_F(AttributedTextTest, ApplyLineHeightCentresTheFontInTheStylesLine) {
    const auto string = NSMutableAttributedString::make("Puls über 60 😀");
    // "Puls " fills indexes 0 to 4, so the word covers 5 to 8, and 4 and 9 are the nearest indexes
    // outside. Counted in UTF-8 bytes the length would be 5, because "ü" takes two.
    const NSRange range{5, 4}; // "über", counted in UTF-16
    applyLineHeight(*string, TextStyle::semibold17, NSTextAlignment::center,
                    NSLineBreakMode::byTruncatingTail, false, range);

    const auto font = TextStyle(TextStyle::semibold17).font();
    ASSERT_TRUE(font);
    EXPECT_EQ(string->attribute<UIFont>(Key::font, 5), font);
    EXPECT_FALSE(string->attribute(Key::font, 4)) << "outside the range";
    EXPECT_FALSE(string->attribute(Key::font, 9));
    const auto offset = string->attribute<CGFloat>(Key::baselineOffset, 8);
    ASSERT_TRUE(offset);
    // Half of the room left in the 22-point line lifts the text to its middle. A font with a line
    // height of 20 would be raised by 1.
    EXPECT_DOUBLE_EQ(*offset, (22 - font->lineHeight()) / 2);

    const auto style = styleAt(*string, 6);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->minimumLineHeight(), 22);
    EXPECT_EQ(style->maximumLineHeight(), 22);
    EXPECT_EQ(style->alignment(), NSTextAlignment::center);
    EXPECT_EQ(style->lineBreakMode(), NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(style->lineBreakStrategy(), NSLineBreakStrategy::standard);
    EXPECT_EQ(style->lineSpacing(), 0);

    const auto whole = NSMutableAttributedString::make("abc");
    applyLineHeight(*whole, TextStyle::regular15, NSTextAlignment::left);
    // Filled by the lookup with the run over which the attribute holds, which shows how far the
    // call reached.
    NSRange effective;
    EXPECT_TRUE(whole->attribute(Key::baselineOffset, 0, &effective));
    EXPECT_EQ(effective, (NSRange{0, 3})) << "no range means the whole string";
    EXPECT_EQ(styleAt(*whole, 0)->lineBreakMode(), NSLineBreakMode::byWordWrapping)
        << "no line-break mode leaves the style's own";
}

TEST_F(AttributedTextTest, WithoutItsFontAStyleStillSetsLineHeightAndHalfOffset) {
    const auto empty = Foundation::Process::current().sandboxRoot() / "NoFonts";
    std::filesystem::create_directories(empty);
    // The font map is looked up in the bundle's resources, so an empty folder leaves the style
    // without a font.
    Foundation::Bundle::main()->setResourcePath(empty);

    const auto string = NSMutableAttributedString::make("abc");
    applyLineHeight(*string, TextStyle::semibold17, NSTextAlignment::natural);
    EXPECT_FALSE(string->attribute(Key::font, 0));
    // With no font the offset is worked out as if its line height were 0: (22 - 0) / 2 = 11.
    EXPECT_EQ(string->attribute<CGFloat>(Key::baselineOffset, 0), 11.0);
    EXPECT_EQ(styleAt(*string, 0)->minimumLineHeight(), 22);
}

// Each call takes the paragraph style found at the start of the string, even when its own range
// begins later. If that style is mutable it is changed in place, so the second call, for range {6,
// 6}, also alters the text styled by the first.
TEST_F(AttributedTextTest, ParagraphStyleCallsShareTheMutableStyleAtTheFirstCharacter) {
    const auto string = NSMutableAttributedString::make("first second");
    makeParagraphStyle(*string, {.lineHeight = 30, .range = NSRange{0, 5}});
    // Taken before the second call, so that the checks below can tell a change to this object from
    // a new one put in its place.
    const auto first = styleAt(*string, 0);
    makeParagraphStyle(*string, {.lineSpacing = 4, .range = NSRange{6, 6}});

    const auto second = styleAt(*string, 6);
    EXPECT_EQ(second.get(), first.get()) << "the same object, changed";
    EXPECT_EQ(second->minimumLineHeight(), 30) << "an earlier call's line height stays";
    EXPECT_EQ(second->lineSpacing(), 4);
    EXPECT_EQ(first->lineSpacing(), 4);

    // A style that cannot be changed is replaced, not altered.
    const auto fixed = NSMutableAttributedString::make("text");
    const auto immutable = NSParagraphStyle::defaultStyle();
    // The default style cannot be changed and may be in use elsewhere, so the call has to put a
    // new style in the string. The last check confirms that the default keeps its line height of
    // 0.
    fixed->addAttribute(Key::paragraphStyle, immutable, {0, 4});
    makeParagraphStyle(*fixed, {.lineHeight = 18});
    EXPECT_NE(styleAt(*fixed, 0).get(), immutable.get());
    EXPECT_EQ(styleAt(*fixed, 0)->minimumLineHeight(), 18);
    EXPECT_EQ(immutable->minimumLineHeight(), 0);
}

TEST_F(AttributedTextTest, ApplyParagraphStyleStylesEveryOrOnlyTheLastOccurrence) {
    const UIColor red(1, 0, 0, 1);
    const UIColor grey(0.5, 0.5, 0.5, 1);
    // The styling calls change the string they are given, so each scenario starts from a new one.
    // The piece "x" occurs at 0 and 4, the two indexes checked below.
    const auto make = [&] {
        return NSMutableAttributedString::make("xabcx", {{Key::foregroundColor, grey}});
    };

    const auto last = make();
    applyParagraphStyle(*last, "x", red, TextStyle::semibold15, NSTextAlignment::left,
                        NSUnderlineStyle::single, true);
    EXPECT_EQ(last->attribute<UIColor>(Key::foregroundColor, 0), grey);
    EXPECT_EQ(last->attribute<UIColor>(Key::foregroundColor, 4), red);
    EXPECT_EQ(last->attribute<int>(Key::underlineStyle, 4), NSUnderlineStyle::single);
    EXPECT_FALSE(last->attribute(Key::underlineStyle, 0));
    EXPECT_TRUE(last->attribute(Key::font, 4));
    EXPECT_FALSE(last->attribute(Key::font, 0));

    const auto every = make();
    applyParagraphStyle(*every, "x", red, TextStyle::semibold15, NSTextAlignment::left);
    EXPECT_EQ(every->attribute<UIColor>(Key::foregroundColor, 0), red);
    EXPECT_EQ(every->attribute<UIColor>(Key::foregroundColor, 4), red);
    EXPECT_FALSE(every->attribute(Key::underlineStyle, 0));
    EXPECT_EQ(styleAt(*every, 4)->maximumLineHeight(), 18);

    // No colour given: the first character's colour; no piece: the whole string.
    const auto whole = NSMutableAttributedString::make("ab", {{Key::foregroundColor, grey}});
    // Makes the two characters differ, so that grey at index 1 afterwards shows that the colour
    // was taken from index 0 and spread over the whole string.
    whole->addAttribute(Key::foregroundColor, red, {1, 1});
    applyParagraphStyle(*whole, std::nullopt, std::nullopt, TextStyle::regular12,
                        NSTextAlignment::center);
    EXPECT_EQ(whole->attribute<UIColor>(Key::foregroundColor, 1), grey);
    EXPECT_EQ(styleAt(*whole, 1)->alignment(), NSTextAlignment::center);

    const auto untouched = make();
    applyParagraphStyle(*untouched, "zz", red, TextStyle::semibold15, NSTextAlignment::left);
    // A piece that does not occur must leave every attribute alone, so the result is compared with
    // a fresh string and not just by its text.
    EXPECT_TRUE(untouched->isEqual(*make()));
    const auto empty = NSMutableAttributedString::make("");
    // There is no first character to take a style from, so the call must stop before reading index
    // 0.
    applyParagraphStyle(*empty, std::nullopt, red, TextStyle::semibold15, NSTextAlignment::left);
    EXPECT_EQ(empty->length(), 0u);
}

} // namespace
