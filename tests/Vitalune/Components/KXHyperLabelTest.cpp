// The hyperlink label of the consent texts: links by first occurrence, the later handler of a
// range winning, hits by UTF-16 position (an emoji before a link), nothing between or beyond the
// glyphs of a line, the highlight while touched, a text set later that is shorter than an old
// link, and the shared link values.

#include "Vitalune/Components/Controls/KXHyperLabel.hpp"

#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIInput.hpp"

#include <string>
#include <vector>

namespace {

// Drives a label through simulated touches and reads back which handlers ran and which colours its
// attributed text holds. Each touch test builds a label, registers links on the current text,
// places it in the fixture's window and taps a point that middleOf works out from the label's own
// layout. The order matters: the links are looked up in the text, and middleOf needs the size that
// placing gives. Handlers write into locals captured by reference, so those locals must outlive
// the taps.
class KXHyperLabelTest : public ToolkitViewTest {
protected:
    // Blue is the resting link colour, red the touched one, and the final true asks for the
    // underline. This constructor also sets the values that labels built later from a frame alone
    // take over.
    std::shared_ptr<KXHyperLabel> label(const std::string& text) {
        auto made = Foundation::makeShared<KXHyperLabel>(
            UIFont::systemFont(17), UIColor::blueColor(), UIColor::redColor(), true);
        made->setText(text);
        return made;
    }
    // The middle of the characters [from, to) of the label's first line, in the window.
    CGPoint middleOf(const KXHyperLabel& on, std::size_t from, std::size_t to) {
        const auto layout = on.currentLayout();
        // -1 marks "no sample yet", as real samples start at 0. If nothing matches, the check
        // below records a failure but the helper still returns, with an x of -1.
        CGFloat left = -1, right = -1;
        for (CGFloat x = 0; x < on.bounds().width(); x += 0.5) {
            const auto hit = layout.characterHit({x, 5});
            // A point beside the line still yields a hit, with its fraction held at 0 or 1.
            // Without this filter, blank space would count as part of the first or last character
            // and pull the middle outwards.
            if (!hit || hit->fraction == 0 || hit->fraction == 1) continue;
            if (hit->index >= from && hit->index < to) {
                if (left < 0) left = x;
                right = x;
            }
        }
        EXPECT_GE(left, 0) << "characters " << from << " to " << to << " not found";
        // The layout measures from the top of its text, while the label centres that text
        // vertically. In a label 40 high with text 20 high, top is 10, so the tap lands at y = 15.
        const CGFloat top = (on.bounds().height() - layout.usedSize().height) / 2;
        return on.convert(CGPoint{(left + right) / 2, top + 5}, nullptr);
    }
};

TEST_F(KXHyperLabelTest, FirstOccurrenceOnlyAndTheLaterHandlerWins) {
    const auto link = label("terms and more terms");
    std::vector<std::string> calls;
    link->setLinkForSubstring("terms", [&](KXHyperLabel&, const std::string& text) {
        calls.push_back("first " + text);
    });
    link->setLinkForSubstring("terms", [&](KXHyperLabel&, const std::string& text) {
        calls.push_back("second " + text);
    });
    // A substring that isn't found must register nothing, so this handler would show up in calls
    // if it were attached anywhere.
    link->setLinkForSubstring("absent", [&](KXHyperLabel&, const std::string&) { calls.push_back("absent"); });
    place(link, {0, 100, 320, 40});
    // The second "terms" covers characters 15 to 19. It is tapped first, while calls is still
    // empty, so a link there would be seen at once.
    UIInput::tap(window, middleOf(*link, 15, 20));
    EXPECT_TRUE(calls.empty()) << "the second \"terms\" is no link";
    UIInput::tap(window, middleOf(*link, 0, 5));
    EXPECT_EQ(calls, std::vector<std::string>{"second terms"});
}

TEST_F(KXHyperLabelTest, HitsCountUTF16UnitsAndNothingOutsideTheGlyphs) {
    // The emoji takes two UTF-16 units and four bytes.
    const auto link = label("\xF0\x9F\x98\x80 see the Privacy Policy");
    std::vector<NSRange> calls;
    // "Privacy Policy" starts at unit 11 (byte 13).
    link->setLinkForRange({11, 14}, [&](KXHyperLabel&, NSRange range) { calls.push_back(range); });
    place(link, {0, 100, 320, 40});
    const auto text = link->attributedText();
    // Both edges of the range are checked: 10 is the space before the link, 11 its first unit, and
    // 24 its last, since 11 + 14 = 25 is excluded. Counting bytes instead would shift the link by
    // two.
    EXPECT_NE(text->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 10), UIColor::blueColor());
    EXPECT_EQ(text->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 11), UIColor::blueColor());
    EXPECT_EQ(text->attribute<int>(NSAttributedString::Key::underlineStyle, 24), 1);
    UIInput::tap(window, middleOf(*link, 3, 6));
    EXPECT_TRUE(calls.empty()) << "\"see\" is no link";
    UIInput::tap(window, middleOf(*link, 11, 25));
    EXPECT_EQ(calls, (std::vector<NSRange>{NSRange{11, 14}}));

    const auto layout = link->currentLayout();
    const auto& line = layout.lines().front();
    const CGFloat top = (link->bounds().height() - layout.usedSize().height) / 2;
    // The point is level with the text and inside the label, so only its distance past the last
    // glyph can rule it out. The layout alone would still name a character, as the next checks
    // show.
    EXPECT_FALSE(link->attributedTextRangeForPoint({line.frame.maxX() + 5, top + 5}))
        << "beyond the line's end";
    EXPECT_EQ(layout.characterHit({line.frame.maxX() + 5, 5})->fraction, 1);
    EXPECT_EQ(layout.characterHit({line.frame.minX() - 1, 5})->fraction, 0);
}

TEST_F(KXHyperLabelTest, TouchHighlightsThenRestoresAndSlidingOffCallsNothing) {
    const auto link = label("Read the terms now");
    int calls = 0;
    link->setLinkForSubstring("terms", [&](KXHyperLabel&, const std::string&) { ++calls; });
    place(link, {0, 100, 300, 40});
    // The finger stays down, so the highlight can be read before any handler runs. "terms" covers
    // units 9 to 13, and unit 10 lies inside it.
    auto finger = UIInput::touchDown(window, middleOf(*link, 9, 14));
    EXPECT_EQ(link->attributedText()->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 10),
              UIColor::redColor());
    // Units 0 to 3 are "Read", outside the link. The place of the lift decides, so starting on the
    // link is not enough to call its handler.
    finger.moveTo(middleOf(*link, 0, 4));
    finger.lift();
    EXPECT_EQ(calls, 0) << "lifted on no link";
    EXPECT_EQ(link->attributedText()->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 10),
              UIColor::blueColor());
}

TEST_F(KXHyperLabelTest, AShorterTextPassesOnlyWhatItStillHolds) {
    const auto link = label("Accept the Privacy Policy");
    std::vector<std::string> calls;
    link->setLinkForSubstring("Privacy Policy", [&](KXHyperLabel&, const std::string& text) {
        calls.push_back(text);
    });
    place(link, {0, 100, 300, 40});
    // The handler stays while the text changes; "Accept the Priv" holds 4 of its 14 units.
    link->setText("Accept the Priv");
    show();
    // The link still covers 11 to 24, but the text now ends at 15. The handler gets the overlap,
    // units 11 to 14, which is "Priv".
    UIInput::tap(window, middleOf(*link, 11, 15));
    EXPECT_EQ(calls, std::vector<std::string>{"Priv"});
    link->setText("Accept");
    show();
    // "Accept" ends at 6, before the range starts at 11, so the overlap is empty. The count stays
    // at the one call made before.
    UIInput::tap(window, middleOf(*link, 0, 6));
    EXPECT_EQ(calls.size(), 1u) << "no part of the range is left";
}

TEST_F(KXHyperLabelTest, LabelsBuiltLaterTakeTheSharedValues) {
    (void)Foundation::makeShared<KXHyperLabel>(UIFont::systemFont(13), UIColor::greenColor(),
                                               UIColor::redColor(), false);
    const auto later = Foundation::makeShared<KXHyperLabel>(CGRect{0, 0, 100, 20});
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(later->linkAttributeDefault());
    const auto& attributes = *later->linkAttributeDefault();
    EXPECT_EQ(attributes.count(NSAttributedString::Key::underlineStyle), 0u);
    EXPECT_EQ(std::get<UIColor>(attributes.at(NSAttributedString::Key::foregroundColor)),
              UIColor::greenColor());
    EXPECT_EQ(std::get<UIFont>(attributes.at(NSAttributedString::Key::font)), UIFont::systemFont(13));
    EXPECT_EQ(later->linkAttributeHighlight()->size(), 1u) << "the colour alone";
    EXPECT_TRUE(later->isUserInteractionEnabled());
}

} // namespace
