// A tap on a stretch of a label's text: the first and last characters of the range hit, the ones
// just outside miss, a tap past the end of the text takes the last character, an empty range never
// hits, the range counts UTF-16 units after characters outside the ASCII range, and a tap on the
// second line of a centred two-line block lands on that line.

#include "ShareScreenTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/ChildViews/Dashboard+InsightsInfoView+Header.hpp"

#include <gtest/gtest.h>

namespace attributed_text_tap_test {

using namespace share_test_support;

class AttributedTextTapTest : public ShareScreenTest {
protected:
    // A centred label of `frame` in the window showing `text` in 16-pt type on at most 2 lines;
    // each tap is tested against `range`.
    void show(const std::string& text, CGRect frame) {
        label = Foundation::makeShared<UILabel>(frame);
        label->setNumberOfLines(2);
        label->setTextAlignment(NSTextAlignment::center);
        label->setFont(UIFont::systemFont(16));
        label->setText(text);
        label->setUserInteractionEnabled(true);
        const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
        recognizer->addTarget([this](UIGestureRecognizer& gesture) {
            hits.push_back(didTapAttributedText(static_cast<UITapGestureRecognizer&>(gesture),
                                                *label, range));
        });
        label->addGestureRecognizer(recognizer);
        place(label, frame);
    }
    // Whether a tap on the character at `index` (UTF-16) hit the range.
    bool tapOn(std::size_t index) {
        const auto point = pointOfCharacter(*label, index);
        EXPECT_TRUE(point) << "no point shows character " << index;
        return point && tapAt(*point);
    }
    bool tapAt(CGPoint point) {
        hits.clear();
        UIInput::tap(window, point);
        advance(0.5);
        EXPECT_EQ(hits.size(), 1u);
        return !hits.empty() && hits.back();
    }

    std::shared_ptr<UILabel> label;
    NSRange range;
    std::vector<bool> hits;
};

TEST_F(AttributedTextTapTest, TheRangeEndsHitAndTheCharactersBesideItMiss) {
    // "Ça va ❤️ " is 9 UTF-16 units (the heart and its selector are 2).
    const std::string text = "Ça va ❤️ @vitalune.app merci";
    show(text, {10, 100, 370, 60});
    const auto start = NSString::utf16Offset(text, text.find('@'));
    ASSERT_EQ(start, 9u);
    range = {start, 13};
    EXPECT_TRUE(tapOn(start));
    EXPECT_TRUE(tapOn(start + 12));
    EXPECT_FALSE(tapOn(start - 1));
    EXPECT_FALSE(tapOn(start + 13));
    EXPECT_FALSE(tapOn(0));
    range = {start, 0};
    EXPECT_FALSE(tapOn(start)) << "an empty range";
}

TEST_F(AttributedTextTapTest, ATapPastTheEndTakesTheLastCharacter) {
    const std::string text = "Tag us @vitalune.app";
    show(text, {10, 100, 370, 60});
    const auto layout = label->currentLayout();
    const auto& line = layout.lines().front();
    const CGPoint pastEnd = label->convert(CGPoint{line.frame.maxX() + 20, 30}, nullptr);
    range = {7, 13};
    EXPECT_TRUE(tapAt(pastEnd)) << "the handle ends the text";
    range = {0, 3};
    EXPECT_FALSE(tapAt(pastEnd));
}

TEST_F(AttributedTextTapTest, ATapOnTheSecondLineOfACentredBlockFindsItsCharacter) {
    const std::string text = "Tag us in your stories and we share them @vitalune.app";
    show(text, {40, 100, 310, 80});
    const auto layout = label->currentLayout();
    ASSERT_EQ(layout.numberOfLines(), 2u);
    const auto second = layout.lines()[1].range;
    ASSERT_LT(layout.lines()[1].frame.width(), 300) << "a shorter, centred second line";
    range = {second.location, 1};
    EXPECT_TRUE(tapOn(second.location));
    range = {second.location + second.length - 1, 1};
    EXPECT_TRUE(tapOn(second.location + second.length - 1));
    ASSERT_EQ(text[second.location - 1], ' ');
    EXPECT_FALSE(tapOn(second.location - 2)) << "the last letter of the first line";
}

} // namespace attributed_text_tap_test
