// The result tiles on a window: values, bands, trends, charts, descriptions, the compact forms,
// the press effect and the tap stream.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+HealthBalanceTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+IndexTiles.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+PulseTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIInput.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "ResultBlockFixtures.hpp"

#include <filesystem>
#include <limits>

namespace resultTiles {

using namespace HRVResult;
using namespace ResultBlockFixtures;
using Type = HealthMonitor::InterpretationType;
using Direction = HealthMonitor::TrendDirection;
// Feeds the not-a-number row of the rounding test. NaN compares unequal even to itself, so the
// test checks the text on the label and not the number.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Compares the encoded PNG bytes, so two image objects loaded separately from the same asset still
// match. A view without an image, or a name that loads nothing, gives false, so a missing asset
// cannot pass as a match between two nulls.
bool showsImage(const UIImageView& view, const char* name) {
    const auto expected = UIImage::named(name);
    return view.image() && expected && view.image()->pngData() == expected->pngData();
}

// GoogleTest builds a new fixture for each test, so the inputs the fake trend records begin empty
// every time. The tests that expect exactly one recorded input depend on that.
class ResultTilesTest : public ToolkitViewTest {
protected:
    // Each tile is placed at the window's origin, so the window points used by the touch tests,
    // {100, 30} and {100, 120}, fall inside the 358 by 600 frame it is given.
    template <class T> std::shared_ptr<T> tile(Type type) {
        return place(make<T>(type), CGRect{0, 0, 358, 600});
    }
    // The parameter order differs from the tile's own configure: the earlier measurements and the
    // compact flag come first here, because tests vary those most, while age and sex keep defaults
    // of 30 and male. A new argument has to be matched by position in the call below.
    void configure(TileView& view, const HealthVariability& item,
                   const std::vector<HealthVariability>& earlier = {}, bool compact = false,
                   std::int64_t age = 30, bool isMale = true) {
        view.configure(item, interpreter.function(), trend.function(), age, isMale, earlier,
                       compact);
        // Has to follow configure: the tests read frames, subviews and label texts straight after
        // this helper returns.
        show();
    }

    FakeInterpreter interpreter;
    FakeTrend trend;
};

TEST_F(ResultTilesTest, IndexValuesRoundHalvesAwayAndNotANumberShowsZero) {
    struct Case {
        double index;
        const char* text;
    };
    // Each row sits at a rounding edge. 41.5 and -0.5 are exact halves and move away from zero, to
    // 42 and -1, where cutting off the fraction would give 41 and 0. 41.49 stays just below the
    // half, and NaN has no whole number, so the tile shows 0%.
    const Case cases[] = {{41.5, "42%"}, {41.49, "41%"}, {nan, "0%"}, {-0.5, "-1%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto stress = tile<StressTileView>(Type::stress);
        configure(*stress, measurement(c.index));
        EXPECT_EQ(stress->valueLabel->text(), c.text);
        // State and norm must read the same in every row, the NaN and negative ones included: an
        // odd value does not blank the rest of the tile.
        EXPECT_EQ(stress->stateLabel->text(), "Normal");
        EXPECT_EQ(stress->normaLabel->text(), "| 40-60");
        // The next row's tile gets the same frame, so this one leaves the window first and the
        // tiles do not pile up.
        stress->removeFromSuperview();
    }
}

TEST_F(ResultTilesTest, TrendArrowsAndColoursByTile) {
    struct Case {
        const char* name;
        Type type;
        Direction direction;
        const char* image;
        const char* colour;
    };
    // The arrow's direction follows the trend and its colour follows what the change means. A rise
    // is red for stress, tension and pulse and green for energy, HRV and health balance; a fall,
    // where it is listed, takes the opposite colour. Image and text colour are listed apart
    // because the tile sets both.
    const Case cases[] = {
        {"stress up", Type::stress, Direction::increased, "HRVResult/TrendDirection/ico_red_up", "secondary_red"},
        {"stress down", Type::stress, Direction::decreased, "HRVResult/TrendDirection/ico_green_down", "secondary_green"},
        {"tension up", Type::tension, Direction::increased, "HRVResult/TrendDirection/ico_red_up", "secondary_red"},
        {"energy up", Type::energy, Direction::increased, "HRVResult/TrendDirection/ico_green_up", "secondary_green"},
        {"energy down", Type::energy, Direction::decreased, "HRVResult/TrendDirection/ico_red_down", "secondary_red"},
        {"hrv up", Type::hrv, Direction::increased, "HRVResult/TrendDirection/ico_green_up", "secondary_green"},
        {"balance up", Type::healthBalance, Direction::increased, "HRVResult/TrendDirection/ico_green_up", "secondary_green"},
        {"balance down", Type::healthBalance, Direction::decreased, "HRVResult/TrendDirection/ico_red_down", "secondary_red"},
        {"pulse up", Type::bpm, Direction::increased, "HRVResult/TrendDirection/ico_red_up", "secondary_red"},
        {"pulse down", Type::bpm, Direction::decreased, "HRVResult/TrendDirection/ico_green_down", "secondary_green"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The common base is enough here, since it carries the trend image and the delta label
        // that the checks read.
        std::shared_ptr<ParameterTileView> view;
        switch (c.type) {
        case Type::stress: view = tile<StressTileView>(c.type); break;
        case Type::tension: view = tile<TensionTileView>(c.type); break;
        case Type::energy: view = tile<EnergyTileView>(c.type); break;
        case Type::hrv: view = tile<HrvTileView>(c.type); break;
        case Type::healthBalance: view = tile<HealthBalanceTileView>(c.type); break;
        // Serves the bpm rows. A row added with a type not listed above would also land here and
        // build a pulse tile, so a new type needs its own case.
        default: view = tile<PulseTileView>(c.type); break;
        }
        // The delta is negative in every row, also where the direction is increased. An arrow
        // chosen by the sign of the number would fail the "up" rows, so this pins the choice to
        // the direction.
        trend.result = {-0.5, c.direction};
        // One earlier measurement is needed for a trend to appear: without it the image stays null
        // and the label empty.
        configure(*view, measurement(50), {measurement(40, -1)});
        EXPECT_TRUE(showsImage(*view->trendDirectionImageView, c.image));
        EXPECT_TRUE(colorNear(view->trendDeltaLabel->textColor(), *UIColor::named(c.colour)));
        EXPECT_FALSE(view->trendDirectionImageView->isHidden());
        view->removeFromSuperview();
    }
}

TEST_F(ResultTilesTest, TrendTakesCurrentThenEarlierRoundedAndShowsTheDelta) {
    auto stress = tile<StressTileView>(Type::stress);
    const auto b = measurement(40.5, -1);
    const auto a = measurement(30.4, -2);
    // Stays set for all three tiles below, so the same delta of 2 differs only in its unit: "2.0
    // %" for stress, a bare "2.0" for HRV and "2.0 bpm" for the pulse.
    trend.result = {2, Direction::increased};
    configure(*stress, measurement(50.5), {b, a});
    ASSERT_EQ(trend.inputs.size(), 1u);
    // The current value leads and the earlier ones follow in the order they were passed. Each is
    // rounded before the trend sees it: 50.5 to 51, 40.5 to 41 and 30.4 to 30.
    EXPECT_EQ(trend.inputs[0], (std::vector<std::int64_t>{51, 41, 30}));
    EXPECT_EQ(stress->trendDeltaLabel->text(), "2.0 %");

    auto hrv = tile<HrvTileView>(Type::hrv);
    configure(*hrv, measurement(50), {b});
    EXPECT_EQ(hrv->trendDeltaLabel->text(), "2.0") << "the HRV delta has no unit";

    auto pulse = tile<PulseTileView>(Type::bpm);
    configure(*pulse, measurement(50), {b});
    EXPECT_EQ(pulse->trendDeltaLabel->text(), "2.0 bpm");
}

TEST_F(ResultTilesTest, NoChangeHidesTheTrendWithItsTextSetAndNoEarlierMeasurementLeavesItEmpty) {
    auto energy = tile<EnergyTileView>(Type::energy);
    // An unchanged trend hides the arrow and the label, yet the label's text is still written. A
    // check on the text alone would therefore not tell whether the trend is visible.
    trend.result = {0, Direction::noChanged};
    configure(*energy, measurement(50), {measurement(50, -1)});
    EXPECT_TRUE(energy->trendDirectionImageView->isHidden());
    EXPECT_TRUE(energy->trendDeltaLabel->isHidden());
    EXPECT_EQ(energy->trendDeltaLabel->text(), "0.0 %");

    auto first = tile<EnergyTileView>(Type::energy);
    configure(*first, measurement(50));
    // The single input was recorded by the first tile. The count staying at one shows that the
    // second configure, with no earlier measurements, did not ask for a trend at all.
    EXPECT_TRUE(trend.inputs.size() == 1u) << "no trend without earlier measurements";
    EXPECT_EQ(first->trendDirectionImageView->image(), nullptr);
    EXPECT_EQ(first->trendDeltaLabel->text(), "");
}

TEST_F(ResultTilesTest, HrvTileShowsTheInterpretationWithTheScoreAndChartsReadablePercentages) {
    auto hrv = tile<HrvTileView>(Type::hrv);
    // 45.25 is held exactly in binary, so showing it with one decimal is a true tie. The expected
    // 45.3 rounds it up, where rounding ties to even would give 45.2.
    auto item = measurement(45.25);
    configure(*hrv, item, {measurement(40, -1), measurement(30, -2)});
    EXPECT_EQ(hrv->valueLabel->text(), "63% (45.3 ms)");
    // This tile has no description field at all, so code that handles tiles in general must test
    // the pointer before using it.
    EXPECT_EQ(hrv->descriptionField, nullptr);
    ASSERT_EQ(hrv->graphView->subviews().size(), 1u);
    const auto chart = std::dynamic_pointer_cast<ClickableResultsChartView>(hrv->graphView->subviews()[0]);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->indexedItems.size(), 3u);
    // The earlier measurements are passed newest first, m-1 and then m-2, so the chart has to
    // reverse them and put the current one last.
    EXPECT_EQ(chart->indexedItems[0].item->id, "m-2") << "oldest first";
    EXPECT_EQ(chart->indexedItems[2].item->id, "m0");
    // The charted number is read out of the interpretation's text, "63%", and not taken from the
    // measured 45.25.
    EXPECT_EQ(chart->indexedItems[2].value, 63);

    // With a leading space the text no longer reads as a percentage, so every measurement drops
    // out of the chart. The value label does not parse it and shows it unchanged, space included.
    interpreter.hrvText = " 63%";
    configure(*hrv, measurement(45), {measurement(40, -1)});
    ASSERT_EQ(hrv->graphView->subviews().size(), 1u) << "the chart is replaced, not stacked";
    const auto empty = std::dynamic_pointer_cast<ClickableResultsChartView>(hrv->graphView->subviews()[0]);
    EXPECT_TRUE(empty->indexedItems.empty());
    EXPECT_EQ(hrv->valueLabel->text(), " 63% (45.0 ms)");
}

TEST_F(ResultTilesTest, StressCompactCutsTheDescriptionToTwoLinesOthersStay) {
    auto stress = tile<StressTileView>(Type::stress);
    configure(*stress, measurement(50), {}, true);
    // One arranged view means the whole description went into a single label, which is what lets
    // one limit of two lines cover it.
    ASSERT_EQ(stress->descriptionField->stackView->arrangedSubviews().size(), 1u);
    const auto label = std::dynamic_pointer_cast<UILabel>(stress->descriptionField->stackView->arrangedSubviews()[0]);
    EXPECT_EQ(label->numberOfLines(), 2u);

    auto energy = tile<EnergyTileView>(Type::energy);
    configure(*energy, measurement(50), {}, true);
    // Zero means no limit in UIKit, so the compact flag leaves the energy description at full
    // length.
    EXPECT_EQ(energy->descriptionField->numberOfLines(), 0u);
}

TEST_F(ResultTilesTest, DescriptionFieldLaysParagraphsOutWithLinesBetween) {
    auto field = place(make<TileView::DescriptionField>(), CGRect{0, 0, 300, 400});
    field->setNumberOfLines(3);
    EXPECT_TRUE(field->stackView->arrangedSubviews().empty()) << "before a text only stored";
    field->setNumberOfLines(0);
    // Blank lines split the text into three paragraphs with a separator image between neighbours:
    // 3 labels + 2 images = 5 views, with labels at 0, 2 and 4.
    field->setText("One.\n\nTwo.\n\nThree.");
    const auto& views = field->stackView->arrangedSubviews();
    ASSERT_EQ(views.size(), 5u);
    EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(views[0])->text(), "One.");
    EXPECT_TRUE(std::dynamic_pointer_cast<UIImageView>(views[1]));
    EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(views[4])->text(), "Three.");

    // A line limit cannot run across several labels, so any limit puts the text, blank lines
    // included, back into one label.
    field->setNumberOfLines(2);
    ASSERT_EQ(field->stackView->arrangedSubviews().size(), 1u);
    const auto single = std::dynamic_pointer_cast<UILabel>(field->stackView->arrangedSubviews()[0]);
    EXPECT_EQ(single->text(), "One.\n\nTwo.\n\nThree.");
    EXPECT_EQ(single->numberOfLines(), 2u);

    field->setText(std::nullopt);
    EXPECT_EQ(field->stackView->arrangedSubviews().size(), 1u) << "no text changes nothing";
    field->setNumberOfLines(0);
    field->setText("Line one\nline two");
    EXPECT_EQ(field->stackView->arrangedSubviews().size(), 1u) << "single breaks stay in one label";
}

TEST_F(ResultTilesTest, PulseTileShowsZonesAndItsCompactFormEndsUnderTheChart) {
    auto pulse = tile<PulseTileView>(Type::bpm);
    auto item = measurement(50);
    item.bpm.mean = 71.6;
    configure(*pulse, item);
    EXPECT_EQ(pulse->valueLabel->text(), "72 bpm");
    // Builds the expected text from the localized zone name, so the check holds in whichever
    // language the strings load.
    const auto line = [](const char* key, const char* share) {
        return localized(key) + ": " + share;
    };
    // The three shares add up to a full hundred: 33 + 34 + 33.
    EXPECT_EQ(pulse->tachycardiaLabel->text(), line("bpm_tachycardia", "33%"));
    EXPECT_EQ(pulse->normocardiaLabel->text(), line("bpm_normocardia", "34%"));
    EXPECT_EQ(pulse->bradycardiaLabel->text(), line("bpm_bradycardia", "33%"));
    ASSERT_TRUE(pulse->chartView->model);
    ASSERT_EQ(pulse->chartView->model->size(), 3u);
    EXPECT_FALSE(pulse->descriptionField->isHidden());

    auto compact = tile<PulseTileView>(Type::bpm);
    configure(*compact, item, {}, true);
    EXPECT_TRUE(compact->descriptionField->isHidden());
    EXPECT_TRUE(compact->tachycardiaLabel->isHidden());
    EXPECT_TRUE(compact->bradycardiaIconImageView->isHidden());
    // The two frames count from different origins. Subtracting the top of contentView brings the
    // chart's bottom into the coordinates of containerView, and the 5 is the margin left under the
    // chart.
    EXPECT_NEAR(compact->containerView->frame().maxY(),
                compact->graphView->frame().maxY() - compact->contentView->frame().minY() + 5, 0.5)
        << "the card ends 5 below the chart";
    // Both tiles were given the same starting frame, so a difference in height can only come from
    // their layout.
    EXPECT_LT(compact->frame().size.height, pulse->frame().size.height);
}

TEST_F(ResultTilesTest, HealthBalanceChartRunsOldestToCurrent) {
    auto balance = tile<HealthBalanceTileView>(Type::healthBalance);
    configure(*balance, measurement(72.5), {measurement(60, -1), measurement(50, -2)});
    EXPECT_EQ(balance->valueLabel->text(), "73%");
    ASSERT_EQ(trend.inputs.size(), 1u);
    // 72.5 rounds up to 73 and leads, followed by 60 and 50 from newer to older.
    EXPECT_EQ(trend.inputs[0], (std::vector<std::int64_t>{73, 60, 50}));
    configure(*balance, measurement(72.49));
    EXPECT_EQ(balance->valueLabel->text(), "72%");
}

TEST_F(ResultTilesTest, SummaryTileShowsThreeItemsAndReplacesThemOnAnotherConfigure) {
    auto summary = tile<SummaryTileView>(Type::summary);
    auto item = measurement(0);
    // Three different values, so an item in the wrong place is noticed: 62.5 rounds to 63, 27.5 to
    // 28 and 0.4 to 0.
    item.bio.stress = 62.5;
    item.bio.tension = 27.5;
    item.bio.energy = 0.4;
    configure(*summary, item);
    // The second, identical call is the point of the test: items appended instead of replaced
    // would make six.
    configure(*summary, item);
    const auto& items = summary->stackView->arrangedSubviews();
    ASSERT_EQ(items.size(), 3u);
    // The numbers count up from zero, so the texts are final only after about a second.
    advance(1.1);
    const char* expected[] = {"63%", "28%", "0%"};
    const char* titles[] = {"STRESS", "TENSION", "ENERGY"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto view = std::dynamic_pointer_cast<SummaryItemView>(items[i]);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->valueLabel->text(), expected[i]);
        EXPECT_EQ(view->titleLabel->text(), titles[i]);
    }
    EXPECT_EQ(summary->descriptionLabel->text(), "About summary");
    EXPECT_EQ(summary->descriptionLabel->numberOfLines(), 0u);
}

TEST_F(ResultTilesTest, SummaryItemCountsUpOrShowsAtOnceAndDrawsAtLeastTwo) {
    auto large = place(make<SummaryItemView>("STRESS", 1, "Low", UIColor::redColor(), true),
                       CGRect{0, 0, 100, 120});
    EXPECT_EQ(large->valueLabel->text(), "0%");
    // The ring gets at least 2 percent even though the value is 1, while the label keeps to the
    // real number.
    EXPECT_EQ(large->valueRing->percentages, (std::vector<CGFloat>{2}));
    advance(1.05);
    EXPECT_EQ(large->valueLabel->text(), "1%");
    auto small = place(make<SummaryItemView>("STRESS", 37, "Low", UIColor::redColor(), false),
                       CGRect{0, 200, 100, 120});
    EXPECT_EQ(small->valueLabel->text(), "37%");
    EXPECT_EQ(small->valueRing->animationType(), Circular::AnimationStyle::none);
    // The counting text cuts the fraction off, so 37.6 gives 37, unlike the tile values, which
    // round.
    EXPECT_EQ(SummaryItemView::stepText(37.6), "37%");
}

TEST_F(ResultTilesTest, TitleIsUpperCasedTypeTitle) {
    auto stress = tile<StressTileView>(Type::stress);
    EXPECT_EQ(stress->titleLabel->text(), uppercased(HealthMonitor::title(Type::stress)));
    // Without this the comparison above would also pass if both titles were empty.
    EXPECT_FALSE(stress->titleLabel->text().empty());
}

TEST_F(ResultTilesTest, TouchShrinksTheTileAtOnceADragOrLiftRestoresIt) {
    auto energy = tile<EnergyTileView>(Type::energy);
    configure(*energy, measurement(50));
    auto finger = UIInput::touchDown(window, {100, 30});
    // Lets the press animation finish, so the horizontal scale can be compared with its end value
    // of 0.95.
    advance(0.2);
    EXPECT_NEAR(energy->transform().a, 0.95, 1e-6);
    finger.drag({0, 40}, 0.1, 4);
    advance(0.2);
    EXPECT_NEAR(energy->transform().a, 1, 1e-6) << "a pan change releases the press";
    finger.lift();
    advance(0.2);
    EXPECT_NEAR(energy->transform().a, 1, 1e-6);
}

TEST_F(ResultTilesTest, TapEmitsTheTypeOnceAndNothingOnceTheTileIsGone) {
    auto tension = tile<TensionTileView>(Type::tension);
    configure(*tension, measurement(50));
    std::vector<Type> taps;
    Rx::DisposeBag bag;
    // The closure holds taps by reference. The vector is declared before the bag, so the bag is
    // destroyed first and the subscription ends while the vector still exists.
    tension->tappedObservable().subscribe([&](const Type& t) { taps.push_back(t); }).disposed(bag);
    UIInput::tap(window, {100, 120});
    run();
    EXPECT_EQ(taps, std::vector<Type>{Type::tension});
    // Whatever could hold the tile is let go in turn: the window, the local pointer and the
    // subscription. If the weak pointer then still held, a closure inside the tile would be
    // keeping it alive.
    std::weak_ptr<TensionTileView> weak = tension;
    tension->removeFromSuperview();
    tension.reset();
    bag = Rx::DisposeBag();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ResultTilesTest, TilesDrawTheirCardsChartsAndRings) {
    // Differs from the white of the cards, so the white probes below fail if a card is not drawn.
    window->setBackgroundColor(*UIColor::make("#ECF1F4"));
    // Tiles size themselves from their content: pinned at a width, as the screen's column does.
    const auto pin = [&](const std::shared_ptr<TileView>& view, CGFloat top) {
        window->addSubview(view);
        view->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(16);
            make.top().equalToSuperview().offset(top);
            make.width().equalTo(358);
        });
    };
    auto summary = make<SummaryTileView>(Type::summary);
    auto pulse = make<PulseTileView>(Type::bpm);
    pin(summary, 20);
    pin(pulse, 340);
    auto item = measurement(50);
    configure(*summary, item);
    configure(*pulse, item, {measurement(40, -1)});
    // Longer than the count-up of about a second, so the rings have reached their final share when
    // the window is drawn.
    advance(1.5);
    show();
    show();
    const auto dir = std::filesystem::path(::testing::TempDir()) / "result-blocks";
    std::filesystem::create_directories(dir);
    UIViewRendering::writePNG(*window, dir / "tiles.png", 2);
    const auto image = UIViewRendering::image(*window, 2);
    // The first summary item's value ring (66 across, line width 14) in the band's colour at its
    // top, where a 50 % ring has drawn.
    const auto first = summary->stackView->arrangedSubviews()[0];
    const auto ring = std::dynamic_pointer_cast<SummaryItemView>(first)->valueRing;
    const CGRect r = ring->convert(ring->bounds(), window.get());
    // The point lies 3 to the right of the top centre, in the half that a 50 % ring fills, and 3
    // down, inside the 14-wide stroke.
    EXPECT_TRUE(pixelIs(*image, {r.midX() + 3, r.minY() + 3}, interpreter.bandColor));
    // The radius is 33 and the stroke takes 14 of it, which leaves a hole of radius 19. A point 15
    // below the centre is therefore inside the hole.
    EXPECT_TRUE(pixelIs(*image, {r.midX(), r.midY() + 15}, UIColor::whiteColor())) << "hollow";
    const CGRect card = pulse->contentView->convert(pulse->contentView->bounds(), window.get());
    EXPECT_TRUE(pixelIs(*image, {card.minX() + 5, card.minY() + 60}, UIColor::whiteColor()));
    const CGRect zone = pulse->tachycardiaIconImageView->convert(
        pulse->tachycardiaIconImageView->bounds(), window.get());
    EXPECT_TRUE(pixelIs(*image, {zone.midX(), zone.midY()}, *UIColor::make("#FF6D7D")));
}

} // namespace resultTiles
