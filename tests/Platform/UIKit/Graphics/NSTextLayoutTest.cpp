/*
 * Lays out text with a known font and checks the result in two ways: through the numbers the
 * layout reports, such as line ranges, baselines and used size, and through the pixels it leaves
 * on a transparent bitmap. The fixture builds strings, options and bitmaps; a scan of the bitmap
 * then gives the bounds of the ink, for one colour if asked. Expected heights are computed from
 * the font's own metrics instead of being written as constants. Horizontal and pixel checks carry
 * small tolerances, since glyph edges are antialiased.
 */
#include "UIKit/NSStringDrawing.hpp"

#include "GraphicsTestSupport.hpp"
#include "UIKit/UIGraphics.hpp"

#include <cmath>

namespace {

using Key = NSAttributedString::Key;

class NSTextLayoutTest : public GraphicsTest {
protected:
    static UIFont font(CGFloat size = 20) { return *UIFont::make("Test-Regular", size); }

    static std::shared_ptr<NSMutableAttributedString> text(const std::string& string,
                                                           CGFloat size = 20) {
        return NSMutableAttributedString::make(string, {{Key::font, font(size)}});
    }

    // With minimum and maximum equal, the line height is fixed whatever the font would ask for.
    static std::shared_ptr<NSMutableParagraphStyle> lineHeight(CGFloat height) {
        auto style = NSMutableParagraphStyle::make();
        style->setMinimumLineHeight(height);
        style->setMaximumLineHeight(height);
        return style;
    }

    // Leaving out the height makes only the width a limit, so text wraps but is not cut for lack
    // of room below.
    static NSTextLayoutOptions box(CGFloat width, CGFloat height = NSTextLayoutOptions::unbounded) {
        NSTextLayoutOptions options;
        options.size = {width, height};
        return options;
    }

    // The layout drawn at (0, 0) of a transparent bitmap.
    static std::shared_ptr<CGContext> render(const NSTextLayout& layout, std::size_t width,
                                             std::size_t height) {
        // The bitmap must be larger than the area a test measures: ink beyond its edges is lost,
        // and an overrun would go unnoticed.
        auto context = CGContext::makeBitmap(width, height);
        layout.draw(*context, {0, 0});
        return context;
    }
};

// Bounds of the inked pixels, both ends included. All four stay -1 when nothing matched, so a test
// for left >= 0 asks whether there is any ink.
struct Ink {
    long top = -1, bottom = -1, left = -1, right = -1;
};

// Without a predicate every pixel at least half opaque counts; with one, only those whose colour
// it accepts.
Ink inkOf(const CGContext& context, bool (*match)(const CGColor&) = nullptr) {
    const auto image = context.makeImage();
    Ink ink;
    for (std::size_t y = 0; y < image->height(); ++y) {
        for (std::size_t x = 0; x < image->width(); ++x) {
            const auto color = image->colorAt(x, y);
            if (!color || color->alpha < 0.5) continue;
            if (match && !match(*color)) continue;
            const long lx = static_cast<long>(x), ly = static_cast<long>(y);
            // The top and left need the check for -1, because no pixel index is smaller than the
            // starting value; the bottom and right simply grow from it.
            if (ink.top < 0 || ly < ink.top) ink.top = ly;
            if (ly > ink.bottom) ink.bottom = ly;
            if (ink.left < 0 || lx < ink.left) ink.left = lx;
            if (lx > ink.right) ink.right = lx;
        }
    }
    return ink;
}

// Wide thresholds still accept blended edge pixels, while a colour cannot pass as both red and
// blue.
bool isRed(const CGColor& c) {
    return c.red > 0.6 && c.blue < 0.4;
}
bool isBlue(const CGColor& c) {
    return c.blue > 0.6 && c.red < 0.4;
}
// Also accepts text without a colour attribute, which is neither red nor blue.
bool isNotRed(const CGColor& c) {
    return !isRed(c);
}

const UIColor inkRed(1, 0, 0, 1);
const UIColor inkBlue(0, 0, 1, 1);

TEST_F(NSTextLayoutTest, LinesAreAsTallAsTheirParagraphStyleLetsThem) {
    const UIFont f = font();
    // The part of a line below its baseline. It stays the same when a line is raised or cut, so
    // the expected baseline is the line's height minus this value.
    const CGFloat descent = f.lineHeight() - f.ascender();
    struct Case {
        const char* name;
        std::string string;
        CGFloat minimum, maximum, spacing;
        CGFloat height;
        CGFloat firstBaseline;
        CGFloat secondTop;
    };
    // A minimum or maximum of 0 sets no limit. In the last row two lines of 30 with 5 between them
    // give 30 + 5 + 30 = 65, and the second starts at 35; no spacing follows the last line. The
    // second top is compared only when there are two lines.
    const Case cases[] = {
        {"natural", "Hg", 0, 0, 0, f.lineHeight(), f.ascender(), 0},
        {"raised to the minimum, extra height above", "Hg", 40, 0, 0, 40, 40 - descent, 0},
        {"cut to the maximum", "Hg", 0, 10, 0, 10, 10 - descent, 0},
        {"fixed lines with spacing between them", "Hg\nHg", 30, 30, 5, 65, 30 - descent, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto string = text(c.string);
        const auto style = NSMutableParagraphStyle::make();
        style->setMinimumLineHeight(c.minimum);
        style->setMaximumLineHeight(c.maximum);
        style->setLineSpacing(c.spacing);
        string->addAttribute(Key::paragraphStyle, style, {0, string->length()});
        const NSTextLayout layout(*string, {});
        EXPECT_NEAR(layout.usedSize().height, c.height, 1e-3);
        EXPECT_NEAR(layout.lines().front().baseline, c.firstBaseline, 1e-3);
        if (layout.numberOfLines() > 1) {
            EXPECT_NEAR(layout.lines()[1].frame.minY(), c.secondTop, 1e-3);
        }
    }
}

TEST_F(NSTextLayoutTest, BaselineOffsetRaisesTheGlyphsWithinTheLine) {
    // Returns the first inked row for an offset. The line height is fixed at 40, so a shift of the
    // ink can come only from the offset.
    const auto inkTop = [&](CGFloat offset) {
        const auto string = text("HHH");
        string->addAttribute(Key::paragraphStyle, lineHeight(40), {0, 3});
        string->addAttribute(Key::baselineOffset, offset, {0, 3});
        const NSTextLayout layout(*string, {});
        EXPECT_NEAR(layout.usedSize().height, 40, 1e-3) << "the offset leaves the line as it is";
        return inkOf(*render(layout, 100, 60)).top;
    };
    const long still = inkTop(0);
    // Rows count downwards, so raising by 6 makes the top row smaller and lowering by 4 makes it
    // larger. One pixel of slack covers rounding.
    EXPECT_NEAR(still - inkTop(6), 6, 1);
    EXPECT_NEAR(inkTop(-4) - still, 4, 1);
}

TEST_F(NSTextLayoutTest, WrapsAtTheWidthAndLimitsTheLines) {
    const auto string = text("Hello wide world of text");
    // Default options set no width, so the text stays on one line.
    EXPECT_EQ(NSTextLayout(*string, {}).numberOfLines(), 1u);

    const NSTextLayout wrapped(*string, box(100));
    ASSERT_GT(wrapped.numberOfLines(), 2u);
    EXPECT_FALSE(wrapped.isTruncated());
    std::size_t next = 0;
    for (const auto& line : wrapped.lines()) {
        // Each range must begin where the previous one ended. The space at a break therefore
        // belongs to a line too, and no unit is lost or covered twice.
        EXPECT_EQ(line.range.location, next) << "lines follow each other";
        EXPECT_LE(line.frame.width(), 100 + 1e-3);
        next = line.range.upperBound();
    }
    EXPECT_EQ(next, string->length());
    EXPECT_NEAR(wrapped.usedSize().height, font().lineHeight() * wrapped.numberOfLines(), 1e-3);

    auto two = box(100);
    two.numberOfLines = 2;
    const NSTextLayout limited(*string, two);
    EXPECT_EQ(limited.numberOfLines(), 2u);
    EXPECT_TRUE(limited.isTruncated());

    // Room for two and a half lines shows two; the half line is dropped and the text counts as
    // truncated.
    const NSTextLayout byHeight(*string, box(100, font().lineHeight() * 2.5));
    EXPECT_EQ(byHeight.numberOfLines(), 2u) << "only whole lines that fit the height";
    EXPECT_TRUE(byHeight.isTruncated());
}

TEST_F(NSTextLayoutTest, WordWrappingBreaksBetweenWordsCharacterWrappingAnywhere) {
    const auto string = text("ab cdefghijklmnop");
    const auto firstLine = [&](NSLineBreakMode mode) {
        auto options = box(100);
        options.lineBreakMode = mode;
        return NSTextLayout(*string, options).lines().front().range;
    };
    // The long word does not fit after "ab", so the line ends behind the space: three units, the
    // space included. Character wrapping goes on into the word and takes more.
    EXPECT_EQ(firstLine(NSLineBreakMode::byWordWrapping), (NSRange{0, 3}));
    EXPECT_GT(firstLine(NSLineBreakMode::byCharWrapping).length, 3u);
}

TEST_F(NSTextLayoutTest, TruncationKeepsTheEndTheModeAsksFor) {
    const auto string = text("AAAAAAAAAA BBBBBBBBBB");
    // Units 0 to 9 are red and 11 to 20 blue; the space at 10 keeps no colour.
    string->addAttribute(Key::foregroundColor, inkRed, {0, 10});
    string->addAttribute(Key::foregroundColor, inkBlue, {11, 10});
    // Which words show: more than an ellipsis' width of red (the first) or blue (the second).
    struct Case {
        const char* name;
        NSLineBreakMode mode;
        bool showsStart, showsEnd;
    };
    const Case cases[] = {
        {"tail", NSLineBreakMode::byTruncatingTail, true, false},
        {"head", NSLineBreakMode::byTruncatingHead, false, true},
        {"middle", NSLineBreakMode::byTruncatingMiddle, true, true},
        {"clipping", NSLineBreakMode::byClipping, true, false},
        {"word wrapping", NSLineBreakMode::byWordWrapping, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = box(100);
        options.numberOfLines = 1;
        options.lineBreakMode = c.mode;
        const NSTextLayout layout(*string, options);
        EXPECT_EQ(layout.numberOfLines(), 1u);
        EXPECT_TRUE(layout.isTruncated());
        EXPECT_LE(layout.usedSize().width, 100 + 1e-3);

        // The bitmap is 60 pixels wider than the box, so ink running past the box would be seen.
        const auto context = render(layout, 160, 30);
        const Ink all = inkOf(*context);
        const Ink redInk = inkOf(*context, isRed);
        const Ink blueInk = inkOf(*context, isBlue);
        EXPECT_LE(all.right, 101);
        // Some ink in a colour is not enough, as an ellipsis may carry the colour of a word that
        // was cut away; the ink has to span more than 25 pixels.
        const auto shows = [](const Ink& ink) {
            return ink.left >= 0 && ink.right - ink.left > 25;
        };
        EXPECT_EQ(shows(redInk), c.showsStart);
        EXPECT_EQ(shows(blueInk), c.showsEnd);
        if (c.showsStart) {
            // Nothing may be inked to the left of the visible start, which rules out an ellipsis
            // in another colour before it.
            EXPECT_EQ(redInk.left, all.left);
        }
        if (c.showsEnd) {
            // One pixel of slack, because the last column may be a blended edge that does not pass
            // as blue.
            EXPECT_GE(blueInk.right, all.right - 1);
        }
    }
}

TEST_F(NSTextLayoutTest, ALineHeightMultipleGrowsEachLineAboveItsText) {
    const UIFont f = font();
    const CGFloat descent = f.lineHeight() - f.ascender();
    const auto string = text("Hg\nHg\nHg");
    const auto style = NSMutableParagraphStyle::make();
    style->setLineHeightMultiple(1.2);
    string->addAttribute(Key::paragraphStyle, style, {0, string->length()});
    const NSTextLayout layout(*string, {});
    ASSERT_EQ(layout.numberOfLines(), 3u);
    // The multiple applies to each of the three lines, and the extra height goes above the text:
    // the first baseline moves down, with the same descent left below it.
    EXPECT_NEAR(layout.usedSize().height, 3 * 1.2 * f.lineHeight(), 1e-3);
    EXPECT_NEAR(layout.lines().front().baseline, 1.2 * f.lineHeight() - descent, 1e-3);
    EXPECT_NEAR(layout.lines()[1].frame.minY(), 1.2 * f.lineHeight(), 1e-3);
    // A maximum still bounds the grown line.
    style->setMaximumLineHeight(f.lineHeight());
    string->addAttribute(Key::paragraphStyle, style, {0, string->length()});
    // The maximum is applied after the multiple: a line grown to 1.2 times its height is cut back
    // to 1, so three lines take three natural heights.
    EXPECT_NEAR(NSTextLayout(*string, {}).usedSize().height, 3 * f.lineHeight(), 1e-3);
    // The copy keeps the multiple.
    EXPECT_EQ(style->mutableCopy()->lineHeightMultiple(), 1.2);
}

TEST_F(NSTextLayoutTest, MiddleTruncationCutsAFiveLineTextToItsFiveLines) {
    std::string words = "AAAA";
    for (int i = 0; i < 40; ++i)
        words += " word";
    words += " BBBB";
    // 4 + 40 * 5 + 5 = 209 units, far more than five lines of 100 points can hold, so the middle
    // has to go.
    const auto string = text(words);
    string->addAttribute(Key::foregroundColor, inkRed, {0, 4});
    string->addAttribute(Key::foregroundColor, inkBlue, {string->length() - 4, 4});
    auto options = box(100);
    options.numberOfLines = 5;
    options.lineBreakMode = NSLineBreakMode::byTruncatingMiddle;
    const NSTextLayout layout(*string, options);
    EXPECT_EQ(layout.numberOfLines(), 5u);
    EXPECT_TRUE(layout.isTruncated());
    EXPECT_LE(layout.usedSize().width, 100 + 1e-3);
    const auto context = render(layout, 160, 200);
    EXPECT_GE(inkOf(*context, isRed).left, 0) << "the text starts as it is";
    // A sixth line would reach below this bound; the two extra pixels only allow for rounding.
    EXPECT_LT(inkOf(*context).bottom, 5 * font().lineHeight() + 2) << "nothing below the fifth line";
}

TEST_F(NSTextLayoutTest, ShrinksTheFontsUntilTheTextFits) {
    const auto string = text("Hello wide world of text");
    auto options = box(100);
    options.numberOfLines = 1;
    options.lineBreakMode = NSLineBreakMode::byTruncatingTail;

    // A minimum scale factor below 1 lets the layout shrink the fonts before it truncates. Here a
    // factor between 0.3 and 0.6 makes the whole text fit on one line.
    options.minimumScaleFactor = 0.3;
    const NSTextLayout shrunk(*string, options);
    EXPECT_FALSE(shrunk.isTruncated());
    EXPECT_GT(shrunk.actualScaleFactor(), 0.3);
    EXPECT_LT(shrunk.actualScaleFactor(), 0.6);
    EXPECT_LE(shrunk.usedSize().width, 100 + 1e-3);
    // A factor much smaller than needed would also fit, so the width must come close to the 100
    // points available.
    EXPECT_GT(shrunk.usedSize().width, 95) << "the largest factor that fits";

    // The factor found above was below 0.6, so 0.8 cannot be enough: shrinking stops at the
    // minimum and the rest is truncated.
    options.minimumScaleFactor = 0.8;
    const NSTextLayout atMinimum(*string, options);
    EXPECT_DOUBLE_EQ(atMinimum.actualScaleFactor(), 0.8);
    EXPECT_TRUE(atMinimum.isTruncated());

    // With enough width the factor stays at exactly 1, even though shrinking is allowed.
    options.size.width = 400;
    EXPECT_DOUBLE_EQ(NSTextLayout(*string, options).actualScaleFactor(), 1) << "fits already";

    // Shrinking works with wrapping too: the text must fit in two lines, not in one.
    auto twoLines = box(100);
    twoLines.numberOfLines = 2;
    twoLines.minimumScaleFactor = 0.3;
    const NSTextLayout wrapped(*string, twoLines);
    EXPECT_FALSE(wrapped.isTruncated());
    EXPECT_EQ(wrapped.numberOfLines(), 2u);
}

TEST_F(NSTextLayoutTest, DrawsEachRunInItsColourWithUnderlineAndAlignment) {
    const auto string = text("HHHHHH");
    string->addAttribute(Key::foregroundColor, inkRed, {0, 3});
    string->addAttribute(Key::foregroundColor, inkBlue, {3, 3});
    const auto plain = render(NSTextLayout(*string, {}), 200, 40);
    const Ink redInk = inkOf(*plain, isRed);
    const Ink blueInk = inkOf(*plain, isBlue);
    ASSERT_GE(redInk.left, 0);
    ASSERT_GE(blueInk.left, 0);
    EXPECT_LT(redInk.right, blueInk.left);
    EXPECT_EQ(inkOf(*plain).left, redInk.left);

    // The layout is drawn at (0, 0), so the ascender is also the row of the baseline. "H" has no
    // part below it, so before underlining no ink may reach further down.
    const CGFloat baseline = font().ascender();
    EXPECT_LE(inkOf(*plain).bottom, std::lround(baseline));
    string->addAttribute(Key::underlineStyle, NSUnderlineStyle::single, {0, 6});
    const auto underlined = render(NSTextLayout(*string, {}), 200, 40);
    EXPECT_GT(inkOf(*underlined).bottom, inkOf(*plain).bottom) << "a line just below the baseline";
    // The underline has to sit within two pixels of the baseline, not at the bottom of the line.
    EXPECT_LE(inkOf(*underlined).bottom, std::lround(baseline) + 2);

    // The centre is used for centred text only; the right-aligned case has a bound of its own and
    // leaves it at 0.
    const struct {
        NSTextAlignment alignment;
        double centre;
    } alignments[] = {{NSTextAlignment::center, 100}, {NSTextAlignment::right, 0}};
    for (const auto& a : alignments) {
        auto options = box(200);
        options.alignment = a.alignment;
        const Ink ink = inkOf(*render(NSTextLayout(*text("HHHH"), options), 200, 40));
        if (a.alignment == NSTextAlignment::center) {
            // Half of the 200-point box is 100, and the middle of the ink must lie there.
            EXPECT_NEAR((ink.left + ink.right) / 2.0, a.centre, 3);
        } else {
            // The ink ends slightly before the edge at 200, since a glyph has some blank space at
            // its side.
            EXPECT_NEAR(ink.right, 198, 3);
        }
    }
}

TEST_F(NSTextLayoutTest, KernIndentAndStrikethroughChangeWhereInkGoes) {
    const CGFloat plain = NSTextLayout(*text("HHHHHH"), {}).usedSize().width;
    const auto kerned = text("HHHHHH");
    kerned->addAttribute(Key::kern, 4.0, {0, 6});
    // Six letters with 4 points each add 24. The tolerance of 4 also accepts a layout that adds
    // nothing after the last letter, which gives 20.
    EXPECT_NEAR(NSTextLayout(*kerned, {}).usedSize().width - plain, 24, 4);

    const auto indented = text("HH HH HH HH HH");
    const auto style = NSMutableParagraphStyle::make();
    // Applies to the first line of the paragraph only, so the wrapped line must start at 0 again.
    style->setFirstLineHeadIndent(30);
    indented->addAttribute(Key::paragraphStyle, style, {0, indented->length()});
    const NSTextLayout layout(*indented, box(120));
    ASSERT_GT(layout.numberOfLines(), 1u);
    EXPECT_NEAR(layout.lines()[0].frame.minX(), 30, 1);
    EXPECT_NEAR(layout.lines()[1].frame.minX(), 0, 1);

    // A strike-through inks the gap between two letters at mid-height.
    const auto struck = text("H H");
    struck->addAttribute(Key::strikethroughStyle, NSUnderlineStyle::single, {0, 3});
    const NSTextLayout struckLayout(*struck, {});
    // "H H" is symmetric, so the middle of its width falls in the space between the letters.
    const auto gapX = static_cast<std::size_t>(struckLayout.usedSize().width / 2);
    const auto context = render(struckLayout, 100, 40);
    const auto plainContext = render(NSTextLayout(*text("H H"), {}), 100, 40);
    bool inked = false;
    for (std::size_t y = 0; y < 30; ++y) {
        inked = inked || pixel(*context, gapX, y).alpha > 0.3;
        // The same column must be blank without the attribute; only then does ink in it prove a
        // strike-through.
        EXPECT_LT(pixel(*plainContext, gapX, y).alpha, 0.3);
    }
    EXPECT_TRUE(inked);
}

TEST_F(NSTextLayoutTest, UTF16RangesStyleTheRightCharactersOfNonASCIIText) {
    // "é", "ü" one unit each, "😀" two: the final "ab" is at 4 and 5.
    const auto string = text("éü😀ab");
    // Offsets counted in bytes or whole characters would colour the wrong letters: "ab" is at
    // bytes 8 and 9, and at characters 3 and 4.
    string->addAttribute(Key::foregroundColor, inkRed, {4, 2});
    const NSTextLayout layout(*string, {});
    EXPECT_EQ(layout.lines().front().range, (NSRange{0, 6}));
    const auto context = render(layout, 200, 40);
    const Ink redInk = inkOf(*context, isRed);
    const Ink otherInk = inkOf(*context, isNotRed);
    ASSERT_GE(redInk.left, 0);
    // One pixel of overlap is allowed where neighbouring glyphs meet.
    EXPECT_GT(redInk.left, otherInk.right - 1) << "only the last two letters are red";
    // The rightmost red pixel belongs to "b", so the hit test must also answer in UTF-16 units, 5.
    EXPECT_EQ(layout.characterIndex({static_cast<CGFloat>(redInk.right), 10}), 5u);
    EXPECT_EQ(layout.characterIndex({1, 10}), 0u);
}

TEST_F(NSTextLayoutTest, BoundingRectsMeasureWrappedOrSingleLines) {
    const auto string = text("Hello wide world of text");
    // A height of 0 does not limit the measurement: the result equals a layout in a box with no
    // height bound.
    const CGRect wrapped =
        string->boundingRect({100, 0}, NSStringDrawingOptions::usesLineFragmentOrigin);
    EXPECT_EQ(wrapped.origin, CGPoint());
    EXPECT_NEAR(wrapped.height(), NSTextLayout(*string, box(100)).usedSize().height, 1e-9);
    EXPECT_GT(wrapped.height(), font().lineHeight() * 2);

    // Without line fragments the width of 100 is ignored and the text measured as one line. The
    // rectangle starts at minus the ascender, as its origin is on the baseline instead of the
    // line's top.
    const CGRect oneLine = string->boundingRect({100, 0}, NSStringDrawingOptions::none);
    EXPECT_NEAR(oneLine.minY(), -font().ascender(), 1e-3) << "origin on the baseline";
    EXPECT_NEAR(oneLine.height(), font().lineHeight(), 1e-3);
    EXPECT_GT(oneLine.width(), 100);

    // A height of 30 has room for one whole line of this font but not two, so the measured height
    // is a single line's.
    const CGRect limited =
        string->boundingRect({100, 30}, NSStringDrawingOptions::usesLineFragmentOrigin |
                                            NSStringDrawingOptions::truncatesLastVisibleLine);
    EXPECT_NEAR(limited.height(), font().lineHeight(), 1e-3);

    // Measuring a plain string with the font passed as an attribute must give exactly the same
    // rectangle.
    const CGRect plain = NSString::boundingRect("Hello wide world of text", {100, 0},
                                                NSStringDrawingOptions::usesLineFragmentOrigin,
                                                {{Key::font, font()}});
    EXPECT_EQ(plain, wrapped);
    EXPECT_EQ(NSAttributedString::make("")->boundingRect(
                  {100, 0}, NSStringDrawingOptions::usesLineFragmentOrigin),
              CGRect());
}

TEST_F(NSTextLayoutTest, DrawingInARectLeavesOutLinesBelowIt) {
    const auto string = text("Hello wide world of text");
    const auto context = CGContext::makeBitmap(120, 120);
    // The string draws into the current context, so the bitmap has to be pushed first and popped
    // afterwards, or later drawing would still go to it.
    UIGraphicsPushContext(context);
    string->draw(CGRect(10, 10, 100, 30));
    UIGraphicsPopContext();
    const Ink ink = inkOf(*context);
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 10);
    // The rectangle ends at 10 + 30 = 40. The bitmap goes on to 120, so a line drawn below the
    // rectangle would show up here.
    EXPECT_LT(ink.bottom, 40);
}

// A text of any length lays out only what a box can show: 5,000 characters at most, 200 a line of
// a label with a number of lines, then an ellipsis; a shorter one is laid out whole.
TEST_F(NSTextLayoutTest, ALongTextIsCutToWhatItsBoxCanShow) {
    std::string accented;
    // Half a million characters in a million bytes: the limit counts UTF-16 units, so a cut
    // counted in bytes would not match it.
    for (int i = 0; i < 500000; ++i) accented += "\xC3\xA9"; // "é", two bytes
    const struct {
        const char* name;
        std::string text;
        std::size_t numberOfLines;
        // The limit plus one unit for the ellipsis: 5000 + 1 without a line count, 2 * 200 + 1 =
        // 401 for two lines.
        std::size_t laidOut; // UTF-16 units the lines cover at most
        bool truncated;
    } cases[] = {
        {"a million characters", std::string(1000000, 'A'), 0, 5001, true},
        {"a million words", [] {
             std::string words;
             while (words.size() < 1000000) words += "word ";
             return words;
         }(), 0, 5001, true},
        {"half a million two-byte characters", accented, 0, 5001, true},
        {"two lines of a million characters", std::string(1000000, 'A'), 2, 401, true},
        {"a short text", std::string(300, 'A'), 0, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = box(300);
        options.numberOfLines = c.numberOfLines;
        const NSTextLayout layout(*text(c.text), options);
        // Stops the test here if there are no lines, as taking the last of an empty list is
        // undefined.
        ASSERT_FALSE(layout.lines().empty());
        EXPECT_LE(layout.lines().back().range.upperBound(), c.laidOut);
        EXPECT_EQ(layout.isTruncated(), c.truncated);
        // The text that is not truncated is plain ASCII, so its size in bytes equals its length in
        // units, and the last line must reach 300.
        if (!c.truncated) EXPECT_EQ(layout.lines().back().range.upperBound(), c.text.size());
    }
}

} // namespace
