// The growing text-input bar and its text view: heights written with the font's own line height
// (one line, two, the line limit and scrolling), the constraint that never goes below the default
// height while the frame may, the delegate told on every report, the placeholder, writing the
// text, the right view's place, and the device's line limit.

#include "Vitalune/Components/Controls/ZTTextInputBar.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Puts the input bar at the bottom of a window under a height constraint of 44, writes texts into
// it and compares the result with heights worked out from the font. Recorder stands in as the
// delegate and keeps the reported heights in order, so the last entry belongs to the latest text.
// What the bar reports and what its constraint holds are checked apart, since the two may differ.
// Tests that need another device limit change the shared device profile first.
class Recorder : public ZTTextInputBarDelegate {
public:
    std::vector<CGFloat> heights;
    int changes = 0;
    void textViewDidChange(ZTTextView&) override { ++changes; }
    void inputBarDidChangeHeight(CGFloat height) override { heights.push_back(height); }
};

class ZTTextInputBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        bar = ZTTextInputBar::make("Type a message...");
        bar->delegate = recorder;
        window->addSubview(bar);
        bar->makeConstraints([](ConstraintMaker& make) {
            make.left().right().bottom().equalToSuperview();
            // This is the constraint the bar rewrites as its text grows, and the one
            // heightConstant looks for.
            make.height().equalTo(44);
        });
        window->layoutIfNeeded();
    }
    // The views are released while the process is still running; the bar goes with the window,
    // which also holds it.
    void TearDown() override {
        bar.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    // Reads the first height constraint held by the bar itself. The -1 for none can't be mistaken
    // for a height, as the expected values start at 44.
    [[nodiscard]] CGFloat heightConstant() const {
        for (const auto& c : bar->constraints())
            if (c->firstAttribute() == NSLayoutAttribute::height) return c->constant();
        return -1;
    }
    // Left unrounded on purpose: an empty text measures with this fraction, while lines of text
    // count as its ceiling.
    [[nodiscard]] CGFloat line() const { return bar->textView()->font().lineHeight(); }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<ZTTextInputBar> bar;
    // A new fixture is built for each test, so the heights and the count of changes start from
    // nothing.
    const std::shared_ptr<Recorder> recorder = Foundation::makeShared<Recorder>();
};

TEST_F(ZTTextInputBarTest, GrowsByWholeLinesUpToItsLimitThenScrolls) {
    const auto& text = bar->textView();
    // The eight-line text below passes the limit only while that limit is 6, so the test stops
    // here if it is not.
    ASSERT_EQ(text->maxNumberOfLines, 6);
    // An empty text measures as the unrounded line height: a fraction below the default height,
    // which the constraint does not follow.
    bar->setText("");
    // With a line height of 19.1, say, this is 44 - 20 + 19.1 = 43.1, while the constraint stays
    // at 44.
    EXPECT_DOUBLE_EQ(recorder->heights.back(), 44 - std::ceil(line()) + line());
    EXPECT_DOUBLE_EQ(heightConstant(), 44);
    bar->setText("one");
    EXPECT_DOUBLE_EQ(recorder->heights.back(), 44);
    bar->setText("one\ntwo");
    // The first line is already part of the 44, so two lines add one rounded line.
    EXPECT_DOUBLE_EQ(heightConstant(), 44 + std::ceil(line()));
    EXPECT_DOUBLE_EQ(recorder->heights.back(), 44 + std::ceil(line()));
    EXPECT_FALSE(text->isScrollEnabled());
    bar->setText("1\n2\n3\n4\n5\n6\n7\n8");
    // Eight lines are written but six are counted, plus 12 points around them: 132 for a rounded
    // line of 20.
    EXPECT_DOUBLE_EQ(text->expectedHeight, std::ceil(line()) * 6 + 12);
    EXPECT_TRUE(text->isScrollEnabled());
    const auto reports = recorder->heights.size();
    bar->setText("1\n2\n3\n4\n5\n6\n7\n8");
    // The same text again changes no height and is still reported once.
    EXPECT_EQ(recorder->heights.size(), reports + 1);
    bar->setText("");
    EXPECT_DOUBLE_EQ(heightConstant(), 44);
    EXPECT_FALSE(text->placeholderLabel()->isHidden());
    EXPECT_FALSE(text->isScrollEnabled());
    // One change for each of the six setText calls above, the repeated text and the two empty ones
    // included.
    EXPECT_EQ(recorder->changes, 6);
}

TEST_F(ZTTextInputBarTest, TheRightViewWaitsOutsideTheBarUntilThereIsText) {
    const auto button = Foundation::makeShared<UIView>(CGRect{0, 0, 40, 30});
    bar->setRightView(button);
    // Applies the layout without animation, so the frames can be read straight away.
    bar->updateViews(false);
    const auto width = bar->frame().size.width;
    // With no text the button starts exactly at the bar's right edge, just out of sight.
    EXPECT_DOUBLE_EQ(button->frame().origin.x, width);
    EXPECT_DOUBLE_EQ(bar->textView()->frame().size.width, width - 20);
    bar->setText("x");
    // Showing the button is animated, so the frames are read after a second.
    Foundation::RunLoop::main().advance(1);
    EXPECT_TRUE(bar->showRightButton());
    // The button's 40 points and 10 more to the edge make 50. The text view gives up 45 of its
    // width, the button's 40 and another 5.
    EXPECT_DOUBLE_EQ(button->frame().origin.x, width - 50);
    EXPECT_DOUBLE_EQ(bar->textView()->frame().size.width, width - 20 - 45);
}

TEST_F(ZTTextInputBarTest, TheLineLimitFollowsTheDevice) {
    struct Row {
        const char* name;
        UIDeviceProfile profile;
        CGFloat lines;
    };
    auto small = UIDeviceProfile::iPhone13Pro();
    // Keeps the phone's other traits and shortens the screen to 480, below the 568 where the limit
    // changes; a screen of exactly 568 already gets six lines.
    small.screenSize = {320, 480};
    const Row rows[] = {{"tablet", UIDeviceProfile::iPad9(), 8},
                        {"phone under 568 points", small, 4},
                        {"phone of 568 points", UIDeviceProfile::iPhoneSE1(), 6}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The limit is worked out from the current device, so the profile has to be in place
        // before it is asked for.
        UIDevice::current()->setProfile(row.profile);
        EXPECT_EQ(ZTTextInputBar::defaultMaxNumberOfLines(), row.lines);
    }
}

TEST_F(ZTTextInputBarTest, OnASmallPhoneItGrowsToFourLinesAndWithoutALimitNeverScrolls) {
    auto small = UIDeviceProfile::iPhone13Pro();
    small.screenSize = {320, 480};
    // Set before the new bar is made. The fixture's bar was made under the earlier profile, so
    // this test needs a second one.
    UIDevice::current()->setProfile(small);
    const auto phone = ZTTextInputBar::make("Type a message...");
    window->addSubview(phone);
    phone->makeConstraints([](ConstraintMaker& make) {
        make.left().right().top().equalToSuperview();
        make.height().equalTo(44);
    });
    window->layoutIfNeeded();
    const auto& text = phone->textView();
    ASSERT_EQ(text->maxNumberOfLines, 4);
    const auto step = std::ceil(text->font().lineHeight());
    struct Case { const char* name; const char* text; CGFloat height; bool scrolls; };
    // Heights start from 44 for one line. Scrolling is already on at exactly four lines, and a
    // fifth line adds no height.
    const Case cases[] = {{"two lines", "1\n2", 44 + step, false},
                          {"four lines: at the cap", "1\n2\n3\n4", 44 + 3 * step, true},
                          {"five lines: capped", "1\n2\n3\n4\n5", 44 + 3 * step, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        phone->setText(c.text);
        // The bar is 44 − (one line + 12) + the text view's height.
        EXPECT_DOUBLE_EQ(text->expectedHeight, c.height - 44 + step + 12);
        // With a rounded line of 20, two lines give a bar of 64 around a text view of 64 - 44 + 20
        // + 12 = 52, which is two lines and 12.
        EXPECT_DOUBLE_EQ(phone->frame().height(), c.height);
        EXPECT_EQ(text->isScrollEnabled(), c.scrolls);
    }
    // Zero lifts the limit. Scrolling was on after the five-line case, so the next text must also
    // switch it off, and ten lines add nine to the first.
    text->maxNumberOfLines = 0;
    phone->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_FALSE(text->isScrollEnabled()) << "no limit, no scrolling";
    EXPECT_DOUBLE_EQ(phone->frame().height(), 44 + 9 * step);
}

} // namespace
