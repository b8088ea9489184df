// The result tutorial's card, pages and pager on a window: the card's pointer and Next pill, the
// header and card places by device, the 0.78 cap on the card's text area, the light and dark
// variants of the tile pages, the dark feedback page's items, the pager's steps and streams; and
// every page drawn to a PNG (light and dark, with and without a notch) and probed.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+BlackFeedbackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+FeedbackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+SummaryView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+TilePages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"

#include "Foundation/Console.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "ResultBlockFixtures.hpp"
#include "TutorialEvents.hpp"

#include <filesystem>
#include <functional>
#include <limits>

namespace resultTutorialView {

using namespace HRVResult;
using namespace ResultBlockFixtures;
using tutorial_events::tutorialEvents;

// The three colours are the expected values for the pixel probes of the page-drawing test at the
// end.
const UIColor cardBox = *UIColor::make("#FCE3C2");
const UIColor orange = *UIColor::make("#F2910C");
const UIColor black = *UIColor::make("#000000");

// Joins the words with single spaces and adds none at the end, so n words make 12n - 1 characters:
// 23 for two and 4799 for 400. Zero words give an empty string.
std::string longText(int words) {
    std::string text;
    for (int i = 0; i < words; ++i)
        text += (i ? " " : "") + std::string("explanation");
    return text;
}

struct Phone {
    const char* name;
    UIDeviceProfile profile;
    // Also serves as the mark of the device type. Several tests compare it with 60 or 45 to pick a
    // file name, an inset or a bounce rule, so changing the number means changing those
    // comparisons too.
    CGFloat headerTop;
    // The distance from the bottom of the screen to the end of the area the card may fill.
    CGFloat cardAreaInset;
};
const Phone devices[] = {{"notch", UIDeviceProfile::iPhone13Pro(), 60, 30},
                         {"home button", UIDeviceProfile::iPhoneSE2(), 45, 20}};

// Holds one measurement, one profile and the two fakes for all page tests. The pager fixture
// further down derives from it, so a changed default here reaches those tests as well.
class ResultTutorialViewTest : public ToolkitViewTest {
protected:
    // A new process on a phone of `profile` with its screen-sized window, black as the tutorial's.
    void use(const UIDeviceProfile& profile) {
        // Comes before any view is made in a test, because the window that the views are added to
        // belongs to the new launch.
        relaunchOn(profile);
        window->setBackgroundColor(UIColor::blackColor());
    }
    // Fills the window with `view`, lays it out and draws it.
    template <class V> std::shared_ptr<V> fill(const std::shared_ptr<V>& view) {
        // The view has to be in the window before the next line, since equalToSuperview needs a
        // superview to refer to.
        window->addSubview(view);
        view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        show();
        show();
        return view;
    }
    // A frame counts from the view's own parent. Converting the bounds to window coordinates lets
    // views from different parents be compared with each other and with pixels of the drawn
    // window.
    CGRect inWindow(const std::shared_ptr<UIView>& view) {
        return view->convert(view->bounds(), window.get());
    }

    HealthVariability item = measurement(42);
    FakeInterpreter interpreter;
    FakeTrend trend;
    HealthVariability::Profile profile{35, Gender::female};
};

TEST_F(ResultTutorialViewTest, CardPointsFortyPointsFromItsRightAndSizesItsNextPill) {
    struct Case {
        const char* title;
        bool isLong;
    };
    // One title on each side of the pill's minimum width: the short one must fall back to 100 and
    // the long one must grow with its text.
    const Case cases[] = {{"Next", false}, {"Go on to the next explanation", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto card = make<TutorialView::InfoView>();
        card->nextTitleLabel->setText(c.title);
        window->addSubview(card);
        card->makeConstraints([](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(20);
            make.top().equalToSuperview().offset(100);
            make.width().equalTo(350);
        });
        // On its own the card gets its vertical constraints from the test: Skip 50 below the
        // card's top, and the card's end 20 below Skip. Without them its height would be left
        // open.
        card->skipButton->makeConstraints(
            [&](ConstraintMaker& make) { make.top().equalTo(card->topAnchor()).offset(50); });
        card->makeConstraints([&](ConstraintMaker& make) {
            make.bottom().equalTo(card->skipButton->bottomAnchor()).offset(20);
        });
        show();
        const CGRect picker = card->pickerImageView->frame();
        // The card is 350 wide, so the pointer's right edge lies at 310.
        EXPECT_NEAR(picker.maxX(), 350 - 40, 1e-6);
        EXPECT_NEAR(picker.minY(), 0, 1e-6);
        EXPECT_NEAR(picker.width(), 43.83, 1e-6);
        EXPECT_NEAR(picker.height(), 17, 1e-6);
        // 17 is the pointer's height, so the box touches the pointer with neither a gap nor an
        // overlap.
        EXPECT_NEAR(card->contentView->frame().minY(), 17, 1e-6) << "the box starts under it";
        const CGRect pill = card->nextButton->frame();
        const CGFloat titleWidth = card->nextTitleLabel->frame().width();
        // The pill is 1.7 times its title's width but at least 100. The two meet at a title about
        // 58.8 wide: a title of 40 would ask for 68 and get 100, and one of 200 gets 340 when
        // there is room.
        EXPECT_NEAR(pill.width(), c.isLong ? 1.7 * titleWidth : 100, 0.5);
        if (!c.isLong) {
            // Makes sure the short case really tests the minimum. With a wider font the title
            // might need more than 100, and the check above would then mean something else.
            EXPECT_LT(1.7 * titleWidth, 100);
        }
        EXPECT_NEAR(pill.height(), 40, 1e-6);
        EXPECT_NEAR(pill.maxX(), 350 - 15, 0.5);
        // Only Skip was placed vertically, so equal centres show that the pill takes its height on
        // the card from Skip.
        EXPECT_NEAR(pill.midY(), card->skipButton->frame().midY(), 0.5);
        EXPECT_NEAR(card->skipButton->frame().minX(), 15, 0.5);
        card->removeFromSuperview();
    }
}

TEST_F(ResultTutorialViewTest, PagesPlaceHeaderAndCardByWhetherThePhoneHasANotch) {
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        use(device.profile);
        const CGFloat height = device.profile.screenSize.height;
        // The pages lie on top of each other in the window. That does no harm here, as the test
        // reads frames and neither taps nor probes pixels.
        const auto feedback = fill(make<TutorialView::FeedbackView>());
        const auto summary = fill(make<TutorialView::SummaryView>());
        // Both pages are read through their common base, so the same placement rules are checked
        // on each. The casts give the list one element type.
        for (const TutorialView::CardPageView* page :
             {static_cast<TutorialView::CardPageView*>(feedback.get()),
              static_cast<TutorialView::CardPageView*>(summary.get())}) {
            SCOPED_TRACE(page->className());
            EXPECT_NEAR(page->titleLabel->frame().minY(), device.headerTop, 0.5);
            EXPECT_NEAR(page->stackView->frame().minY(), page->titleLabel->frame().maxY() + 38,
                        0.5);
            // The area sits deeper in the view tree, so its bounds are converted to the page
            // before its bottom is compared with the screen height.
            const auto fake = page->fakeContentView->convert(page->fakeContentView->bounds(), page);
            EXPECT_NEAR(fake.maxY(), height - device.cardAreaInset, 0.5);
        }
        EXPECT_NEAR(feedback->bannerView->frame().height(), 279, 0.5);
        // A hidden view keeps its place under constraints, so hiding the share button is not
        // enough. It also has to shrink to zero height to leave no gap in the banner.
        EXPECT_NEAR(feedback->bannerView->shareButton->frame().height(), 0, 1e-6);
        EXPECT_TRUE(feedback->bannerView->shareButton->isHidden());
        const auto pulse = fill(make<TutorialView::PulseView>());
        EXPECT_NEAR(pulse->titleLabel->frame().minY(), device.headerTop, 0.5);
        const auto dark = fill(make<TutorialView::BlackFeedbackView>());
        EXPECT_NEAR(dark->hiddenTitleLabel->frame().minY(), device.headerTop, 0.5);
        // The room left under the scrolled column also depends on the phone: 40 with a notch and
        // 20 with a home button.
        EXPECT_NEAR(dark->contentScrollView->contentInset().bottom,
                    device.headerTop == 60 ? 40 : 20, 1e-9);
        EXPECT_EQ(feedback->contentScrollView->alwaysBounceVertical(), device.headerTop == 45)
            << "only the short screen bounces";
        // Walks a copy of the list, because each removal changes the window's own list while the
        // loop is running.
        for (const auto& view : std::vector(window->subviews()))
            view->removeFromSuperview();
    }
}

TEST_F(ResultTutorialViewTest, CardTextAreaShowsItAllUntilItNeedsMoreThanSeventyEightPercent) {
    const auto page = fill(make<TutorialView::FeedbackView>());
    page->configure(item);
    // Runs on across both cases, since the subscription is made once. Each case therefore compares
    // with the count it started from.
    int nextTaps = 0;
    Rx::DisposeBag bag;
    // This free function gives the button's stream of taps. UIInput::tap further down is the one
    // that makes a touch, so together they show that a real touch reaches the button.
    tap(page->contentView->nextButton).subscribe([&](const auto&) { ++nextTaps; }).disposed(bag);
    struct Case {
        const char* name;
        int words;
        bool capped;
    };
    // (Our own English explanations already need a little more than the cap on this phone: the
    // short case gives each item two words.)
    const Case cases[] = {{"short", 2, false}, {"long translation", 400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Inside this loop the name item means one of the page's rows and hides the fixture's
        // measurement. All three rows go back to two words, so the case's own text alone decides
        // whether the cap is reached.
        for (const auto& item : {page->scopeItemView, page->pulseItemView, page->hrvItemView}) {
            item->descriptionLabel->setText(longText(2));
            item->descriptionLabel->invalidateIntrinsicContentSize();
        }
        page->hrvItemView->descriptionLabel->setText(longText(c.words));
        // Asks for the label to be measured again, as setNeedsLayout does for the page's layout,
        // so the frames read below belong to the new text and not to the previous case.
        page->hrvItemView->descriptionLabel->invalidateIntrinsicContentSize();
        page->setNeedsLayout();
        show();
        show();
        const CGFloat scroll = page->contentScrollView->frame().height();
        const CGFloat content = page->contentStackView->frame().height();
        const CGFloat area = page->fakeContentView->frame().height();
        if (c.capped) {
            // The page stops growing here: with an area of 700 the text gets at most 546, and the
            // remainder has to be scrolled.
            EXPECT_NEAR(scroll, 0.78 * area, 0.5);
        } else {
            // Below the cap the scroll area is exactly as high as its content plus 20 of insets,
            // so there is nothing to scroll.
            EXPECT_NEAR(scroll, content + 20, 0.5);
        }
        const CGRect next = inWindow(page->contentView->nextButton);
        const CGRect skip = inWindow(page->contentView->skipButton);
        // Skip keeps at least 15 below the scroll area in both cases. The half point allows for
        // frames rounded to whole pixels.
        EXPECT_GE(skip.minY(), inWindow(page->contentScrollView).maxY() + 15 - 0.5);
        // The window is 844 high here and the card's area ends 30 above its bottom, so no button
        // may go below 814.
        EXPECT_LE(next.maxY(), 844 - 30 + 0.5) << "the buttons stay on screen";
        EXPECT_LE(skip.maxY(), 844 - 30 + 0.5);
        const int before = nextTaps;
        // A frame on screen does not prove that a button can be used. The tap would miss if
        // another view lay over it or a parent cut it off.
        UIInput::tap(page->contentView->nextButton);
        EXPECT_EQ(nextTaps, before + 1) << "Next can be tapped";
    }
}

TEST_F(ResultTutorialViewTest, ALongCardTextScrollsToItsLastLineWhileSkipAndNextStayOnScreen) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "result-tutorial";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        int words;
    };
    // 400 words need more than the cap on every phone.
    const Case cases[] = {{"sixty-words", 60}, {"four-hundred-words", 400}};
    for (const auto& device : devices) {
        for (const auto& c : cases) {
            const std::string name = std::string("long-card-") + c.name + "-" +
                                     (device.headerTop == 60 ? "notch" : "home");
            SCOPED_TRACE(name);
            use(device.profile);
            const auto page = make<TutorialView::FeedbackView>();
            page->configure(item);
            // Set before the page joins the window, so its first layout already measures the long
            // text.
            page->hrvItemView->descriptionLabel->setText(longText(c.words));
            fill(page);
            const auto& label = page->hrvItemView->descriptionLabel;
            const auto& scroll = page->contentScrollView;
            // Area and content height are read before the scroll, and the expected height and the
            // length of the drag are worked out from them.
            const CGFloat area = page->fakeContentView->frame().height();
            const CGFloat content = page->contentStackView->frame().height();
            const CGFloat screenBottom = device.profile.screenSize.height + 0.5;

            // The text keeps the height its lines need; the area over it is the smaller of the
            // cap and the text with its 15 + 5 insets.
            EXPECT_NEAR(label->frame().height(),
                        label->sizeThatFits({label->frame().width(), 1e6}).height, 0.5)
                << "the text is not squeezed";
            // With an area of 600 the cap is 468: a text 300 high would give 320, while one 500
            // high would be held at 468.
            EXPECT_NEAR(scroll->frame().height(), std::min(0.78 * area, content + 20), 0.5);
            EXPECT_NEAR(scroll->contentSize().height, content, 0.5);
            UIViewRendering::writePNG(*window, dir / (name + ".png"), 2);

            // A drag up by more than the text moves its last line into the area, above Skip.
            UIInput::scroll(scroll, content + 200);
            show();
            const CGRect visible = inWindow(scroll);
            const CGRect text = inWindow(label);
            // Together with the next check this puts the bottom of the text inside the visible
            // area, so the last line is neither scrolled out above nor cut off below.
            EXPECT_GE(text.maxY(), visible.minY()) << "the last line shows";
            EXPECT_LE(text.maxY(), visible.maxY() + 0.5) << "the last line shows whole";
            // Limited to the longer text, because the shorter one may fit on a phone and then has
            // nothing to scroll.
            if (c.words == 400) {
                EXPECT_GT(scroll->contentOffset().y, 0) << "the text scrolled";
            }
            const CGRect skip = inWindow(page->contentView->skipButton);
            const CGRect next = inWindow(page->contentView->nextButton);
            EXPECT_GE(skip.minY(), visible.maxY() + 15 - 0.5);
            EXPECT_LE(skip.maxY(), screenBottom) << "Skip stays on screen";
            EXPECT_LE(next.maxY(), screenBottom) << "Next stays on screen";
            UIViewRendering::writePNG(*window, dir / (name + "-scrolled.png"), 2);
            int nextTaps = 0;
            Rx::DisposeBag bag;
            tap(page->contentView->nextButton)
                .subscribe([&](const auto&) { ++nextTaps; })
                .disposed(bag);
            // Tapped after the scroll, which shows that the text moved under the buttons does not
            // take the touch.
            UIInput::tap(page->contentView->nextButton);
            EXPECT_EQ(nextTaps, 1) << "Next can be tapped";
            page->removeFromSuperview();
        }
    }
}

TEST_F(ResultTutorialViewTest, SummaryParagraphsLeadWithTheirFirstWordInBold) {
    // Joins the paragraphs with a blank line between them and none at the end.
    EXPECT_EQ(TutorialView::SummaryView::explanation({"A b", "C", "D e"}), "A b\n\nC\n\nD e");
    // Takes each paragraph up to its first space. A paragraph of one word, such as "Whole", comes
    // back entire.
    EXPECT_EQ(TutorialView::SummaryView::boldWords({"Stress shows", "Whole", "Energy x"}),
              (std::vector<std::string>{"Stress", "Whole", "Energy"}));
    const auto page = fill(make<TutorialView::SummaryView>());
    const auto text = page->contentDescriptionLabel->attributedText();
    ASSERT_TRUE(text);
    const std::string plain = page->contentDescriptionLabel->text();
    EXPECT_EQ(plain, localized("tutorial_summary_stress") + "\n\n" +
                         localized("tutorial_summary_tension") + "\n\n" +
                         localized("tutorial_summary_energy"));
    // Reads the font that applies at one character. Comparing names at chosen places shows where
    // bold begins and ends.
    const auto fontAt = [&](std::size_t at) {
        return text->attribute<UIFont>(NSAttributedString::Key::font, at)->fontName();
    };
    EXPECT_EQ(fontAt(0), font("SFProDisplay-Semibold", 16).fontName());
    // The character after the first space starts the second word, so the bold must have ended by
    // then.
    EXPECT_EQ(fontAt(plain.find(' ') + 1), font("SFProDisplay-Regular", 15).fontName());
    // Finds the first "Tension" in the text, which has to be the start of the second paragraph. A
    // stress text that used this word would move the probe into regular type.
    EXPECT_EQ(fontAt(plain.find("Tension")), font("SFProDisplay-Semibold", 16).fontName());
    // The tile is only a sample here: with touches off, its press effect and its stream of taps
    // stay quiet.
    EXPECT_FALSE(page->summaryTileView->isUserInteractionEnabled());
}

TEST_F(ResultTutorialViewTest, TilePagesShowTheButtonsOfTheirVariant) {
    using Configure = std::function<std::shared_ptr<TutorialView::TilePageView>(bool)>;
    // The three pages take different arguments in configure: the pulse page wants the profile, the
    // stress page a list that is empty here, and the statistical page no trend. Each closure hides
    // that and returns the common base, so the loop below can treat them alike.
    const std::pair<const char*, Configure> pages[] = {
        {"pulse",
         [&](bool dark) {
             auto page = make<TutorialView::PulseView>();
             page->configure(dark, item, interpreter.function(), trend.function(), profile);
             return std::static_pointer_cast<TutorialView::TilePageView>(page);
         }},
        {"stress",
         [&](bool dark) {
             auto page = make<TutorialView::StressView>();
             page->configure(dark, item, interpreter.function(), trend.function(), {});
             return std::static_pointer_cast<TutorialView::TilePageView>(page);
         }},
        {"statistical", [&](bool dark) {
             auto page = make<TutorialView::AvrrView>();
             page->configure(dark, item, interpreter.function(), profile);
             return std::static_pointer_cast<TutorialView::TilePageView>(page);
         }}};
    for (const auto& [name, build] : pages) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::string(name) + (dark ? " dark" : " light"));
            // The builder configures the page before it joins the window, so the variant is
            // settled when the first layout runs.
            const auto page = fill(build(dark));
            const auto& card = page->contentView;
            // Each variant shows one set of controls. Light uses the two buttons on the card and
            // the normal title; dark uses the two on the page itself and its own title. Showing
            // both sets would give the reader two Next buttons.
            EXPECT_EQ(card->skipButton->isHidden(), dark);
            EXPECT_EQ(card->nextButton->isHidden(), dark);
            EXPECT_EQ(page->skipButton->isHidden(), !dark);
            EXPECT_EQ(page->nextButton->isHidden(), !dark);
            EXPECT_EQ(page->blackTitleLabel->isHidden(), !dark);
            EXPECT_EQ(page->titleLabel->isHidden(), dark);
            const CGFloat textEnd = page->descriptionLabel->frame().maxY();
            EXPECT_NEAR(page->descriptionLabel->frame().minY(), 35, 0.5);
            // The card ends 20 below its text when dark. When light it adds Skip and another 20:
            // for a text ending at 200 and a Skip 30 high, that is 280 against 220.
            EXPECT_NEAR(card->frame().height(),
                        textEnd + (dark ? 20 : 20 + card->skipButton->frame().height() + 20), 0.5);
            if (dark) {
                // Skip's frame counts from the box and not from the card, so the top of the box is
                // added. The hidden Skip still has a frame to measure by.
                EXPECT_NEAR(card->frame().height(),
                            card->contentView->frame().minY() + card->skipButton->frame().minY(),
                            0.5)
                    << "the box ends where its Skip would begin";
                // The dark title fills the room between the two buttons and keeps 7 from each, so
                // a long one has to shrink, down to a quarter of its size.
                const CGRect title = page->blackTitleLabel->frame();
                EXPECT_NEAR(title.minX(), page->skipButton->frame().maxX() + 7, 0.5);
                EXPECT_NEAR(title.maxX(), page->nextButton->frame().minX() - 7, 0.5);
                // The hidden light title still takes part in the layout and sets the line on which
                // the dark one lies.
                EXPECT_NEAR(title.minY(), page->titleLabel->frame().minY(), 0.5);
                EXPECT_NEAR(page->skipButton->frame().minX(), page->stackView->frame().minX(), 0.5);
                EXPECT_NEAR(page->nextButton->frame().maxX(), page->stackView->frame().maxX(), 0.5);
                EXPECT_DOUBLE_EQ(page->blackTitleLabel->minimumScaleFactor(), 0.25);
            }
            page->removeFromSuperview();
        }
    }
}

TEST_F(ResultTutorialViewTest, DarkFeedbackItemsBoldOnlyTheirTitleAndKeepTheCardButtonsHidden) {
    const auto page = fill(make<TutorialView::BlackFeedbackView>());
    page->configure(item);
    // A second call must replace the texts of the first. The exact comparison of the pulse row
    // below would fail if they were appended.
    page->configure(item);
    EXPECT_TRUE(page->contentView->skipButton->isHidden());
    EXPECT_TRUE(page->contentView->nextButton->isHidden());
    EXPECT_EQ(page->pulseItemView->label->text(),
              localized("tutorial_feedback_pulse_title") + ": " +
                  localized("tutorial_feedback_pulse_black_description"));
    // Searching backwards from position 0 can only match at the very start, so this tests for the
    // prefix without looking at the rest.
    EXPECT_EQ(page->scopeItemView->label->text().rfind(localized("summary_score_title") + ": ", 0),
              0u);
    const auto paragraph = make<TutorialView::BlackFeedbackView::ItemView>();
    // The title occurs again as the first word of the text, which is the hard case for bolding by
    // search.
    paragraph->configure("HRV", "HRV shows how your HRV changes");
    const auto text = paragraph->label->attributedText();
    ASSERT_TRUE(text);
    const auto fontAt = [&](std::size_t at) {
        return text->attribute<UIFont>(NSAttributedString::Key::font, at)->fontName();
    };
    EXPECT_EQ(paragraph->label->text(), "HRV: HRV shows how your HRV changes");
    EXPECT_EQ(fontAt(0), font("SFProDisplay-Bold", 16).fontName());
    // "HRV: " takes five characters, so position 5 is the H of the second HRV. Its regular font
    // shows that the bold covers the title alone and not every match.
    EXPECT_EQ(fontAt(5), font("SFProDisplay-Regular", 16).fontName()) << "only the first HRV";
    const CGRect title = page->titleLabel->frame();
    EXPECT_NEAR(title.minX(), page->skipButton->frame().maxX() + 7, 0.5);
    EXPECT_NEAR(title.maxX(), page->nextButton->frame().minX() - 7, 0.5);
    // The column is 358 wide: the 390 of the window less 32 for the two side margins.
    EXPECT_NEAR(page->contentScrollView->frame().width(), 390 - 32, 0.5);
    EXPECT_FALSE(page->bannerView->isUserInteractionEnabled());
}

TEST_F(ResultTutorialViewTest, ValuesThatAreNotNumbersShowZeroAndTheTutorialStillDraws) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    item.statistical.avrr = nan;
    item.bio.stress = std::numeric_limits<double>::infinity();
    item.bio.tension = nan;
    item.bio.energy = nan;
    item.bpm.mean = nan;
    // NaN and infinity have no whole-number value, and in C++ converting them to an integer is
    // undefined. They are put among ordinary intervals so that the charts and percentages meet
    // them too.
    item.bpm.rrIntervals = {nan, 800, std::numeric_limits<double>::infinity()};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const auto view = fill(make<TutorialView>());
        // The earlier measurement is NaN as well, so the trend gets no usable number from either
        // side.
        view->configure(dark, item, interpreter.function(), trend.function(), profile,
                        {measurement(nan, -1)});
        show();
        EXPECT_EQ(view->avrrView->statisticalItemView->valueLabel->text(), "0%");
        // A throw is recorded as a failure and does not end the test, so the view is still removed
        // and the other style still runs.
        EXPECT_NO_THROW((void)UIViewRendering::image(*window, 1)) << "the first page draws";
        view->removeFromSuperview();
    }
}

// The pager on a window: which page shows after each Next, what is tracked, and what closes.
class ResultTutorialPagerTest : public ResultTutorialViewTest {
protected:
    // Builds the whole tutorial in one style and counts its closing signals into the fixture. The
    // subscription lives in the fixture's bag, so it lasts until the test ends.
    std::shared_ptr<TutorialView> pager(bool dark) {
        auto view = fill(make<TutorialView>());
        view->configure(dark, item, interpreter.function(), trend.function(), profile, {});
        show();
        view->closeSubject.asObservable()
            .subscribe([this](const auto&) { ++closes; })
            .disposed(bag);
        return view;
    }
    // The page that shows: neither hidden nor clear.
    static std::string shown(const TutorialView& view) {
        // Joins the names of all visible pages with a plus sign. Two pages showing together would
        // read "feedback+summary" and fail the comparison, and none showing gives an empty string.
        const std::pair<const char*, std::shared_ptr<UIView>> pages[] = {
            {"feedback", view.feedbackView}, {"dark feedback", view.blackFeedbackView},
            {"summary", view.summaryView},   {"pulse", view.pulseView},
            {"stress", view.stressView},     {"avrr", view.avrrView}};
        std::string names;
        for (const auto& [name, page] : pages)
            if (!page->isHidden() && page->alpha() > 0.5)
                names += (names.empty() ? "" : "+") + std::string(name);
        return names;
    }
    // Shared by both styles within one test, so the loop there sets it back to zero after each.
    int closes = 0;
    Rx::DisposeBag bag;
};

TEST_F(ResultTutorialPagerTest, NextStepsThroughThePagesOfEachStyleAndTheLastNextCloses) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const auto view = pager(dark);
        // Begins with the page shown before any tap, so the list ends up one entry longer than the
        // number of taps.
        std::vector<std::string> seen{shown(*view)};
        // The Next to tap differs by style and page: light pages carry it on their card, dark
        // pages on the page itself. The dark list is one shorter, as that style has no summary
        // page.
        const std::vector<std::function<std::shared_ptr<UIView>()>> nexts =
            dark ? std::vector<std::function<std::shared_ptr<UIView>()>>{
                       [&] { return view->blackFeedbackView->nextButton; },
                       [&] { return view->pulseView->nextButton; },
                       [&] { return view->stressView->nextButton; },
                       [&] { return view->avrrView->nextButton; }}
                 : std::vector<std::function<std::shared_ptr<UIView>()>>{
                       [&] { return view->feedbackView->contentView->nextButton; },
                       [&] { return view->summaryView->contentView->nextButton; },
                       [&] { return view->pulseView->contentView->nextButton; },
                       [&] { return view->stressView->contentView->nextButton; },
                       [&] { return view->avrrView->contentView->nextButton; }};
        // Cleared after the tutorial is set up, so the events compared below come from the taps
        // alone.
        Foundation::Console::shared().clear();
        for (const auto& next : nexts) {
            UIInput::tap(next());
            // Waits a little longer than the fade, so the next button is tapped and the page is
            // read once the change has finished.
            advance(TutorialView::pageFadeDuration + 0.05);
            seen.push_back(shown(*view));
        }
        if (dark) {
            // The last page appears twice, because the final Next closes the tutorial without
            // moving to another page.
            EXPECT_EQ(seen, (std::vector<std::string>{"dark feedback", "pulse", "stress", "avrr",
                                                      "avrr"}));
            // Each step logs the tap first and then the page it leads to. The last Next is logged
            // as a skip, with no step after it, as it takes the closing path.
            EXPECT_EQ(tutorialEvents(),
                      (std::vector<std::string>{"action continue", "step pulse", "action continue",
                                                "step stress", "action continue", "step avrr",
                                                "action skip"}));
        } else {
            EXPECT_EQ(seen, (std::vector<std::string>{"feedback", "summary", "pulse", "stress",
                                                      "avrr", "avrr"}));
            EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{
                                            "action continue", "step summary", "action continue",
                                            "step pulse", "action continue", "step stress",
                                            "action continue", "step avrr", "action skip"}));
        }
        EXPECT_EQ(closes, 1) << "the statistical page's Next closes";
        closes = 0;
        view->removeFromSuperview();
    }
}

TEST_F(ResultTutorialPagerTest, SkipOnTheFirstPageClosesOnceAndFadesHalfWayMeanwhile) {
    const auto view = pager(false);
    Foundation::Console::shared().clear();
    UIInput::tap(view->feedbackView->contentView->skipButton);
    EXPECT_EQ(closes, 1);
    // One event and no step: Skip on the first page goes straight to closing.
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"action skip"}));
    EXPECT_EQ(shown(*view), "feedback") << "closing moves to no other page";

    // Closing only sends the signal and does not take the view away, so the same tutorial can
    // still step on and show its cross-fade.
    UIInput::tap(view->feedbackView->contentView->nextButton);
    advance(TutorialView::pageFadeDuration / 2);
    // Reads the value on screen in the middle of the animation. The view's own alpha jumps to its
    // end value at once, as the last check shows, and would say nothing about the fade.
    const double summaryAlpha = view->summaryView->layer()->presentationOrSelf()->opacity();
    // The wide range leaves room for easing, where half the time need not mean half the opacity.
    EXPECT_GT(summaryAlpha, 0.2);
    EXPECT_LT(summaryAlpha, 0.8) << "the pages cross-fade over 0.35 s";
    EXPECT_DOUBLE_EQ(view->summaryView->alpha(), 1) << "the step itself is taken at once";
}

// Every page as drawn, light and dark, with and without a notch; the card's box and the Next
// pill are orange and the pointer sits 40 pt from the card's right edge.
TEST_F(ResultTutorialViewTest, EveryPageDrawsItsCardOverTheBlackBackground) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "result-tutorial";
    std::filesystem::create_directories(dir);
    // Gives the pulse page real intervals of different lengths to draw, from 760 to 905.
    item.bpm.rrIntervals = {820, 810, 830, 800, 790, 845, 760, 905};
    const std::vector<HealthVariability> earlier = {measurement(50, -1), measurement(30, -2)};
    for (const auto& device : devices) {
        for (const bool dark : {false, true}) {
            // Relaunches for each style as well as for each phone, so neither run sees views or
            // state of the one before.
            use(device.profile);
            const auto view = fill(make<TutorialView>());
            view->configure(dark, item, interpreter.function(), trend.function(), profile, earlier);
            show();
            // Gathers what differs between the styles, the button that leads on above all, so one
            // loop can probe every page.
            struct Page {
                const char* name;
                std::shared_ptr<UIView> page;
                std::shared_ptr<TutorialView::InfoView> card;
                std::shared_ptr<UIView> next;
            };
            std::vector<Page> pages;
            if (dark)
                pages.push_back({"dark-feedback", view->blackFeedbackView,
                                 view->blackFeedbackView->contentView,
                                 view->blackFeedbackView->nextButton});
            else {
                pages.push_back({"feedback", view->feedbackView, view->feedbackView->contentView,
                                 view->feedbackView->contentView->nextButton});
                pages.push_back({"summary", view->summaryView, view->summaryView->contentView,
                                 view->summaryView->contentView->nextButton});
            }
            // These three pages serve both styles. They must follow the first pages in the pager's
            // own order, because the loop below reaches each one by tapping Next on the one
            // before.
            for (const auto& [name, page] :
                 {std::pair<const char*, std::shared_ptr<TutorialView::TilePageView>>{
                      "pulse", view->pulseView},
                  {"stress", view->stressView},
                  {"avrr", view->avrrView}})
                pages.push_back({name, page, page->contentView,
                                 dark ? std::shared_ptr<UIView>(page->nextButton)
                                      : std::shared_ptr<UIView>(page->contentView->nextButton)});
            for (const auto& page : pages) {
                const std::string name = std::string(page.name) + (dark ? "-dark-" : "-light-") +
                                         (device.headerTop == 60 ? "notch" : "home");
                SCOPED_TRACE(name);
                // An assertion that ends the test, since the probes and the next tap mean nothing
                // if the pager is on another page.
                ASSERT_FALSE(page.page->isHidden());
                ASSERT_DOUBLE_EQ(page.page->alpha(), 1) << "the page shows";
                UIViewRendering::writePNG(*window, dir / (name + ".png"), 2);
                if (page.page == view->blackFeedbackView) {
                    // Its whole column scrolls: the card is below the summary block.
                    const auto& column = view->blackFeedbackView->contentScrollView;
                    const auto inset = column->contentInset();
                    // The furthest scroll position: with content 1000 high, an inset of 40 and a
                    // view 700 high, that is 340.
                    column->setContentOffset({0, column->contentSize().height + inset.bottom -
                                                     column->bounds().height()});
                    show();
                    UIViewRendering::writePNG(*window, dir / (name + "-scrolled.png"), 2);
                }
                // Drawn after any scrolling, so the pixels and the converted frames describe the
                // same state.
                const auto image = UIViewRendering::image(*window, 1);
                const CGRect box = inWindow(page.card->contentView);
                const CGRect card = inWindow(page.card);
                const CGRect picker = inWindow(page.card->pickerImageView);
                EXPECT_NEAR(picker.maxX(), card.maxX() - 40, 0.5);
                // The pointer's lower edge meets the top of the box, so the two look like one
                // shape.
                EXPECT_NEAR(picker.maxY(), box.minY(), 0.5);
                // 6 above the lower edge lies within the 20 left free under the card's last
                // element, so neither text nor a button covers the probe.
                EXPECT_TRUE(pixelIs(*image, {box.midX(), box.maxY() - 6}, cardBox)) << "the box";
                // Level with the pointer but far to its left: the card itself has no fill, and
                // only the pointer and the box are painted.
                EXPECT_TRUE(pixelIs(*image, {card.minX() + 4, picker.midY()}, black))
                    << "the pointer's row is black beside it";
                // The dark style hides the card's own buttons, so there is no pill to probe.
                if (!dark) {
                    // At half height the rounded end reaches furthest out, so a point 6 in from
                    // the left is on the pill and still clear of the title.
                    const CGRect pill = inWindow(page.card->nextButton);
                    EXPECT_TRUE(pixelIs(*image, {pill.minX() + 6, pill.midY()}, orange))
                        << "the pill";
                }
                EXPECT_LE(box.maxY(), device.profile.screenSize.height) << "the card is on screen";
                // Moves the pager on to the page of the next round. On the last page it only sends
                // the closing signal, and the loop ends there.
                UIInput::tap(page.next);
                advance(TutorialView::pageFadeDuration + 0.05);
                show();
            }
            // Iterates over a copy again, as removing a view changes the list it came from.
            for (const auto& v : std::vector(window->subviews()))
                v->removeFromSuperview();
        }
    }
}

} // namespace resultTutorialView
