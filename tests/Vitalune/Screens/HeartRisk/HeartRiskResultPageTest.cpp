// The heart-risk result page: its panels for the skipped steps and the age, the header's look by
// the offset, the resting offset, the rating card's bands, values, date and animation, and the
// folding advice.

#include "../StressTest/StressTestWindowTest.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Lists.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Panels.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Rating.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIImage+PixelColor.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Locale.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "VectorAnimation/AnimationView.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace heart_risk_result_page_test {

namespace {

using namespace HeartRiskTest;

// Each test gets its own page, already in the window but not yet configured, so a test of the page
// calls configure before it reads panels or frames. The rating and advice tests instead build a
// single view of their own and configure that directly.
class HeartRiskResultPageTest : public StressTestWindowTest {
protected:
    // The base runs first because show and the layout pass need its window. The early layout gives
    // the page its size before configure fills it.
    void SetUp() override {
        StressTestWindowTest::SetUp();
        page = make<ResultContainerView>();
        show(page);
        window->layoutIfNeeded();
    }
    // Undoes SetUp in reverse: the page is released before the base takes its own fixture down.
    void TearDown() override {
        page.reset();
        StressTestWindowTest::TearDown();
    }
    // Fills the page and lays the window out, so frames can be read straight after the call. The
    // defaults describe the plainest page: no factors, no advice, and a risk of 1.9, which falls
    // in the low band. The optimal risk stays at 0.4 and the date is fixed, so results do not
    // depend on when the test runs.
    void configure(int age, int skipped, std::vector<HeartRiskFactor> factors = {},
                   std::vector<HeartRiskAdvice> advice = {}, double risk = 1.9) {
        auto parameters = defaultUserParameters();
        parameters.age = age;
        VitaluneRisk::RiskParameters riskParameters;
        riskParameters.userRiskPercentage = risk;
        riskParameters.optimalRiskPercentage = 0.4;
        page->configure(parameters, factors, advice, skipped, Foundation::Date{0}, riskParameters);
        window->layoutIfNeeded();
    }
    // The panels' class names, top to bottom.
    std::vector<std::string> panels() const {
        std::vector<std::string> names;
        // The type of each arranged view gives its name, and a view of some other type adds
        // nothing. The order is the stack's own, so comparing the result checks order, presence
        // and duplicates in one go.
        for (const auto& view : page->stackView->arrangedSubviews()) {
            if (std::dynamic_pointer_cast<LowAccuracyView>(view)) names.push_back("note");
            else if (std::dynamic_pointer_cast<RatingView>(view)) names.push_back("rating");
            else if (std::dynamic_pointer_cast<KeyRiskFactorView>(view)) names.push_back("factors");
            else if (std::dynamic_pointer_cast<TakeActionView>(view)) names.push_back("advice");
            else if (std::dynamic_pointer_cast<RetakeView>(view)) names.push_back("retake");
            else if (std::dynamic_pointer_cast<DisclamerView>(view)) names.push_back("disclaimer");
        }
        return names;
    }

    // Puts `view` at the top of the window, as wide as it and as tall as its content.
    void place(const std::shared_ptr<UIView>& view) const {
        window->addSubview(view);
        // The bottom edge is left free on purpose: the view's own content then decides its height,
        // which the folding test compares before and after a tap.
        view->makeConstraints([](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    }

    std::shared_ptr<ResultContainerView> page;
};

TEST_F(HeartRiskResultPageTest, TheNoteStandsFirstForASkipOrAnAgeOutsideTheResearch) {
    struct Case {
        int skipped;
        int age;
        const char* note; // the note's text, or none
    };
    // 40 and 79 are the last ages inside the range and 39 and 80 the first outside it. In the last
    // row both reasons apply, a skipped step and an age of 30, and the text about the skip wins,
    // with one note rather than two.
    const Case cases[] = {{0, 55, nullptr},
                          {1, 55, "heart_risk_result_may_not_accurate"},
                          {0, 39, "heart_risk_test_based_on_research"},
                          {0, 80, "heart_risk_test_based_on_research"},
                          {0, 40, nullptr},
                          {0, 79, nullptr},
                          {1, 30, "heart_risk_result_may_not_accurate"}};
    // Both lists hold an entry so that their cards appear and the note's place is checked against
    // the full set of panels.
    const std::vector<HeartRiskFactor> factors{{8, "Age", "Past 50"}};
    const std::vector<HeartRiskAdvice> advice{{7, "Be more active", "Walk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skipped) + " skipped at " + std::to_string(c.age));
        configure(c.age, c.skipped, factors, advice);
        std::vector<std::string> expected{"rating", "factors", "advice", "retake", "disclaimer"};
        if (c.note) expected.insert(expected.begin(), "note");
        EXPECT_EQ(panels(), expected);
        // Without a note the front panel is the rating card, the cast below would give null, and
        // reading its label would crash.
        if (!c.note) continue;
        const auto note =
            std::dynamic_pointer_cast<LowAccuracyView>(page->stackView->arrangedSubviews().front());
        EXPECT_EQ(note->descriptionLabel->text(), localized(c.note));
    }
}

TEST_F(HeartRiskResultPageTest, EmptyListsLeaveTheirCardsOutAndEveryPanelHasItsHeight) {
    // With both lists empty the stack holds the rating at index 0, the retake panel at 1 and the
    // disclaimer at 2, which is what the indices below rely on.
    configure(55, 0);
    EXPECT_EQ(panels(), (std::vector<std::string>{"rating", "retake", "disclaimer"}));
    const auto& arranged = page->stackView->arrangedSubviews();
    const auto retake = std::dynamic_pointer_cast<RetakeView>(arranged[1]);
    const auto disclaimer = std::dynamic_pointer_cast<DisclamerView>(arranged[2]);
    EXPECT_EQ(retake->frame().size.height, 56);
    // This frame is relative to the retake panel and the button's is relative to the content view,
    // so a button at 0, 0 with the same size fills the content view exactly.
    EXPECT_EQ(retake->contentView->frame(), (CGRect{16, 0, 358, 56}));
    EXPECT_EQ(retake->button->frame(), (CGRect{0, 0, 358, 56}));
    // The disclaimer's text sets its height: 15 above it and 10 below.
    EXPECT_GT(disclaimer->descriptionLabel->frame().size.height, 30);
    EXPECT_DOUBLE_EQ(disclaimer->frame().size.height,
                     disclaimer->descriptionLabel->frame().size.height + 25);
    EXPECT_EQ(retake->frame().minY() - arranged[0]->frame().maxY(), 16);
    // The page is as tall as its panels, so the scroll view reaches the disclaimer.
    EXPECT_EQ(page->scrollView->contentSize().height, page->stackView->frame().size.height);
}

TEST_F(HeartRiskResultPageTest, ThePageRestsAtTheTopOfItsRangeWithAClearHeader) {
    const double h = ResultContainerView::headerBaseHeight();
    // The numbers in this test and the pixel positions in the picture test assume this height.
    // With 90 the resting offset is -95, and a different device would stop here instead of failing
    // at each later line.
    ASSERT_EQ(h, 90); // the notched phone
    configure(55, 0);
    EXPECT_EQ(page->scrollView->contentOffset().y, -(h + 5));
    window->displayIfNeeded();
    EXPECT_TRUE(page->didOnce());
    EXPECT_EQ(page->defaultOffset(), -(h + 5));
    // The first panel lies 5 points below the header's base.
    const auto first = page->stackView->arrangedSubviews().front();
    // Converting to a null view gives window coordinates. At an offset of -95 the top of the
    // content, y 0, appears at 0 - (-95) = 95, just under the header's base at 90.
    EXPECT_EQ(first->convert(first->bounds(), nullptr).minY(), h + 5);
    struct Case {
        double offset;
        bool white;
    };
    // The switch is strict: at -90 the header is still clear and at -89 it is white. The rows run
    // in order on one scroll view, so the final -90, coming after 200, shows that the header also
    // turns back.
    const Case cases[] = {{-(h + 5), false}, {-h, false}, {-h + 1, true}, {200, true}, {-h, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // Nothing here calls the header directly. Setting the offset must reach it through the
        // page's own scroll handling.
        page->scrollView->setContentOffset({0, c.offset});
        EXPECT_EQ(page->headerView->style, c.white ? HeaderView::Style::scroll : HeaderView::Style::default_);
        EXPECT_EQ(page->headerView->backgroundColor(),
                  c.white ? UIColor::whiteColor() : UIColor::clearColor());
        EXPECT_EQ(page->headerView->separateImageView->isHidden(), !c.white);
    }
    // A second configure leaves one set of panels and returns to the resting offset.
    configure(55, 1);
    EXPECT_EQ(panels(), (std::vector<std::string>{"note", "rating", "retake", "disclaimer"}));
    // The loop above left the offset at -90, so finding -95 here proves that configure moved it
    // and not that it had simply stayed put.
    EXPECT_EQ(page->scrollView->contentOffset().y, -(h + 5));
}

TEST_F(HeartRiskResultPageTest, ThePictureShowsTheClearHeaderTheFirstPanelAndTheBandColours) {
    configure(55, 0);
    window->displayIfNeeded();
    // At scale 1 a pixel equals a point, so the positions below can be written in window points.
    const auto picture = UIViewRendering::image(*window, 1);
    ASSERT_TRUE(picture);
    // Compares red, green and blue within 0.02, about 5 steps of 255, to allow for rounding in the
    // rendering. A missing colour on either side counts as a mismatch, so a name that fails to
    // load cannot pass by matching another missing one.
    const auto near = [](const std::optional<UIColor>& got, const std::optional<UIColor>& want) {
        if (!got || !want) return false;
        return std::abs(got->red() - want->red()) < 0.02 && std::abs(got->green() - want->green()) < 0.02 &&
               std::abs(got->blue() - want->blue()) < 0.02;
    };
    const auto grey = UIColor::named("secondary_bg_gray");
    // The header is clear at rest: the page's grey shows through it.
    EXPECT_TRUE(near(pixelColor(*picture, {5, 40}), grey));
    // y 93 lies between the header's base at 90 and the card's top at 95, so this is the page's
    // own background in the gap.
    EXPECT_TRUE(near(pixelColor(*picture, {5, 93}), grey));
    // The rating card starts 5 points under the header's base (90), 15 in from the side.
    EXPECT_TRUE(near(pixelColor(*picture, {20, 93}), grey));
    // Just 4 points below the grey pixel checked before it: 93 is above the card's top edge at 95,
    // 97 is inside it. Together they pin the edge down.
    EXPECT_TRUE(near(pixelColor(*picture, {30, 97}), UIColor::whiteColor()));
    // The user's tile in the low band's light green; the optimal one neutral.
    const auto rating = std::dynamic_pointer_cast<RatingView>(page->stackView->arrangedSubviews()[0]);
    // The picture is of the whole window, so the tile's bounds are converted to window coordinates
    // before a pixel near its lower left corner is read.
    const auto tile = rating->userRiskView->convert(rating->userRiskView->bounds(), nullptr);
    EXPECT_TRUE(near(pixelColor(*picture, {tile.minX() + 4, tile.maxY() - 4}),
                     UIColor::named("secondary_light_green")));
    const auto optimal = rating->optimalRiskView->convert(rating->optimalRiskView->bounds(), nullptr);
    EXPECT_TRUE(near(pixelColor(*picture, {optimal.minX() + 4, optimal.maxY() - 4}),
                     UIColor::make("#E7EFF9")));
}

TEST_F(HeartRiskResultPageTest, ADragLocksThePanelsUntilItEndsButTheRestingScrollDoesNot) {
    configure(55, 0, {{8, "Age", "Past 50"}});
    window->displayIfNeeded();
    // The configure's move to the resting offset is the first scroll: it locks nothing.
    EXPECT_TRUE(page->stackView->isUserInteractionEnabled());
    // The lock has already gone when the scroll call returns, so it has to be caught while the
    // offset moves. The flag keeps its value once set, whatever later scroll events find.
    bool lockedDuringDrag = false;
    // Subscribed after configure and the first display, so the move to the resting offset is not
    // counted as part of the drag.
    const auto watch = didScroll(page->scrollView).subscribe([&](const std::monostate&) {
        lockedDuringDrag = lockedDuringDrag || !page->stackView->isUserInteractionEnabled();
    });
    // Without deceleration the drag ends on release, and the unlocking can be checked at once.
    UIInput::scroll(page->scrollView, 200, {.decelerate = false});
    EXPECT_TRUE(lockedDuringDrag);
    EXPECT_TRUE(page->stackView->isUserInteractionEnabled()) << "the drag's end unlocks them";
    EXPECT_EQ(page->headerView->style, HeaderView::Style::scroll);
    // The closure holds a reference to a local variable, so the subscription ends before that
    // variable goes out of scope.
    watch.dispose();
}

TEST_F(HeartRiskResultPageTest, EachRetakeTapSendsOneEvent) {
    configure(55, 0);
    int taps = 0;
    const auto subscription =
        page->retakeTestButtonTappedSubject.asObservable().subscribe([&taps](const auto&) { ++taps; });
    const auto retake = std::dynamic_pointer_cast<RetakeView>(page->stackView->arrangedSubviews()[1]);
    retake->button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 1);
    subscription.dispose();
}

TEST_F(HeartRiskResultPageTest, TheRatingFollowsTheBandsOfTheUnroundedRisk) {
    struct Case {
        double risk;
        const char* state;
        const char* colour;
        const char* tile;
        const char* animation;
        const char* value;
    };
    // The band comes from the raw risk and the text from the rounded one: 4.96 and 5 both print
    // "5.0%", yet the first is low and the second medium. The word and colours change at 5 and 20,
    // while 10, 50 and 75 change the animation alone.
    const Case cases[] = {
        {4.96, "hrv_low", "secondary_green", "secondary_light_green", "Heart_risk_rating_green", "5.0%"},
        {5, "heart_risk_medium", "secondary_orange", "secondary_light_orange", "Heart_risk_rating_orange_1", "5.0%"},
        {10, "heart_risk_medium", "secondary_orange", "secondary_light_orange", "Heart_risk_rating_orange_2", "10.0%"},
        {20, "heart_risk_high", "secondary_red", "secondary_light_red", "Heart_risk_rating_red_1", "20.0%"},
        {50, "heart_risk_high", "secondary_red", "secondary_light_red", "Heart_risk_rating_red_2", "50.0%"},
        {75, "heart_risk_high", "secondary_red", "secondary_light_red", "Heart_risk_rating_red_3", "75.0%"},
    };
    const auto rating = make<RatingView>();
    show(rating);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.risk);
        // One card is configured again for every row, so leftovers from the previous band would
        // show. The optimal risk of 80 is above the highest risk in the table, 75, which makes the
        // neutral tile a real check.
        rating->configure(Foundation::Date{0}, c.risk, 80);
        EXPECT_EQ(rating->stateLabel->text(), localized(c.state));
        EXPECT_EQ(rating->stateLabel->textColor(), UIColor::named(c.colour));
        EXPECT_EQ(rating->userRiskView->backgroundColor(), UIColor::named(c.tile));
        EXPECT_EQ(rating->userRiskView->valueLabel->text(), c.value);
        EXPECT_EQ(RatingView::animationName(c.risk), c.animation);
        // The optimal tile stays neutral, even above the user's risk.
        EXPECT_EQ(rating->optimalRiskView->valueLabel->text(), "80.0%");
        EXPECT_EQ(rating->optimalRiskView->backgroundColor(), UIColor::make("#E7EFF9"));
        EXPECT_EQ(rating->optimalRiskView->valueLabel->textColor(), UIColor::named("primary_gray"));
    }
    // After six configures a single tagged subview must remain, which shows that a new band's
    // animation replaces the old one instead of piling up.
    int tagged = 0;
    for (const auto& subview : rating->contentView->subviews())
        tagged += subview->tag() == RatingView::animationTag;
    EXPECT_EQ(tagged, 1);
    // The first subview is drawn first, so the animation lies behind the labels and tiles of the
    // card.
    EXPECT_EQ(rating->contentView->subviews().front(), rating->bandAnimationView());
}

TEST_F(HeartRiskResultPageTest, TheStateWordAndItsCaptionStandClearOfTheGaugeInEveryBand) {
    // One risk in each band: the state words differ in width and each band fills its own share.
    for (const double risk : {1.9, 7.0, 15.0, 30.0, 60.0, 90.0}) {
        SCOPED_TRACE(risk);
        configure(55, 0, {}, {}, risk);
        advance(2); // the band has played to its end
        const auto rating =
            std::dynamic_pointer_cast<RatingView>(page->stackView->arrangedSubviews()[0]);
        ASSERT_TRUE(rating);
        // The gauge alone: with the two labels hidden, their frames and a margin round them show
        // the card's white, so that no part of the arc touches the text.
        const double clearance = 4;
        const std::vector<std::shared_ptr<UILabel>> labels{rating->stateLabel, rating->subStateLabel};
        // Hiding keeps the frames but removes the letters, which would otherwise be counted as
        // drawn pixels.
        for (const auto& label : labels) label->setHidden(true);
        window->displayIfNeeded();
        const double scale = 2;
        const auto picture = UIViewRendering::image(*window, scale);
        ASSERT_TRUE(picture && picture->cgImage());
        const auto& bitmap = *picture->cgImage();
        for (const auto& label : labels) {
            // A negative inset enlarges the frame, here by 4 points on each side. The assertion
            // after it asks for more than 8 points of width, so an empty label cannot pass by
            // having nothing to search.
            const auto frame =
                label->convert(label->bounds(), nullptr).insetBy(-clearance, -clearance);
            ASSERT_GT(frame.width(), 2 * clearance);
            int drawn = 0;
            // Frames are in points and the bitmap has two pixels per point, hence the factor: x
            // 100 in the window is column 200.
            for (auto x = std::size_t(frame.minX() * scale); x < std::size_t(frame.maxX() * scale); ++x)
                for (auto y = std::size_t(frame.minY() * scale); y < std::size_t(frame.maxY() * scale); ++y) {
                    const auto c = bitmap.colorAt(x, y);
                    // Slightly off-white still counts as white, to allow for rounding. A position
                    // outside the bitmap has no colour and counts as drawn, so a label that leaves
                    // the picture fails too.
                    if (!c || c->red < 0.98 || c->green < 0.98 || c->blue < 0.98) ++drawn;
                }
            EXPECT_EQ(drawn, 0) << "pixels of the gauge under \"" << label->text() << "\" at "
                                << frame;
        }
    }
}

TEST_F(HeartRiskResultPageTest, TheAnimationPlaysAThirdOfASecondLaterOnlyAboveARoundedZero) {
    const auto rating = make<RatingView>();
    show(rating);
    // 0.04 prints as "0.0%", and even a full second later the animation has not moved. 0.05 prints
    // as "0.1%" and does start it, so the rounded value decides here, unlike the choice of band.
    rating->configure(Foundation::Date{0}, 0.04, 0.4);
    EXPECT_EQ(rating->userRiskView->valueLabel->text(), "0.0%");
    advance(1);
    EXPECT_FALSE(rating->bandAnimationView()->isAnimationPlaying());
    EXPECT_EQ(rating->bandAnimationView()->currentProgress(), 0);
    rating->configure(Foundation::Date{0}, 0.05, 0.4);
    EXPECT_EQ(rating->userRiskView->valueLabel->text(), "0.1%");
    // The two steps bracket the start: nothing plays at 0.29 seconds, and at 0.29 + 0.02 = 0.31 it
    // does.
    advance(0.29);
    EXPECT_FALSE(rating->bandAnimationView()->isAnimationPlaying());
    advance(0.02);
    EXPECT_TRUE(rating->bandAnimationView()->isAnimationPlaying());
}

TEST_F(HeartRiskResultPageTest, TheDateLineHasNoDotsInAnyLocale) {
    // Built with the current calendar so that 21:41 is local time, the hour expected in the texts
    // below.
    const auto date = Foundation::Calendar::current().date(
        Foundation::DateComponents{.year = 2026, .month = 12, .day = 14, .hour = 21, .minute = 41});
    ASSERT_TRUE(date);
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    EXPECT_EQ(RatingView::dateText(*date), "14 Dec 2026, 9:41 PM");
    Foundation::Locale::setCurrent(Foundation::Locale("fr_FR"));
    // French short month names can carry a dot, which makes this the telling locale. The checks
    // cover the day before the month and the year and 24-hour time after it, leaving the spelling
    // of the month open.
    const auto french = RatingView::dateText(*date);
    EXPECT_EQ(french.find('.'), std::string::npos) << french;
    EXPECT_EQ(french.substr(0, 3), "14 ");
    EXPECT_NE(french.find("2026, 21:41"), std::string::npos) << french;
}

TEST_F(HeartRiskResultPageTest, AdviceFoldsFromSixLinesAndATapTogglesIt) {
    // Words added until the whole body needs exactly `lines` lines at the item's width.
    const auto bodyOfLines = [this](int lines) {
        std::string body = "Walk";
        for (;;) {
            const auto item = make<TakeActionView::ItemView>("Be more active", body);
            place(item);
            window->layoutIfNeeded();
            const auto needed = static_cast<int>(textLineCount(*item->checkDescriptionLabel));
            item->removeFromSuperview();
            if (needed == lines) return body;
            EXPECT_LT(needed, lines);
            // The step is short, ten characters, so the count grows a line at a time and does not
            // jump past the wanted one.
            body += " and cycle";
        }
    };
    // Five lines is the most that shows in full and six the least that folds. The limit of five is
    // set in both cases, but at five lines it cuts nothing off, so the item needs no "more" label
    // and takes no taps.
    for (const int lines : {5, 6}) {
        SCOPED_TRACE(lines);
        const auto item = make<TakeActionView::ItemView>("Be more active", bodyOfLines(lines));
        place(item);
        window->layoutIfNeeded();
        window->displayIfNeeded();
        const bool folds = lines == 6;
        EXPECT_EQ(item->moreLabel->isHidden(), !folds);
        EXPECT_EQ(item->isUserInteractionEnabled(), folds);
        EXPECT_EQ(item->descriptionLabel->numberOfLines(), 5);
        if (!folds) {
            item->removeFromSuperview();
            continue;
        }
        // "share_more" covers the folded text's last line.
        EXPECT_EQ(item->moreLabel->frame().maxY(), item->descriptionLabel->frame().maxY());
        const double folded = item->frame().size.height;
        UIInput::tap(item);
        window->layoutIfNeeded();
        // Zero means no limit for a label, so the whole text shows. The layout pass before it is
        // needed for the item's new height.
        EXPECT_EQ(item->descriptionLabel->numberOfLines(), 0);
        EXPECT_TRUE(item->moreLabel->isHidden());
        EXPECT_GT(item->frame().size.height, folded);
        UIInput::tap(item);
        window->layoutIfNeeded();
        EXPECT_EQ(item->descriptionLabel->numberOfLines(), 5);
        EXPECT_FALSE(item->moreLabel->isHidden());
        // Compared with the height stored before the first tap, so opening and closing must bring
        // the item back to exactly the same size.
        EXPECT_EQ(item->frame().size.height, folded);
        item->removeFromSuperview();
    }
}

} // namespace

} // namespace heart_risk_result_page_test
