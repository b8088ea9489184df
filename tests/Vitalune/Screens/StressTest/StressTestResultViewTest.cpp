// The stress test's result screen: the card starts below the 96-pt (notch) or 80-pt header, the
// header turns white with its line once the content has moved up by more than 20 pt and back
// when it returns, the gauge's target is the active rate's share of 185, the panels show the
// configuration (a failed test "-" alone), the save-and-retake bar sits by the layout class and
// dims "Retake test" while pressed, and the info button brings in the overlay, which its close
// button takes away half a second later.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTest+ResultView.hpp"

#include "StressTestWindowTest.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge+AnimatedCircularProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge+Marks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+HeartRateDrop.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Info/StressTest+ResultView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+Value.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"

#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIVisualEffectView.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A successful result for any active rate. The cool-down rate always lies 11 below it, which
// agrees with the fixed drop text "11"; the grade texts do not change with the rate. Tests alter
// single fields of the copy they get.
StressTestResultConfiguration graded(std::int64_t active) {
    StressTestResultConfiguration c;
    c.activeHeartRate = active;
    c.coolDownHearRate = active - 11;
    c.gradeShortText = "Average";
    c.gradeRangeString = "8-13";
    c.gradeText = "Your recovery rate is average for your age range.";
    c.idealDropString = "13+";
    c.actualDropString = "11";
    c.activeHearRateString = std::to_string(active);
    c.isSuccess = true;
    return c;
}

// The screen is built by each test through showOn() and not in a SetUp, since the device has to be
// chosen before the view exists.
class StressTestResultViewTest : public StressTestWindowTest {
protected:
    void showOn(const UIDeviceProfile& profile, const StressTestResultConfiguration& c) {
        // The old view goes before the relaunch, so it does not outlive the device it was laid out
        // for. References to its parts are invalid from here on and must be taken again from the
        // new view.
        view.reset();
        relaunchOn(profile);
        view = make<StressTestResultView>();
        // Configured before it is shown, so the first layout already has the final texts and the
        // gauge its target.
        view->configure(c);
        show(view);
        window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        view.reset();
        StressTestWindowTest::TearDown();
    }
    // Brings any nested part into the screen view's coordinates, so parts with different parents
    // can be compared directly. For parts inside the scroll view the result moves with the content
    // offset.
    [[nodiscard]] CGRect inView(const UIView& part) const {
        return part.convert(part.bounds(), view.get());
    }
    // Joins title, value and unit of each tile from first to last, such as "Active HR 125 bpm", so
    // one comparison covers order, count and texts. The cast is unchecked: it relies on the stack
    // holding nothing but value items.
    [[nodiscard]] std::vector<std::string> tiles() const {
        std::vector<std::string> texts;
        for (const auto& tile : view->valueView->stackView->arrangedSubviews()) {
            const auto item = std::static_pointer_cast<StressTestResultValueItemView>(tile);
            texts.push_back(item->titleLabel->text() + " " + item->valueLabel->text() + " " +
                            item->bpmLabel->text());
        }
        return texts;
    }

    std::shared_ptr<StressTestResultView> view;
};

TEST_F(StressTestResultViewTest, TheCardStartsBelowTheHeaderWhichTurnsWhiteOnceTheContentMovesUp) {
    struct Case {
        const char* name;
        UIDeviceProfile profile;
        CGFloat header;
    };
    const Case cases[] = {{"a notched phone", UIDeviceProfile::iPhone13Pro(), 96},
                          {"a 4.7-inch phone", UIDeviceProfile::iPhoneSE2(), 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showOn(c.profile, graded(125));
        EXPECT_EQ(inView(*view->headerView).height(), c.header);
        // At rest the content starts 20 pt under the header, at 116 on the notched phone and 100
        // on the smaller one.
        EXPECT_EQ(inView(*view->stackView).minY(), c.header + 20);
        EXPECT_EQ(inView(*view->contentBgView), inView(*view->stackView));
        EXPECT_EQ(inView(*view->stackView).width(), 0.9 * view->bounds().width());
        // The scroll view runs 13 pt under the bar.
        EXPECT_EQ(inView(*view->scrollView).maxY(), inView(*view->saveRetakeView).minY() + 13);
        using Style = StressTestResultHeaderView::Style;
        struct Step {
            CGFloat up;
            Style style;
        };
        // The limit is strict: 20 pt up still leaves the header clear, 21 turns it white. The
        // final return to 0 shows that the change is undone as well.
        for (const auto& step :
             {Step{0, Style::default_}, Step{20, Style::default_}, Step{21, Style::scroll},
              Step{200, Style::scroll}, Step{0, Style::default_}}) {
            SCOPED_TRACE(step.up);
            // The resting offset is negative because the content begins below the header. With a
            // 96-pt header it is -116, so 21 pt up means an offset of -95.
            view->scrollView->setContentOffset({0, -(c.header + 20) + step.up});
            // Run before reading, so that work the scroll queued on the main loop has been done.
            Foundation::RunLoop::main().runUntilIdle();
            const bool scrolled = step.style == Style::scroll;
            EXPECT_EQ(view->headerView->style, step.style);
            EXPECT_EQ(view->headerView->separateImageView->isHidden(), !scrolled);
            EXPECT_EQ(view->headerView->backgroundColor(),
                      scrolled ? UIColor::whiteColor() : UIColor::clearColor());
        }
        EXPECT_EQ(inView(*view->headerView).minY(), 0) << "the header never scrolls";
    }
}

TEST_F(StressTestResultViewTest, ThePanelsShowTheConfigurationAndAFailureShowsADashAlone) {
    struct Case {
        std::int64_t active;
        double target;
    };
    // The target is active / 185 with an upper limit of 1: 111 gives 0.6, 185 reaches 1 exactly,
    // and 230 would give 1.24 but stays at 1.
    for (const auto& c :
         {Case{125, 125 / 185.0}, Case{185, 1}, Case{230, 1}, Case{0, 0}, Case{111, 0.6}}) {
        SCOPED_TRACE(c.active);
        showOn(UIDeviceProfile::iPhone13Pro(), graded(c.active));
        EXPECT_DOUBLE_EQ(view->graphView->gaugeView->targetValue, c.target);
    }
    showOn(UIDeviceProfile::iPhone13Pro(), graded(125));
    // Compares the very view objects, so it fixes the panels' order from top to bottom as well as
    // their number.
    EXPECT_EQ(view->stackView->arrangedSubviews(),
              (std::vector<std::shared_ptr<UIView>>{view->graphView, view->heartRateDropView,
                                                    view->valueView}));
    EXPECT_EQ(view->graphView->titleLabel->text(), "Average");
    EXPECT_EQ(inView(*view->graphView).height(), 205);
    EXPECT_EQ(inView(*view->valueView).height(), 112);
    const auto& drop = *view->heartRateDropView;
    EXPECT_EQ(drop.valueLabel->text(), "11");
    EXPECT_FALSE(drop.heartImageView->isHidden());
    EXPECT_FALSE(drop.bpmLabel->isHidden());
    EXPECT_EQ(drop.descriptionLabel->text(), "Your recovery rate is average for your age range.");
    // Unlike the other two panels this one has no expected fixed height: it ends 15 pt below its
    // description, so a longer text makes it taller.
    EXPECT_EQ(inView(drop).maxY(), inView(*drop.descriptionLabel).maxY() + 15);
    EXPECT_EQ(tiles(), (std::vector<std::string>{"Ideal Drop 13+ bpm", "Active HR 125 bpm"}));

    auto failed = graded(125);
    failed.isSuccess = false;
    failed.gradeShortText = "Error";
    failed.gradeText = "There was a problem running your test.";
    // A drop text is set on purpose, to show that a failed result ignores it: the label must read
    // "-" and not "-3".
    failed.actualDropString = "-3";
    showOn(UIDeviceProfile::iPhone13Pro(), failed);
    EXPECT_EQ(view->heartRateDropView->valueLabel->text(), "-");
    EXPECT_TRUE(view->heartRateDropView->heartImageView->isHidden());
    EXPECT_TRUE(view->heartRateDropView->bpmLabel->isHidden());
    EXPECT_EQ(view->heartRateDropView->descriptionLabel->text(),
              "There was a problem running your test.");
    EXPECT_EQ(tiles(), (std::vector<std::string>{"Ideal Drop 13+ bpm", "Active HR 125 bpm"}))
        << "the gauge and both tiles still show the measured rate";
}

// The drawn gauge once its arc has grown: the red gradient (#FF0E4A on the left to #FF005C on the
// right) over the top of the half ring to the rate's share of 185, the grey track past it, and
// the two end marks raised above the ring's ends. 230 bpm fills the whole ring. The labels read the
// scale in quarters, 92.5 and 138.75 rounded up; a compact device (an iPad) has smaller labels, a
// smaller bottom reserve and the ring nearer the marks.
TEST_F(StressTestResultViewTest, TheGaugeShowsTheRedGradientToTheRateAndTheGreyTrackPastIt) {
    struct Case {
        const char* name;
        UIDeviceProfile profile;
        std::int64_t active;
        CGFloat fontSize, reserve, ringInset;
        std::vector<double> red, grey; // shares of the way from the left end over the top
    };
    // The samples sit close on both sides of the arc's end. 125 bpm ends at 125/185 = 0.676, so
    // 120/185 = 0.649 must be red and 130/185 = 0.703 must be grey. At 230 bpm the arc covers the
    // whole ring, so there is no grey to look for.
    const Case cases[] = {
        {"125 bpm",
         UIDeviceProfile::iPhone13Pro(),
         125,
         12,
         9.5,
         9,
         {0.02, 0.05, 0.5, 100 / 185.0, 120 / 185.0},
         {130 / 185.0, 160 / 185.0, 0.97}},
        {"230 bpm", UIDeviceProfile::iPhone13Pro(), 230, 12, 9.5, 9, {0.02, 0.5, 0.98}, {}},
        {"on a compact device",
         UIDeviceProfile::iPad9(),
         125,
         10,
         7.5,
         8,
         {0.05, 120 / 185.0},
         {130 / 185.0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showOn(c.profile, graded(c.active));
        auto& gauge = *view->graphView->gaugeView;
        // Grows once, over 1 s, from empty; a later layout does not start it again.
        const auto& arc = *gauge.circularProgressView->progressLayer();
        // The pointer is kept to tell later whether the animation is still the same object; one
        // restarted with equal values would be a different one.
        const auto growth = std::dynamic_pointer_cast<CABasicAnimation>(arc.animation("strokeEnd"));
        ASSERT_TRUE(growth);
        EXPECT_EQ(growth->duration(), 1.0);
        EXPECT_EQ(growth->toValue(),
                  CAValue(CGFloat(std::min<std::int64_t>(c.active, 185) / 185.0)));
        // Asks for both a layout and a redraw, so a restart from either would be noticed.
        gauge.setNeedsLayout();
        gauge.setNeedsDisplay();
        window->layoutIfNeeded();
        advance(1.2);
        // Taken after 1.2 s, when the 1 s growth is over. Core Animation removes finished
        // animations by default, so this also expects the animation to be held in place after its
        // end.
        EXPECT_EQ(arc.animation("strokeEnd"), growth) << "the same animation, kept";
        // The marks' box inside the outer labels (5 pt padding) and under the top one, the
        // reserve above the bottom; the ring inside the marks' radius, its 15-pt stroke centred
        // 7.5 pt further in.
        const auto& labels = gauge.labels;
        ASSERT_EQ(labels.size(), 5u);
        std::vector<std::string> texts;
        for (const auto& label : labels) {
            texts.push_back(label->text());
            EXPECT_EQ(label->font().pointSize(), c.fontSize);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"0", "46", "93", "139", "185"}));
        const CGSize size = gauge.bounds().size;
        // The wider of the two end labels sets the margin on both sides. Using each label's own
        // width would push the centre sideways, since "185" is wider than "0".
        const CGFloat side =
            std::max(labels.front()->bounds().width(), labels.back()->bounds().width()) + 5;
        const CGFloat top = 5 + labels[2]->bounds().height();
        const CGFloat marksWidth = size.width - 2 * side;
        const CGFloat marksHeight = size.height - top - c.reserve;
        // A half ring is twice as wide as it is high, so the radius is bounded by the full height
        // or by half the width, whichever is smaller.
        const CGFloat outer = std::min(marksHeight, marksWidth / 2);
        const CGFloat ring = outer - c.ringInset;
        // Samples are taken along the middle of the stroke, as far as possible from its blended
        // edges.
        const CGFloat r = ring - 7.5;
        const CGPoint centre{side + marksWidth / 2, top + marksHeight};
        EXPECT_NEAR(labels.front()->frame().maxX(), centre.x - outer - 5, 1e-6) << "0 on the left";
        EXPECT_NEAR(labels.back()->frame().minX(), centre.x + outer + 5, 1e-6) << "185 right";
        EXPECT_NEAR(labels[2]->frame().midX(), centre.x, 1e-6) << "93 over the top";
        EXPECT_LT(labels[2]->frame().maxY(), centre.y - outer);
        const auto image = UIViewRendering::image(*window, 1);
        // A share of 0 is the left end, 0.5 the top and 1 the right end. Both terms are
        // subtracted: cosine starts at 1, which puts share 0 on the left, and y grows downwards,
        // so going up means a smaller y.
        const auto pointAt = [&](double share) {
            const double angle = share * M_PI;
            return CGPoint{centre.x - r * std::cos(angle), centre.y - r * std::sin(angle)};
        };
        const auto colourAt = [&](double share) {
            // Converting to nil gives window coordinates, and the window was drawn at scale 1, so
            // one point is one pixel of the image.
            return image->pixelColor(gauge.convert(pointAt(share), nullptr))
                .value_or(UIColor::clearColor());
        };
        // The gradient runs across the ring's box, left to right.
        const auto gradientAt = [&](double share) {
            // The colour depends on the horizontal position in the ring's box and not on the
            // distance along the arc. At the top t is 0.5, so green is 7/255 and blue is (74 + 92)
            // / 2 = 83, or 83/255. Close to the ends t hardly changes, because the arc runs almost
            // straight up there.
            const double t = (pointAt(share).x - (centre.x - ring)) / (2 * ring);
            return std::array<double, 3>{1, (0x0E / 255.0) * (1 - t),
                                         (0x4A + (0x5C - 0x4A) * t) / 255.0};
        };
        // Grey means three nearly equal channels. The upper limit on red keeps a white background
        // from passing as track.
        const auto isGrey = [](const UIColor& colour) {
            return std::abs(colour.red() - colour.green()) < 0.06 &&
                   std::abs(colour.green() - colour.blue()) < 0.06 && colour.red() < 0.93;
        };
        for (const double share : c.red) {
            SCOPED_TRACE(share);
            const UIColor shown = colourAt(share);
            const auto expected = gradientAt(share);
            // 0.012 is about three steps of an 8-bit channel, enough for rounding but too little
            // for grey or the background to pass as the gradient.
            EXPECT_NEAR(shown.red(), expected[0], 0.012) << shown;
            EXPECT_NEAR(shown.green(), expected[1], 0.012) << shown;
            EXPECT_NEAR(shown.blue(), expected[2], 0.012) << shown;
        }
        for (const double share : c.grey) {
            SCOPED_TRACE(share);
            EXPECT_TRUE(isGrey(colourAt(share))) << colourAt(share);
        }
        // The lowest marks, the end ones, stand 5 pt above the ring's ends: their dots (1.5 pt)
        // end 3.5 pt above the centre line, and every other mark is higher still.
        const auto& marks = *gauge.marksView;
        // With y growing downwards, the largest y of the path's box is the lowest point of the
        // lowest mark.
        EXPECT_NEAR(marks.longMarksLayer->path()->boundingBoxOfPath().maxY(),
                    marks.bounds().height() - 3.5, 0.01);
        EXPECT_LT(marks.mediumMarksLayer->path()->boundingBoxOfPath().maxY(),
                  marks.bounds().height() - 3.5);
    }
}

TEST_F(StressTestResultViewTest, TheBarSitsByLayoutClassAndPressingRetakeDimsIt) {
    struct Case {
        const char* name;
        UIDeviceProfile profile;
        CGFloat retakeBottom, saveAbove;
    };
    const Case cases[] = {{"a 4.7-inch phone", UIDeviceProfile::iPhoneSE2(), 15, 7},
                          {"a notched phone", UIDeviceProfile::iPhone13Pro(), 35, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showOn(c.profile, graded(125));
        const auto& bar = *view->saveRetakeView;
        const auto retake = inView(*bar.retakeButton);
        const auto save = inView(*bar.saveAndExitButton);
        // Everything is measured upwards from the bottom edge: Retake first, Save above it, then
        // the bar's top above Save. A change in Retake's bottom gap therefore moves all the
        // others.
        EXPECT_EQ(retake.maxY(), view->bounds().height() - c.retakeBottom);
        EXPECT_EQ(save.maxY(), retake.minY() - c.saveAbove);
        // The same on both devices; only the gaps depend on the layout class.
        EXPECT_EQ(save.size, (CGSize{311, 60}));
        EXPECT_EQ(inView(bar).minY(), save.minY() - 15);
        const auto fade = inView(*bar.firstGradientView);
        // The fade starts above the bar by a fifth of the bar's height, so the content pales
        // before it goes under the buttons.
        EXPECT_NEAR(fade.minY(), inView(bar).minY() - 0.2 * inView(bar).height(), 1e-6);
        EXPECT_EQ(inView(*bar.retakeUnderlineView).maxY(), retake.maxY() - 4);
    }
    // The loop's last view, on the notched phone, is still shown. Its bar is fetched anew because
    // the reference inside the loop ended with it.
    const auto& bar = *view->saveRetakeView;
    // The finger stays down until lift(), so the pressed look can be read in between. The button
    // and its line dim by different amounts, and both must be fully back after the lift.
    auto finger = UIInput::touchDown(bar.retakeButton);
    EXPECT_EQ(bar.retakeButton->alpha(), 0.3);
    EXPECT_EQ(bar.retakeUnderlineView->alpha(), 0.1);
    finger.lift();
    EXPECT_EQ(bar.retakeButton->alpha(), 1);
    EXPECT_EQ(bar.retakeUnderlineView->alpha(), 1);
    auto save = UIInput::touchDown(bar.saveAndExitButton);
    EXPECT_EQ(bar.retakeButton->alpha(), 1) << "pressing Save and Exit leaves Retake alone";
    save.lift();
}

TEST_F(StressTestResultViewTest,
       TheInfoButtonBringsInTheOverlayAndCloseTakesItAwayHalfASecondLater) {
    showOn(UIDeviceProfile::iPhone13Pro(), graded(125));
    const auto& info = *view->infoView;
    EXPECT_TRUE(info.isHidden());
    // Even while hidden, the overlay already has the size of the whole screen view.
    EXPECT_EQ(inView(info), view->bounds());
    UIInput::tap(view->headerView->infoButton);
    EXPECT_FALSE(info.isHidden());
    EXPECT_FALSE(info.isUserInteractionEnabled()) << "no touches while it comes in";
    advance(0.6);
    EXPECT_TRUE(info.isUserInteractionEnabled());
    // The overlay comes in by scrolling: the offset starts at 0 and ends one view height down,
    // where the card lies.
    EXPECT_EQ(info.scrollView->contentOffset().y, view->bounds().height()) << "the card's page";
    EXPECT_EQ(info.visualEffectView->alpha(), 1);
    EXPECT_EQ(info.containerStackView->arrangedSubviews().size(), 3u);
    EXPECT_EQ(inView(*info.containerView).minY(), 66);
    // A missing reason would mean that a touch can reach the button, so some reason must be given
    // here.
    EXPECT_FALSE(UIInput::unreachableReason(*view->saveRetakeView->saveAndExitButton) ==
                 std::nullopt)
        << "the overlay lies over the bar";
    UIInput::tap(info.closeButton);
    EXPECT_FALSE(info.isUserInteractionEnabled());
    // Checked on both sides of the half second: still visible at 0.45 s, hidden at 0.55 s. Touches
    // are off from the moment of the tap, well before it disappears.
    advance(0.45);
    EXPECT_FALSE(info.isHidden());
    advance(0.1);
    EXPECT_TRUE(info.isHidden());
    // Back at the starting offset, which the next showing needs in order to scroll in again.
    EXPECT_EQ(info.scrollView->contentOffset().y, 0);
    // It can be shown again, from a transparent backdrop.
    UIInput::tap(view->headerView->infoButton);
    EXPECT_FALSE(info.isHidden());
    // Read directly after the tap with no time advanced. The presentation opacity shows whether
    // the fade really begins again; a backdrop left at full strength would read 1.
    EXPECT_LT(info.visualEffectView->layer()->presentationOrSelf()->opacity(), 1);
}

} // namespace
