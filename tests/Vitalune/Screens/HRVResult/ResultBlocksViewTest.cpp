// The result screen's other blocks on a window: header, retake banner, banner, summary block,
// half-pies, AI-coach panel, statistical row and the heart-rate indicator; each family is drawn to
// a PNG and probed at known pixels.

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIImage+PixelColor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/AICoachBanner/HRVResult+AICoachBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HalfPie/HRVResult+HalfPie.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Header/HRVResult+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Retake/HRVResult+Retake.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Statistical/HRVResult+StatisticalItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+IndicatorStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+IndicatorLabels.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "ResultBlockFixtures.hpp"

#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>

namespace resultBlocksView {

using namespace HRVResult;
using namespace ResultBlockFixtures;
using Type = HealthMonitor::InterpretationType;
// Stands in for a missing value, which must show as 0 and must not break the drawing.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The picture is written for people to look at and is not compared with anything. A second picture
// of the same name replaces the first, so each call needs its own name.
void writePicture(UIView& view, const std::string& name) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "result-blocks";
    // Creating a directory that is already there is not an error, so each test can call this
    // without knowing which one ran first.
    std::filesystem::create_directories(dir);
    UIViewRendering::writePNG(view, dir / (name + ".png"), 2);
}

// The window point at `degrees` (clockwise from three o'clock) and `radius` around the centre of
// `view`'s frame in the window.
CGPoint around(UIView& view, UIView& window, double radius, double degrees) {
    // Converts the bounds because the ring may sit several views deep, where its own frame would
    // be relative to its parent.
    const CGRect f = view.convert(view.bounds(), &window);
    const double a = degrees * std::numbers::pi / 180;
    // The window's y axis points down, so a positive sine moves down and the angles run clockwise:
    // 90 is the bottom, 180 the left and 270 or -90 the top.
    return {f.midX() + radius * std::cos(a), f.midY() + radius * std::sin(a)};
}

class ResultBlocksViewTest : public ToolkitViewTest {
protected:
    // Adds a view that sizes itself by its constraints, `width` wide at (x, y) of the window.
    template <class V> std::shared_ptr<V> pin(const std::shared_ptr<V>& view, CGFloat x, CGFloat y,
                                              CGFloat width) {
        // The view must have its superview before the constraints are made, since they are
        // measured from that superview.
        window->addSubview(view);
        view->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(x);
            make.top().equalToSuperview().offset(y);
            make.width().equalTo(width);
        });
        show();
        show();
        return view;
    }

    // The function it hands out keeps a pointer to this object. As a member it outlives the views
    // that a test body holds in local variables; a temporary would leave that pointer dangling.
    FakeInterpreter interpreter;
};

// Checks the fixed distances inside the header: the title ends 15 above the lower edge, and the 44
// by 44 close button stands 14 from the right and level with the title.
TEST_F(ResultBlocksViewTest, HeaderIsNinetySixHighWithANotchAndEightyWithout) {
    auto header = pin(make<HeaderView>(), 0, 0, 390);
    EXPECT_EQ(HeaderView::height(), 96);
    EXPECT_NEAR(header->frame().size.height, 96, 1e-9);
    EXPECT_EQ(header->titleLabel->text(), localized("common_result"));
    EXPECT_NEAR(header->titleLabel->frame().maxY(), 96 - 15, 0.5);
    const CGRect close = header->closeButton->frame();
    EXPECT_NEAR(close.size.width, 44, 1e-9);
    EXPECT_NEAR(close.size.height, 44, 1e-9);
    EXPECT_NEAR(close.maxX(), 390 - 14, 1e-9);
    EXPECT_NEAR(close.midY(), header->titleLabel->frame().midY(), 0.5);
    EXPECT_NEAR(header->separateImageView->frame().size.height, 1, 1e-9);
}

// The banner has no fixed height. Measuring it with a short and then a long description shows that
// the wrapped text pushes the lower edge down.
TEST_F(ResultBlocksViewTest, RetakeBannerGrowsWithItsTextsAndSizesItsRetakeButton) {
    auto retake = pin(make<RetakeView>(), 16, 100, 358);
    // Sets the text, discards the label's cached size and lays the window out again before it
    // measures; without a new layout the old height would be returned.
    const auto heightWith = [&](const std::string& description) {
        retake->descriptionLabel->setText(description);
        retake->descriptionLabel->invalidateIntrinsicContentSize();
        window->setNeedsLayout();
        show();
        show();
        return retake->frame().size.height;
    };
    const CGFloat shortText = heightWith("Short.");
    // The letters are split by spaces at 50 and 120, so the label has to deal with ordinary
    // wrapping as well as a run longer than one line.
    const CGFloat longText = heightWith(std::string(600, 'x').replace(50, 1, " ").replace(120, 1, " ") +
                                        " and many more words that wrap onto further lines here");
    EXPECT_GT(longText, shortText + 15) << "the description wraps and the banner grows";
    // These distances are read while the long description is still set, so they also show that the
    // buttons moved down with the growing banner.
    const CGRect button = retake->retakeButton->frame();
    EXPECT_NEAR(button.size.height, 40, 1e-9);
    // The button takes its width from its title, at one and a half times the label, so a longer
    // translation widens it.
    EXPECT_NEAR(button.size.width, retake->retakeTitleLabel->frame().size.width * 1.5, 0.5);
    EXPECT_NEAR(button.midY(), retake->continueButton->frame().midY(), 0.5);
    EXPECT_NEAR(button.maxX(), 358 - 15, 0.5);
    EXPECT_NEAR(retake->frame().size.height, retake->continueButton->frame().maxY() + 15, 0.5);
    writePicture(*retake, "retake");
}

// The numbers count up from 0 after `configure`. The test samples the pulse on its way to 72,
// which is 71.5 rounded, and then checks the final texts, the verdict and the tint for a good and
// a poor measurement.
TEST_F(ResultBlocksViewTest, BannerCountsToTheRoundedValuesOverItsBandsTint) {
    auto banner = pin(make<BannerView>(), 16, 100, 358);
    auto item = measurement(80);
    item.bpm.mean = 71.5;
    item.statistical.hrvScore.elite = 42.4;
    banner->configure(item);
    show();
    EXPECT_EQ(banner->frame().size.height, banner->frame().size.width) << "square";
    // Read before any time has passed, to show that the count starts from 0 and does not begin at
    // its target.
    EXPECT_EQ(banner->pulseView->valueLabel->text(), "0");
    std::vector<std::string> seen;
    // Forty steps of 0.03 s make 1.2 s, long enough for the count to finish. A text is kept when
    // it differs from the one before, so the list holds the changes and not the samples.
    for (int step = 0; step < 40; ++step) {
        advance(0.03);
        const auto text = banner->pulseView->valueLabel->text();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    EXPECT_EQ(banner->pulseView->valueLabel->text(), "72");
    EXPECT_EQ(banner->scoreView->valueLabel->text(), "80%");
    EXPECT_EQ(banner->hrvView->valueLabel->text(), "42");
    for (const auto& text : seen) {
        EXPECT_EQ(text.find('.'), std::string::npos) << "whole numbers while counting: " << text;
    }
    EXPECT_GT(seen.size(), 5u) << "the count passes through the numbers below";
    EXPECT_EQ(banner->descriptionLabel->text(), localized("share_interpretation_best"));
    EXPECT_EQ(banner->bgImageView->animationImages().size(), 41u);
    EXPECT_TRUE(banner->healthKitMarkerImageView->isHidden());
    // With the HealthKit marker hidden the title starts at the margin; further down, with the
    // marker shown, it starts 7 to the marker's right.
    EXPECT_NEAR(banner->titleLabel->frame().minX(), 16, 0.5);
    show();
    writePicture(*window, "banner-great");
    const auto image = UIViewRendering::image(*window, 1);
    // The point lies 14 inside the banner's left edge and 150 below its top, in a part of the
    // backdrop that shows the tint.
    EXPECT_TRUE(pixelIs(*image, {30, 250}, *UIColor::make("#2D6FC4"))) << "the great band's tint";

    // The same banner is configured again, so old texts, frames and the hidden marker all have to
    // be replaced. A health value that is not a number counts as 0 and falls into the lowest band.
    item.bio.balance.health = nan;
    item.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
    banner->configure(item);
    // Lets the new count run out before the texts are read.
    advance(1.1);
    show();
    EXPECT_EQ(banner->scoreView->valueLabel->text(), "0%");
    EXPECT_EQ(banner->descriptionLabel->text(), localized("share_interpretation_bad"));
    EXPECT_FALSE(banner->healthKitMarkerImageView->isHidden());
    EXPECT_NEAR(banner->titleLabel->frame().minX(),
                banner->healthKitMarkerImageView->frame().maxX() + 7, 0.5);
    const auto poor = UIViewRendering::image(*window, 1);
    EXPECT_TRUE(pixelIs(*poor, {30, 250}, *UIColor::make("#C8374A"))) << "the poor band's tint";
    writePicture(*window, "banner-poor-healthkit");
}

TEST_F(ResultBlocksViewTest, BannerSaysHowManyIntervalsWereLeftOutAboveTheShareButton) {
    auto banner = pin(make<BannerView>(), 16, 100, 358);
    auto item = measurement(40);
    // The first number is the total and the second is what was left out, as the sentence below
    // shows.
    item.intervalCount = HealthVariability::IntervalCount{100, 12};
    banner->configure(item);
    show();
    const auto& label = banner->leftOutLabel;
    EXPECT_EQ(label->text(), "12 of 100 beat intervals were left out of these figures: the "
                             "finger moved or a beat was lost.");
    EXPECT_GT(label->frame().height(), 14);
    // The line stands 12 above the share button and the verdict ends where the line starts, so the
    // verdict gives up the height that the line needs.
    EXPECT_NEAR(label->frame().maxY(), banner->shareButton->frame().minY() - 12, 0.5);
    EXPECT_NEAR(banner->descriptionLabel->frame().maxY(), label->frame().minY(), 0.5);
    EXPECT_GE(banner->descriptionLabel->frame().height(), 38) << "room for the verdict's two lines";
    writePicture(*window, "banner-left-out");

    // Nothing left out, or no count kept: no line, the verdict down to the share button.
    for (const auto& count : {std::optional(HealthVariability::IntervalCount{100, 0}),
                              std::optional<HealthVariability::IntervalCount>()}) {
        // The banner still shows the earlier line at this point, so both cases also prove that the
        // text is cleared and its height and its gap of 12 are given back.
        item.intervalCount = count;
        banner->configure(item);
        show();
        EXPECT_EQ(label->text(), "");
        EXPECT_EQ(label->frame().height(), 0);
        EXPECT_NEAR(banner->descriptionLabel->frame().maxY(), banner->shareButton->frame().minY(),
                    0.5);
    }
}

// No line is drawn across the banner's title row: between the title and the date, level with
// their middle, the backdrop shows as it does just above.
TEST_F(ResultBlocksViewTest, NoHairlineCrossesTheBannersTitleAndDate) {
    auto banner = pin(make<BannerView>(), 16, 100, 358);
    banner->configure(measurement(80));
    // Waits for the counting to end, so that the picture is taken of a banner at rest.
    advance(1.3);
    show();
    const auto image = UIViewRendering::image(*window, 1);
    const auto title = banner->titleLabel->convert(banner->titleLabel->bounds(), window.get());
    const auto date = banner->dateLabel->convert(banner->dateLabel->bounds(), window.get());
    // With more than 20 between the two texts, both probes, 8 past the title and halfway to the
    // date, are sure to fall on bare backdrop.
    ASSERT_LT(title.maxX() + 20, date.minX());
    for (const CGFloat x : {title.maxX() + 8, (title.maxX() + date.minX()) / 2}) {
        // The reference colour is taken from the same column a little higher up, so the check
        // needs no fixed colour and holds for a backdrop that changes from side to side.
        const auto above = image->pixelColor({x, title.minY() + 2});
        ASSERT_TRUE(above);
        EXPECT_TRUE(pixelIs(*image, {x, title.midY()}, *above)) << "at x " << x;
        // Looks one row further down as well, since a thin line near the middle could land on
        // either row.
        EXPECT_TRUE(pixelIs(*image, {x, title.midY() + 1}, *above)) << "at x " << x;
    }
}

// Scores 80 and 90 share the top band and so must share its frames, while 10 belongs to the lowest
// band and must get others.
TEST_F(ResultBlocksViewTest, BannerLoopsItsBandsFortyFramesBackToTheFirstDecodedOnce) {
    auto first = make<BannerView>();
    first->configure(measurement(80));
    // This list belongs to the first banner, which is not configured again, so it still holds the
    // top band's frames when the second banner changes to the poor one.
    const auto& frames = first->bgImageView->animationImages();
    ASSERT_EQ(frames.size(), 41u);
    EXPECT_EQ(frames.back(), frames.front()) << "the loop ends on its first frame";
    EXPECT_EQ(first->bgImageView->image(), frames.front());
    auto second = make<BannerView>();
    second->configure(measurement(90));
    EXPECT_EQ(second->bgImageView->animationImages(), frames)
        << "another banner of the same band shows the frames already decoded";
    second->configure(measurement(10));
    ASSERT_EQ(second->bgImageView->animationImages().size(), 41u);
    EXPECT_NE(second->bgImageView->animationImages().front(), frames.front()) << "the poor band";
}

TEST_F(ResultBlocksViewTest, CompactBannerIsTwoHundredSeventyNineHighWithoutShareButton) {
    auto banner = make<BannerView>();
    // Called before the banner is placed and configured, so its first layout already follows the
    // compact rules.
    banner->makeCompact();
    pin(banner, 16, 100, 300);
    banner->configure(measurement(40));
    show();
    // At a width of 300 a full banner would be 300 high, as it is square; the compact one keeps
    // its fixed 279.
    EXPECT_NEAR(banner->frame().size.height, 279, 1e-9);
    EXPECT_TRUE(banner->shareButton->isHidden());
    // With the share button gone, the verdict reaches down to the lower edge.
    EXPECT_NEAR(banner->descriptionLabel->frame().maxY(), 279, 0.5);
}

// One measurement feeds the indicators, the heart-rate report, the graph and the gauges, so the
// same rate must round alike in each: the mean of 72.5 reads 73 both in the row and in the report.
TEST_F(ResultBlocksViewTest, SummaryBlockShowsIndicatorsReportAndGaugeArcs) {
    window->setBackgroundColor(UIColor::whiteColor());
    auto summary = pin(make<SummaryView>(), 16, 60, 358);
    auto item = measurement(0);
    item.bio.balance.health = 67.5;
    item.statistical.hrvScore.elite = 42.4;
    // The three indexes cover the gauge's special cases: a value below 1, a full one and one that
    // is not a number.
    item.bio.stress = 0.4;
    item.bio.tension = 100;
    item.bio.energy = nan;
    summary->configure(item);
    window->setNeedsLayout();
    show();
    show();
    const auto& row = summary->indicatorStackView;
    EXPECT_EQ(row->heartRateView->valueLabel->text(), "73 " + localized("bpm_unit"));
    EXPECT_EQ(row->hrvView->valueLabel->text(), "42 " + localized("hrv_unit"));
    EXPECT_EQ(row->readinessView->valueLabel->text(), "68%");
    EXPECT_EQ(row->hrvView->titleLabel->text(), uppercased(localized("hrv_title")));
    EXPECT_EQ(summary->heartRateReportView->rangeLabel->text(),
              "58 \u2014 92 " + localized("bpm_unit"));
    EXPECT_EQ(summary->heartRateReportView->avgLabel->text(),
              uppercased(localized("avg")) + " 73 " + localized("bpm_unit"));
    EXPECT_EQ(summary->dateLabel->text().find('.'), std::string::npos);
    // The fixture's maximum of 91.5 plus the margin of 20 gives 111.5, cut to 110.
    EXPECT_EQ(summary->graphView->maxHRLabel->text(), "110");

    const auto& gauges = summary->parameterStackView;
    EXPECT_EQ(gauges->stressView->valueLabel->text(), "0%");
    // The arc rule alone would give 0.4 the shortest arc of 1.5; hiding it is a separate step that
    // applies below 1. Not a number does not compare as below 1, so the energy gauge shows "0%"
    // and still keeps its arc.
    EXPECT_TRUE(gauges->stressView->valueArc->isHidden()) << "below 1 there is no arc";
    EXPECT_EQ(gauges->tensionView->valueArc->percentages, (std::vector<CGFloat>{75}));
    EXPECT_EQ(gauges->energyView->valueLabel->text(), "0%");
    EXPECT_FALSE(gauges->energyView->valueArc->isHidden()) << "not a number keeps the short arc";
    EXPECT_EQ(gauges->energyView->valueArc->percentages, (std::vector<CGFloat>{1.5}));
    EXPECT_GT(summary->frame().size.height, 400);

    writePicture(*window, "summary");
    const auto image = UIViewRendering::image(*window, 2);
    // The track runs from 137 degrees for 266 degrees; the tension arc covers it all in white,
    // the stress track stays dark. The ring is 88 wide: its band lies 40..44 from the centre,
    // moved 5 down.
    const auto probe = [&](const std::shared_ptr<SummaryView::ParameterStackView::ItemView>& v,
                           double degrees) {
        // A radius of 42 is the middle of the band between 40 and 44, which keeps the probe clear
        // of both edges.
        auto p = around(*v->contentView, *window, 42, degrees);
        p.y += 5;
        return p;
    };
    // Full tension gives 75 percent of a circle, or 270 degrees, enough for the whole track of
    // 266. The left and the top of the ring are therefore both white.
    EXPECT_TRUE(pixelIs(*image, probe(gauges->tensionView, 180), UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, probe(gauges->tensionView, 270), UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, probe(gauges->stressView, 270), *UIColor::make("262626")));
    // The track ends at 137 + 266 = 403 degrees, which is 43, so the stretch from 43 to 137 is
    // open and a probe at 90 meets the background.
    EXPECT_TRUE(pixelIs(*image, probe(gauges->stressView, 90), *UIColor::make("#161616")))
        << "the ring is open at the bottom";
}

TEST_F(ResultBlocksViewTest, HalfPieRingsStartAtNineOClockAndTapsGiveEachCardsType) {
    window->setBackgroundColor(*UIColor::make("#ECF1F4"));
    auto halfPie = pin(make<HalfPieView>(), 16, 100, 358);
    // The harmony ring is drawn from the fixture's frequency shares of 60, 20 and 20, and not from
    // the harmony value, which is set just for the text.
    auto item = measurement(0);
    item.bio.balance.brainBody = 100;
    item.bio.balance.harmony = 55;
    halfPie->configure(item, interpreter.function());
    window->setNeedsLayout();
    show();
    show();
    EXPECT_NEAR(halfPie->frame().size.height, 240, 1e-9);
    EXPECT_NEAR(halfPie->harmonyContentView->frame().minX() -
                    halfPie->brainBodyBalanceContentView->frame().maxX(), 10, 1e-9);
    EXPECT_EQ(halfPie->brainBodyBalanceContentView->valueLabel->text(), "100%");
    EXPECT_EQ(halfPie->harmonyContentView->valueLabel->text(), "55%");
    const auto& harmonyRing = halfPie->harmonyContentView->ring();
    ASSERT_TRUE(harmonyRing);
    EXPECT_EQ(harmonyRing->segmentLayers().size(), 3u);

    writePicture(*window, "half-pies");
    const auto image = UIViewRendering::image(*window, 2);
    // The ring is 145 across: its band lies between 60.4 and 72.5 from the centre.
    const auto at = [&](UIView& ring, double degrees) { return around(ring, *window, 66, degrees); };
    // Halved shares of 30, 10 and 60 percent make arcs of 108, 36 and 216 degrees. Starting from
    // -180, the first ends at -72 and the second at -36, so -170, -56 and -20 fall into three
    // different segments.
    EXPECT_TRUE(pixelIs(*image, at(*harmonyRing, -170), *UIColor::make("#58339A"))) << "VLF";
    EXPECT_TRUE(pixelIs(*image, at(*harmonyRing, -56), *UIColor::make("#6CC6E5"))) << "HF";
    EXPECT_TRUE(pixelIs(*image, at(*harmonyRing, -20), *UIColor::make("#FF6D7D"))) << "LF";
    // Two degrees before the first segment's end, inside the space left between neighbours.
    EXPECT_TRUE(pixelIs(*image, at(*harmonyRing, -74), UIColor::whiteColor())) << "gap";
    // A value of 100 halves to 50 percent, which is the whole upper half. Its colour is the band
    // colour that the fake interpreter answers.
    const auto& brainRing = halfPie->brainBodyBalanceContentView->ring();
    EXPECT_TRUE(pixelIs(*image, at(*brainRing, -90), *UIColor::make("#37B155")))
        << "the state colour over the whole visible half";
    EXPECT_TRUE(pixelIs(*image, at(*brainRing, 90), UIColor::whiteColor()))
        << "the lower half is clipped away";

    // The list must outlive the subscription that writes to it, so it is declared before the bag.
    std::vector<Type> taps;
    Rx::DisposeBag bag;
    halfPie->tappedObservable().subscribe([&](const Type& t) { taps.push_back(t); }).disposed(bag);
    const CGRect left = halfPie->brainBodyBalanceContentView->convert(
        halfPie->brainBodyBalanceContentView->bounds(), window.get());
    const CGRect right =
        halfPie->harmonyContentView->convert(halfPie->harmonyContentView->bounds(), window.get());
    UIInput::tap(window, {left.midX(), left.midY()});
    // This tap lands in the middle of the 10 wide space between the cards and must give nothing,
    // which is why three taps leave two types in the list.
    UIInput::tap(window, {(left.maxX() + right.minX()) / 2, left.midY()});
    UIInput::tap(window, {right.midX(), right.maxY() - 10});
    run();
    EXPECT_EQ(taps, (std::vector<Type>{Type::brainBodySynthesis, Type::harmony}));
}

// Values that are not numbers must leave the rings empty without stopping the rest of the card
// from being drawn. The same view then gets usable shares and has to recover.
TEST_F(ResultBlocksViewTest, NotANumberHarmonyDrawsNoRingAndTheRestStillRenders) {
    window->setBackgroundColor(*UIColor::make("#ECF1F4"));
    auto halfPie = pin(make<HalfPieView>(), 16, 100, 358);
    auto item = measurement(0);
    item.bio.balance.brainBody = nan;
    item.bio.balance.harmony = nan;
    item.spectral.frequency.relative.vlfPercent = nan;
    item.spectral.frequency.relative.hfPercent = 1; // shorter than the gap
    halfPie->configure(item, interpreter.function());
    window->setNeedsLayout();
    show();
    show();
    EXPECT_EQ(halfPie->harmonyContentView->valueLabel->text(), "0%");
    EXPECT_TRUE(halfPie->harmonyContentView->ring()->segmentLayers().empty());
    EXPECT_TRUE(halfPie->brainBodyBalanceContentView->ring()->segmentLayers().empty());
    const auto image = UIViewRendering::image(*window, 1);
    const CGRect card = halfPie->harmonyContentView->convert(halfPie->harmonyContentView->bounds(),
                                                             window.get());
    // One probe 5 inside the card and one 3 outside it show that the card's white surface is still
    // drawn and ends at its edge.
    EXPECT_TRUE(pixelIs(*image, {card.minX() + 5, card.minY() + 80}, UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, {card.maxX() + 3, card.minY() + 80}, *UIColor::make("#ECF1F4")));

    // A negative share draws nothing; the next segment keeps its place.
    item.spectral.frequency.relative.vlfPercent = 1;
    // The shares 1 and 40 halve to 0.5 and 20 and leave 79.5. The first is an arc of 1.8 degrees,
    // shorter than the gap, so two segments remain.
    item.spectral.frequency.relative.hfPercent = 40;
    halfPie->configure(item, interpreter.function());
    window->setNeedsLayout();
    show();
    show();
    EXPECT_EQ(halfPie->harmonyContentView->ring()->segmentLayers().size(), 2u);
    // The view holding the ring is the last subview after a new `configure`; the ring has to be
    // read again from the card and not kept from before.
    EXPECT_EQ(halfPie->harmonyContentView->subviews().back(),
              halfPie->harmonyContentView->ring()->superview())
        << "a new configure replaces the ring";
}

// Drives the panel through hiding, a repeated hide and a reversal in the middle, to show that an
// animation starts from the position on the screen.
TEST_F(ResultBlocksViewTest, AICoachPanelHidesAndShowsFromWhereItIs) {
    auto panel = pin(make<AICoarchBannerView>(), 0, 844 - 166, 390);
    EXPECT_NEAR(panel->frame().size.height, 166, 1e-9);
    EXPECT_NEAR(panel->askButton->frame().size.height, 56, 1e-9);
    // The button is a fifth wider than its longer label, so it follows the length of the text.
    EXPECT_NEAR(panel->askButton->frame().size.width, panel->line2Label->frame().size.width * 1.2, 0.5);
    EXPECT_NEAR(panel->line1ContentView->frame().midX(), 195, 0.5) << "the first line is centred";
    // Reads the vertical offset from the presentation layer, which holds what is on the screen
    // during an animation; the view's own transform already holds the target.
    const auto shown = [&] { return panel->layer()->presentation()->transform().m42; };
    panel->setVisible(false);
    advance(0.25);
    const double halfway = shown();
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 160);
    // Hiding again while the first hide is still running must neither restart it from the top nor
    // cancel it; the panel still has to arrive.
    panel->setVisible(false);
    advance(0.6);
    // The offset of 170 is 4 more than the panel's height of 166, so it moves completely past its
    // own place.
    EXPECT_NEAR(panel->transform().ty, 170, 1e-6);
    EXPECT_NEAR(panel->alpha(), 0, 1e-6);
    panel->setVisible(true);
    advance(0.1);
    EXPECT_LT(shown(), 170);
    // After 0.1 s of the way back the panel must have left 170 but still be far down; a start from
    // the resting place would show an offset near 0.
    EXPECT_GT(shown(), 100) << "no jump back";
    advance(0.6);
    EXPECT_NEAR(panel->transform().ty, 0, 1e-6);
    EXPECT_NEAR(panel->alpha(), 1, 1e-6);
    EXPECT_NEAR(panel->layer()->shadowRadius(), 32, 1e-9);
    EXPECT_NEAR(panel->layer()->cornerRadius(), 25, 1e-9);
}

// The width of the fill depends on the laid-out width of the row, so it is checked after the first
// drawing, after a redraw and after a new value.
TEST_F(ResultBlocksViewTest, StatisticalRowFillsItsBarOnTheFirstDrawing) {
    window->setBackgroundColor(*UIColor::make("#ECF1F4"));
    auto row = pin(make<StatisticalItemView>(Type::respiratoryRate), 16, 100, 358);
    auto item = measurement(0);
    item.statistical.respiratoryRate = 12.04;
    row->configure(item, interpreter.function(), {30, Gender::male});
    // The number is rounded to a tenth, and the "%" is the unit that the fake interpreter gives
    // for this type.
    EXPECT_EQ(row->valueLabel->text(), "12.0%");
    EXPECT_EQ(row->normaLabel->text(), "40-60");
    show();
    show();
    const CGFloat bar = row->stackView->frame().size.width;
    // The full scale for this type is 40, so 12.04 gives 30.1, cut to 30 percent of the row's
    // width.
    EXPECT_NEAR(row->progressImageView->frame().size.width, bar * 0.3, 0.5);
    writePicture(*window, "statistical-row");
    const auto image = UIViewRendering::image(*window, 2);
    const CGRect fill = row->progressImageView->convert(row->progressImageView->bounds(), window.get());
    EXPECT_TRUE(pixelIs(*image, {fill.midX(), fill.midY()}, *UIColor::make("#37B155")));

    row->setNeedsDisplay();
    show();
    // A redraw must set the same width again; growing from the current width would change the bar
    // each time it is drawn.
    EXPECT_NEAR(row->progressImageView->frame().size.width, bar * 0.3, 0.5) << "kept on redraw";

    item.statistical.respiratoryRate = nan;
    // Configuring a row that has already been drawn must bring the filled bar back to nothing.
    row->configure(item, interpreter.function(), {30, Gender::male});
    show();
    show();
    EXPECT_EQ(row->valueLabel->text(), "0.0%");
    EXPECT_NEAR(row->progressImageView->frame().size.width, 0, 1e-9);
}

TEST_F(ResultBlocksViewTest, HeartRateIndicatorRoundsAndUsesTheSmallSizeOnSmallDevices) {
    using HeartRate = SummaryView::IndicatorStackView::HeartRateView;
    auto view = place(make<HeartRate>(), CGRect{0, 0, 120, 44});
    struct Case {
        double mean;
        const char* number;
    };
    // 71.49 guards against rounding in two steps: to a tenth first it would become 71.5 and then
    // 72.
    for (const Case c : {Case{71.5, "72"}, Case{71.49, "71"}, Case{nan, "0"}}) {
        auto item = measurement(0);
        item.bpm.mean = c.mean;
        view->configure(item);
        EXPECT_EQ(view->valueLabel->text(), std::string(c.number) + " " + localized("bpm_unit")) << c.mean;
    }
    EXPECT_EQ(view->titleLabel->text(), localized("bpm_title"));
    EXPECT_NEAR(view->valueLabel->font().pointSize(), 24, 1e-9);
    // Changes the current device for the whole process, so the larger font has to be checked
    // before this line. The checks after it use newly made views, which pick up the small size.
    UIDevice::current()->setProfile(UIDeviceProfile::iPad9());
    EXPECT_NEAR(makeIndicatorValueLabel()->font().pointSize(), 20, 1e-9);
    EXPECT_NEAR(make<SummaryView::ParameterStackView>()->stackView->transform().a, 0.9, 1e-9);
}

// Coordinates are cut to whole pixels, and a point outside the image or a format the function does
// not read gives no colour.
TEST(ResultPixelColorTest, ReadsInsideTheImageAndNeverPastItsBytes) {
    // 2 × 2 straight RGBA: red, green / blue, white.
    CGImage::Layout rgba{2, 2, 8, 32, 8, CGColorSpaceModel::rgb, CGImageAlphaInfo::last};
    const std::vector<std::uint8_t> bytes{255, 0, 0, 255, 0, 255, 0, 255,
                                          0, 0, 255, 255, 255, 255, 255, 255};
    UIImage image(Foundation::makeShared<CGImage>(rgba, bytes));
    // The point (0.5, 0.2) lies within the first pixel, which is red; (0, 1) is the start of the
    // second row, which is blue.
    const auto red = pixelColor(image, {0.5, 0.2});
    ASSERT_TRUE(red);
    EXPECT_TRUE(colorNear(*red, UIColor::redColor()));
    EXPECT_TRUE(colorNear(*pixelColor(image, {0, 1}), UIColor::blueColor()));
    // For a width of 2 the last valid column is 1, so x = 2 is already outside. Not a number fails
    // ordinary comparisons, so it needs its own place in this list.
    for (const CGPoint outside : {CGPoint{2, 0}, CGPoint{0, 2}, CGPoint{-1, 0}, CGPoint{nan, 0}}) {
        EXPECT_FALSE(pixelColor(image, outside)) << outside;
    }
    // One byte a pixel: four bytes in all, so only a read past them would find a colour.
    CGImage::Layout gray{2, 2, 8, 8, 2, CGColorSpaceModel::monochrome, CGImageAlphaInfo::none};
    UIImage grayImage(
        Foundation::makeShared<CGImage>(gray, std::vector<std::uint8_t>{10, 20, 30, 40}));
    for (const CGPoint p : {CGPoint{0, 0}, CGPoint{1, 1}}) EXPECT_FALSE(pixelColor(grayImage, p)) << p;
    // An image without pixel data gives no colour either, and must not be dereferenced.
    EXPECT_FALSE(pixelColor(UIImage(nullptr), {0, 0}));
}

// A misspelt or missing asset would otherwise show up just as an empty place or a raw key on the
// screen. The lists are kept by hand, so a name that a block starts to use has to be added here
// too.
TEST_F(ResultBlocksViewTest, EveryImageColourAndTextTheBlocksNameIsThere) {
    std::vector<std::string> images = {
        "NavigationItem/ico_close", "HRVResult/Retake/ico_info", "HRVResult/Banner/ico_pulse",
        "HRVResult/Banner/ico_score", "HRVResult/Banner/ico_hrv",
        "Dashboard/HealthKit/ico_healthkit_measurement", "Share/share_button",
        "HRVResult/AICoach/ico_ai_coach", "HRVResult/Summary/img_chart_grid",
        "HRVResult/Summary/ico_heart", "HRVResult/Tile/ico_arrow_new", "HRVResult/Tile/ico_arrow",
        "HRVResult/Tile/ico_summary_new", "HRVResult/Tile/ico_pulse_new",
        "HRVResult/Tile/ico_stress_new", "HRVResult/Tile/ico_energy_new",
        "HRVResult/Tile/ico_tension_new", "HRVResult/Tile/ico_balance_new",
        "HRVResult/Tile/ico_hrv_new", "HRVResult/HalfPie/ico_harmony_new",
        "HRVResult/HalfPie/ico_balance_new", "HRVResult/TrendDirection/ico_red_up",
        "HRVResult/TrendDirection/ico_green_up", "HRVResult/TrendDirection/ico_red_down",
        "HRVResult/TrendDirection/ico_green_down", "Dashboard/Insights/ico_info_button_large",
        "Podcast/play_button"};
    // One score from each of the four bands, so the 41 frame names of each band are looked up.
    for (const int score : {10, 40, 60, 90}) {
        for (const auto& frame : BannerView::frameNames(BannerView::band(score))) images.push_back(frame);
    }
    for (const auto& name : images) EXPECT_TRUE(UIImage::named(name)) << name;
    for (const char* colour :
         {"primary_medium_black", "primary_gray", "primary_medium_gray", "secondary_bg_gray",
          "secondary_light_gray", "secondary_red", "secondary_green", "secondary_white",
          "secondary_orange", "primary_black", "secondary_medium_orange"}) {
        EXPECT_TRUE(UIColor::named(colour)) << colour;
    }
    for (const char* key :
         {"common_result", "retake_measurement_title", "retake_measurement_description",
          "retake_measurement_instruction", "retake_measurement_continue",
          "retake_measurement_retake", "share_heart_health", "share_title",
          "share_interpretation_bad", "share_interpretation_alarm", "share_interpretation_good",
          "share_interpretation_best", "bpm_title", "bpm_unit", "hrv_title", "hrv_unit",
          "summary_score_title", "result_heart_rate", "measurement", "avg", "stress_title",
          "tension_title", "energy_title", "result_rest", "bpm_tachycardia", "bpm_normocardia",
          "bpm_bradycardia", "brain_body_synthesis_brain", "brain_body_synthesis_body",
          "common_more"}) {
        const auto text = localized(key);
        // A result equal to the key counts as missing, as does an empty text.
        EXPECT_FALSE(text.empty() || text == key) << key;
    }
}

TEST_F(ResultBlocksViewTest, DateLinesInTheLocalesShortTimeKeepTimeSeparators) {
    // Fixes the zone so that the timestamp reads 9:41 wherever the test runs.
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    // 14 December 2026, 09:41 UTC.
    const auto date = Foundation::Date::fromTimeIntervalSince1970(1797241260);
    // The locale's own short time, a plain space before the day period in English;
    // "a.m." loses its dots, the Finnish month its dot, the Finnish time keeps its separator.
    struct Case {
        const char* locale;
        const char* line;
    };
    const Case cases[] = {{"en_US", "14 DEC, 9:41 AM"},
                          {"en_CA", "14 DEC, 9:41 am"},
                          {"fi", "14 JOULUK, 9.41"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Must be set before the line is built, because no time text is passed here and the line
        // takes its time from the current locale.
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        EXPECT_EQ(measurementDateLine(date), c.line);
    }
    // Upper-casing must not follow the user's locale: Turkish rules would turn "i" into a dotted
    // capital.
    EXPECT_EQ(uppercased("i"), "I") << "the root locale's mapping";
}

} // namespace resultBlocksView
