// The heart-score page: what its cards show for no, one and eight scores, the source link held
// back while the page is panned and for 100 ms after, and the share taps; written to a PNG.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Disclamer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Trend.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include <vector>

namespace detail_heart_score_test {

using DashboardView::DetailView::HeartScoreView;

// The last score in the list is also the newest, because entry i is dated i days after a fixed
// start: {40, 50} gives two points 86400 s apart. An empty list gives no points.
std::vector<HeartAgePoint> points(std::vector<int> scores) {
    std::vector<HeartAgePoint> out;
    for (std::size_t i = 0; i < scores.size(); ++i)
        out.push_back({scores[i], Foundation::Date::fromTimeIntervalSince1970(1797249600 + 86400.0 * i), 0});
    return out;
}

class DetailHeartScoreTest : public ToolkitViewTest {
protected:
    // The base fixture comes first because placing the page relies on it. Both counters are
    // subscribed before a test touches the page, so a tap that arrives twice shows up as a wrong
    // count.
    void SetUp() override {
        ToolkitViewTest::SetUp();
        page = place(make<HeartScoreView>(), {0, 0, 390, 844});
        page->openLinkSubject.asObservable().subscribe([this](std::monostate) { ++links; }).disposed(bag);
        page->shareButtonTapSubject.asObservable().subscribe([this](std::monostate) { ++shares; }).disposed(bag);
    }
    // Replacing the bag ends the subscriptions, whose closures hold `this`, before the page and
    // then the base fixture go away.
    void TearDown() override {
        bag = Rx::DisposeBag();
        page.reset();
        ToolkitViewTest::TearDown();
    }
    // Finds the link by probing the label every 2 points, row by row from (1, 1), and taps the
    // first point that lies on a linked text range. The tap goes to the window in window
    // coordinates, so it takes the normal touch path and the link has to be on screen. The
    // assertion leaves just this helper, not the calling test.
    void tapSource() {
        const auto& label = page->disclamerView->textLabel();
        CGPoint at{};
        bool found = false;
        for (CGFloat y = 1; y < label->bounds().size.height && !found; y += 2)
            for (CGFloat x = 1; x < label->bounds().size.width && !found; x += 2)
                if (label->attributedTextRangeForPoint({x, y})) at = {x, y}, found = true;
        ASSERT_TRUE(found) << "no link drawn";
        UIInput::tap(window, label->convert(at, nullptr));
        run();
    }

    std::shared_ptr<HeartScoreView> page;
    int links = 0;
    int shares = 0;
    Rx::DisposeBag bag;
};

TEST_F(DetailHeartScoreTest, TheCardsFollowTheScores) {
    page->configure(VitaluneUser(), {});
    show();
    EXPECT_EQ(page->infoView->heartScoreLabel->text(), "40");
    EXPECT_EQ(page->infoView->resultTitleLabel->text(), localized("heart_score_low_neutral_title"));
    EXPECT_FALSE(page->trendView->noMeasurementView->isHidden());
    EXPECT_TRUE(page->comparisonView->chartTitleView->titleLabel->text().empty())
        << "no age: the tables hold no row for it, the card stays as it was";

    // With a single score there is no line to draw, so the number is shown while the trend card
    // keeps its empty state.
    page->configure(VitaluneUser(), points({50}));
    EXPECT_EQ(page->infoView->heartScoreLabel->text(), "50");
    EXPECT_FALSE(page->trendView->noMeasurementView->isHidden()) << "one point: the empty state";

    // Configuring twice with the same data checks that the second pass replaces the chart instead
    // of adding another. The last two scores fall from 90 to 70, which picks the negative variant
    // of the title.
    page->configure(VitaluneUser(), points({10, 20, 30, 40, 50, 60, 90, 70}));
    page->configure(VitaluneUser(), points({10, 20, 30, 40, 50, 60, 90, 70}));
    show();
    show();
    EXPECT_EQ(page->infoView->heartScoreLabel->text(), "70");
    EXPECT_EQ(page->infoView->resultTitleLabel->text(), localized("heart_score_good_negative_title"))
        << "the change of the last two";
    ASSERT_EQ(page->trendView->graphView->subviews().size(), 1u) << "one chart after two configures";
    const auto chart = std::dynamic_pointer_cast<HeartScoreView::TrendView::ChartView>(
        page->trendView->graphView->subviews().front());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->indexedItems.size(), 8u);
    const auto scale = page->infoView->scaleView->frame();
    // The marker's centre is a fraction of the scale's width: on a scale 200 points wide, a score
    // of 70 stands 125 points from its left edge.
    EXPECT_NEAR(page->infoView->markerView->frame().midX(), scale.minX() + 0.625 * scale.size.width, 1e-6);

    page->configure(VitaluneUser(), points({40, 50}));
    show();
    show();
    const auto marker = page->infoView->markerView->frame().midX();
    // `scale` was read before this configure, so the check also relies on the scale keeping its
    // frame when the scores change.
    EXPECT_NEAR(marker, scale.minX() + 0.375 * scale.size.width, 1e-6) << "50 stands at 0.375";
    const auto image = UIViewRendering::image(*window);
    ASSERT_TRUE(image);
    // The picture is taken of the whole window, so the marker's centre has to be converted to
    // window coordinates before its pixel is read.
    const auto inWindow = page->infoView->markerView->convert(page->infoView->markerView->bounds(), nullptr);
    EXPECT_TRUE(pixelIs(*image, {inWindow.midX(), inWindow.midY()}, *UIColor::named("primary_gray")));
    UIViewRendering::writePNG(*window, "heart-score-page.png", 2);
}

TEST_F(DetailHeartScoreTest, TheSourceLinkWaitsForTheEndOfAPanAndAHundredMilliseconds) {
    page->configure(VitaluneUser(), points({40, 50}));
    show();
    // Brings the source text into view, since a tap through the window cannot reach what is
    // scrolled out.
    page->scrollView->setContentOffset({0, 400});
    show();
    tapSource();
    EXPECT_EQ(links, 1);
    {
        // A drag that stops before it lifts, so nothing coasts on and no touch lock is left.
        auto finger = UIInput::touchDown(window, {200, 600});
        finger.drag({0, -100}, 0.3, 10);
        EXPECT_TRUE(page->isPanning());
        finger.hold(0.2);
        finger.lift();
    }
    // The finger is already up here, yet the tap must still be dropped. It is not kept for later
    // either: the count ends at 2, not 3, after the next tap.
    tapSource();
    EXPECT_EQ(links, 1) << "within 100 ms of the pan";
    advance(0.1);
    EXPECT_FALSE(page->isPanning());
    tapSource();
    EXPECT_EQ(links, 2) << "once, later";

    // The share button sits further up the page. The second of waiting lets the animated scroll
    // finish, because the tap needs the stack to accept touches again.
    page->scrollView->setContentOffset({0, 0}, true);
    advance(1);
    show();
    EXPECT_TRUE(page->stackView->isUserInteractionEnabled()) << "the scroll animation has ended";
    UIInput::tap(page->infoView->shareButton);
    run();
    EXPECT_EQ(shares, 1);
}

} // namespace detail_heart_score_test
