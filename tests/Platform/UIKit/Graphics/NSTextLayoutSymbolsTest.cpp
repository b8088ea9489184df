// The app font's private-use symbols drawn as the icon font's glyphs, and characters no font
// draws found and logged once.

#include "UIKit/NSStringDrawing.hpp"

#include "GraphicsTestSupport.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Key = NSAttributedString::Key;

// Both symbols lie above U+FFFF, so each takes four bytes in UTF-8 and two units in an attributed
// string's ranges.
constexpr const char* warningSymbol = "\xF4\x80\x85\xB5"; // U+100175
constexpr const char* infoSymbol = "\xF4\x80\x87\xBF";    // U+1001FF

class NSTextLayoutSymbolsTest : public GraphicsTest {
protected:
    // Replaces the base class's set-up instead of extending it, so one process is launched with
    // this font map alone; "Test-Bold" and "Test-Missing" do not exist here.
    void SetUp() override {
        launch(R"({
            "Test-Regular": { "family": "DejaVu Sans" },
            "Test-Icons": { "family": "Material Icons" }
        })");
    }

    // The font is dereferenced unchecked, so the name must be one from the map above.
    static std::shared_ptr<NSMutableAttributedString> text(const std::string& string,
                                                           const char* font, CGFloat size,
                                                           UIColor colour = UIColor(0, 0, 0, 1)) {
        return NSMutableAttributedString::make(
            string, {{Key::font, *UIFont::make(font, size)}, {Key::foregroundColor, colour}});
    }

    // Which pixels of a 60 x 60 bitmap the text inks (alpha over one half), drawn at (4, 4).
    static std::vector<bool> mask(const NSAttributedString& string) {
        const NSTextLayout layout(string, NSTextLayoutOptions{});
        const auto context = CGContext::makeBitmap(60, 60);
        layout.draw(*context, {4, 4});
        const auto image = context->makeImage();
        // Filled row by row, so pixel (x, y) is entry y * 60 + x and two masks can be compared
        // entry by entry.
        std::vector<bool> inked;
        for (std::size_t y = 0; y < 60; ++y)
            for (std::size_t x = 0; x < 60; ++x)
                inked.push_back(image->colorAt(x, y).value_or(CGColor::clear()).alpha > 0.5);
        return inked;
    }

    static int count(const std::vector<bool>& mask) {
        return static_cast<int>(std::count(mask.begin(), mask.end(), true));
    }

    static int linesMentioning(const std::string& needle) {
        int found = 0;
        // Adds 0 or 1 for a line, so a line that holds the text twice still counts once.
        for (const auto& line : Foundation::Console::shared().lines())
            found += line.find(needle) != std::string::npos;
        return found;
    }
};

// The icon font's own characters for the icons (its published code points: warning E002,
// info E88E), drawn straight from the font.
TEST_F(NSTextLayoutSymbolsTest, EachSymbolDrawsAsTheIconOfItsMeaning) {
    struct Case {
        const char* symbol;
        const char* icon; // UTF-8 of the icon font's character
        const char* otherIcon;
    };
    const Case cases[] = {{warningSymbol, "\xEE\x80\x82", "\xEE\xA2\x8E"},
                          {infoSymbol, "\xEE\xA2\x8E", "\xEE\x80\x82"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto symbol = text(c.symbol, "Test-Regular", 40);
        const NSTextLayout layout(*symbol, NSTextLayoutOptions{});
        // The text is set in "Test-Regular", yet its symbol must not be reported as missing, as
        // another font supplies the glyph.
        EXPECT_TRUE(layout.missingCharacters().empty());
        const auto drawn = mask(*symbol);
        const auto icon = mask(*text(c.icon, "Test-Icons", 40));
        const auto other = mask(*text(c.otherIcon, "Test-Icons", 40));
        // Guards the comparison below: two blank masks would agree on all 3600 pixels and prove
        // nothing.
        ASSERT_GT(count(icon), 200) << "the icon font draws the icon";
        int same = 0, sameAsOther = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            same += drawn[i] == icon[i];
            sameAsOther += drawn[i] == other[i];
        }
        // 97 percent of 3600 is 3492, so at most 107 pixels may differ.
        EXPECT_GT(same, static_cast<int>(drawn.size()) * 97 / 100);
        // Empty background matches for either icon, so a high score alone does not tell them
        // apart; the right icon must win by more than 100 pixels.
        EXPECT_LT(sameAsOther, same - 100) << "not the other symbol's icon";
    }
}

TEST_F(NSTextLayoutSymbolsTest, TheIconTakesTheTextsSizeAndColourAndKeepsItsOffsets) {
    const auto small = count(mask(*text(warningSymbol, "Test-Regular", 20)));
    const auto large = count(mask(*text(warningSymbol, "Test-Regular", 40)));
    // Doubling the size gives 2 * 2 = 4 times the area; the bounds of 3 and 5 leave room for
    // pixels at the edges falling on either side of one half.
    EXPECT_GT(large, small * 3) << "twice the size inks about four times the area";
    EXPECT_LT(large, small * 5);

    const auto tinted = text(std::string(warningSymbol) + " Care", "Test-Regular", 30,
                             UIColor(0, 0, 0, 1));
    // Two units cover exactly the symbol, which leaves " Care" black.
    tinted->addAttribute(Key::foregroundColor, UIColor(1, 0, 0, 1), {0, 2});
    const NSTextLayout layout(*tinted, NSTextLayoutOptions{});
    ASSERT_EQ(layout.numberOfLines(), 1u);
    // The symbol's two units and the five of " Care" make 7. Drawing it with another font's glyph
    // must not change that count, or later ranges would shift.
    EXPECT_EQ(layout.lines()[0].range.length, tinted->length()) << "the symbol is two UTF-16 units";
    const auto context = CGContext::makeBitmap(160, 50);
    layout.draw(*context, {0, 0});
    const auto image = context->makeImage();
    int red = 0, black = 0;
    for (std::size_t y = 0; y < 50; ++y)
        for (std::size_t x = 0; x < 160; ++x) {
            const auto colour = image->colorAt(x, y).value_or(CGColor::clear());
            // Skips partly covered edge pixels, so that only solid ink is sorted into red and
            // black.
            if (colour.alpha < 0.9) continue;
            if (colour.red > 0.9 && colour.green < 0.1) ++red;
            if (colour.red < 0.1) ++black;
        }
    EXPECT_GT(red, 100) << "the icon in the symbol's colour";
    EXPECT_GT(black, 100) << "the word in its own";
    // Two points inside the right edge lies the final "e", index 6 of 7 units.
    const auto at = layout.characterIndex({layout.usedSize().width - 2, 10});
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, tinted->length() - 1) << "the last character is still where the string has it";
}

TEST_F(NSTextLayoutSymbolsTest, ACharacterNoFontDrawsIsFoundAndLoggedOncePerCharacter) {
    struct Case {
        std::string text;
        std::vector<char32_t> missing;
    };
    // Missing characters are listed in order of first appearance and without repeats: the last
    // text has U+100001, U+100000 and U+100001 again, and gives two entries.
    const Case cases[] = {
        {"Plain words", {}},
        {std::string("Tip ") + warningSymbol + " and " + infoSymbol, {}},
        {"A \xF4\x80\x80\x80 box", {0x100000}},
        {"\xF4\x80\x80\x81 two \xF4\x80\x80\x80 \xF4\x80\x80\x81", {0x100001, 0x100000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NSTextLayoutOptions options;
        options.owner = [] { return std::string("TheOwningLabel"); };
        const NSTextLayout layout(*text(c.text, "Test-Regular", 17), options);
        EXPECT_EQ(layout.missingCharacters(), c.missing);
    }
    // U+100000 occurs in the third and fourth texts, so the log remembers a character across
    // layouts, not just within one.
    EXPECT_EQ(linesMentioning("U+100000"), 1) << "once, however often it is laid out";
    EXPECT_EQ(linesMentioning("U+100001"), 1);
    EXPECT_EQ(linesMentioning("U+100175"), 0);
    // Two distinct characters were missing, so there are two lines in all, each with the owner's
    // name.
    EXPECT_EQ(linesMentioning("TheOwningLabel"), 2) << "each line names the text's owner";
    // The third text is quoted for U+100000 only; when the fourth is laid out, just U+100001 is
    // new, and that line quotes the fourth text.
    EXPECT_EQ(linesMentioning("\"A \xF4\x80\x80\x80 box\""), 1) << "and the text";
}

} // namespace
