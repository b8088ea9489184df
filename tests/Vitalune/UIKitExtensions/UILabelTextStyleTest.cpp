/*
 * Checks helpers that restyle a label by building attributed text from its plain text, and helpers
 * that set its colour and font directly. The attributed results are probed by character position,
 * so the offsets in the tests follow from the sample strings. Each of the piecewise calls starts
 * again from the plain text, which means that styling from an earlier call is lost and not added
 * to. Missing text, pieces that don't occur and attribute lists that are too short are all
 * accepted without failing.
 */
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

namespace {

using Key = NSAttributedString::Key;

// Characters a label operation leaves alone show in the label's own font and colour.
class UILabelTextStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        label = Foundation::makeShared<UILabel>();
    }
    void TearDown() override {
        label.reset();
        Foundation::Process::terminate();
    }

    // Made anew for each test after the launch. The two colours differ from each other, so a piece
    // that took the wrong one is noticed.
    std::shared_ptr<UILabel> label;
    const UIColor red{1, 0, 0, 1};
    const UIColor blue{0, 0, 1, 1};
};

TEST_F(UILabelTextStyleTest, ParagraphStyleKeepsTheLabelsAlignmentAndLineBreaking) {
    label->setText("Hello");
    label->setTextAlignment(NSTextAlignment::center);
    label->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    setParagraphStyle(*label, TextStyle::regular15);

    const auto text = label->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "Hello");
    EXPECT_EQ(text->attribute<UIFont>(Key::font, 0), TextStyle(TextStyle::regular15).font());
    // Position 4 is the last letter of "Hello", so the style has to cover the text to its end and
    // not just its start.
    const auto style = text->attribute<std::shared_ptr<NSParagraphStyle>>(Key::paragraphStyle, 4);
    ASSERT_TRUE(style);
    EXPECT_EQ((*style)->alignment(), NSTextAlignment::center);
    EXPECT_EQ((*style)->lineBreakMode(), NSLineBreakMode::byTruncatingMiddle);
    EXPECT_EQ((*style)->minimumLineHeight(), 18);

    // Passing no style takes the attributed text away again.
    setParagraphStyle(*label, std::nullopt);
    EXPECT_FALSE(label->attributedText());

    const auto blank = Foundation::makeShared<UILabel>();
    setParagraphStyle(*blank, TextStyle::regular15);
    ASSERT_TRUE(blank->attributedText());
    // A label without text still gets an attributed text, of length 0, unlike the colour helper,
    // which leaves such a label alone.
    EXPECT_EQ(blank->attributedText()->length(), 0u);
}

TEST_F(UILabelTextStyleTest, PiecesGetColoursAndFontsAtTheirFirstOccurrence) {
    const UIFont bold = UIFont::boldSystemFont(15);
    // The first "ab" covers positions 0 and 1, "cd" covers 3 and 4, and the second "ab" covers 6
    // and 7. The probes below rely on these offsets.
    label->setText("ab cd ab");
    setTextColor(*label, red, "ab");
    auto text = label->attributedText();
    EXPECT_EQ(text->attribute<UIColor>(Key::foregroundColor, 1), red);
    EXPECT_NE(text->attribute<UIColor>(Key::foregroundColor, 6), red) << "only the first occurrence";

    // "zz" doesn't occur and is skipped without stopping the list, so the "ab" after it still gets
    // its font. The order of the pieces needn't follow their order in the text.
    setFont(*label, bold, {"cd", "zz", "ab"});
    text = label->attributedText();
    EXPECT_EQ(text->attribute<UIFont>(Key::font, 3), bold);
    EXPECT_EQ(text->attribute<UIFont>(Key::font, 0), bold);
    EXPECT_NE(text->attribute<UIFont>(Key::font, 6), bold) << "only the first occurrence";
    EXPECT_NE(text->attribute<UIColor>(Key::foregroundColor, 0), red)
        << "built again from the plain text";

    setTextColor(*label, red, "missing");
    ASSERT_TRUE(label->attributedText());
    EXPECT_EQ(label->attributedText()->string(), "ab cd ab");
    // A piece that isn't found still replaces the attributed text, so the colour and fonts from
    // the calls before are gone and a single run is left.
    EXPECT_EQ(label->attributedText()->runs().size(), 1u) << "one style throughout";

    const auto blank = Foundation::makeShared<UILabel>();
    setTextColor(*blank, red, "ab");
    EXPECT_FALSE(blank->attributedText()) << "a label without text is left alone";
}

TEST_F(UILabelTextStyleTest, AttributesListsShorterThanThePiecesStyleWhatTheyCover) {
    label->setText("one two three");
    const UIFont bold = UIFont::boldSystemFont(15);
    // Lists are matched to pieces by index: "one" gets red and bold, "two" gets blue but no font,
    // and "three", starting at position 8, gets neither.
    setAttributes(*label, {red, blue}, {bold}, {"one", "two", "three"});
    const auto text = label->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->attribute<UIColor>(Key::foregroundColor, 0), red);
    EXPECT_EQ(text->attribute<UIFont>(Key::font, 0), bold);
    EXPECT_EQ(text->attribute<UIColor>(Key::foregroundColor, 4), blue);
    EXPECT_NE(text->attribute<UIFont>(Key::font, 4), bold);
    EXPECT_NE(text->attribute<UIColor>(Key::foregroundColor, 8), red);
    EXPECT_NE(text->attribute<UIColor>(Key::foregroundColor, 8), blue);
}

TEST_F(UILabelTextStyleTest, FixedLabelStylesComeFromTheAppsResources) {
    struct Case {
        const char* name;
        // The helpers are plain functions on a label, so a pointer is enough to run them all
        // through the same checks.
        void (*apply)(UILabel&);
        const char* color;
        const char* font;
        CGFloat size;
    };
    const Case cases[] = {
        {"gray regular", applyPrimaryGrayRegular, "primary_gray", "SFProDisplay-Regular", 15},
        {"medium gray medium", applyPrimaryMediumGrayMedium, "primary_medium_gray",
         "SFProDisplay-Medium", 13},
        {"medium black semibold", applyPrimaryMediumBlackSemibold, "primary_medium_black",
         "SFProDisplay-Semibold", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto styled = Foundation::makeShared<UILabel>();
        c.apply(*styled);
        const auto color = UIColor::named(c.color);
        // Stops here if the colour catalogue lacks the name, since the next line reads the value
        // out of the optional.
        ASSERT_TRUE(color) << "the catalogue names it";
        EXPECT_EQ(styled->textColor(), *color);
        EXPECT_EQ(styled->font().fontName(), c.font);
        EXPECT_EQ(styled->font().pointSize(), c.size);
    }
}

TEST_F(UILabelTextStyleTest, DarkTitleShrinksToHalfItsSize) {
    UILabel label;
    styleDarkTitleLabel(label);
    EXPECT_EQ(label.textColor(), *UIColor::make("#293F53"));
    EXPECT_EQ(label.font().fontName(), "SFProDisplay-Semibold");
    EXPECT_EQ(label.font().pointSize(), 17);
    EXPECT_TRUE(label.adjustsFontSizeToFitWidth());
    // Text that is too wide may shrink from 17 to 8.5 points. The factor takes effect only
    // together with the width adjustment checked above.
    EXPECT_EQ(label.minimumScaleFactor(), 0.5);
}

} // namespace
