// The dashboard's comparison panel: age bands, the user's value and its standing in the band's
// distribution, the no-measurement state, and the panel drawn to PNG.

#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Comparison/Dashboard+Comparison.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "DashboardPanelTestSupport.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using DashboardView::ComparisonView;
using DashboardView::PanelText::localized;
using DashboardView::PanelText::namedColor;
using Wording = ComparisonCardView::Wording;

// Follows the comparison panel from its arithmetic outward: ages are mapped to bands, a hand-made
// distribution is split at a value, and then records go through the view's own configure. The
// helper varies only the health balance, so the percentages expected later depend on that figure
// alone. Expected sentences are filled in from localized templates, which ties the tests to
// numbers and order, not to fixed wording. The last test draws the window and samples its pixels,
// so it calls show() first.
HealthVariability withHealth(int day, double health) {
    auto record = dashboardRecord(day, 40, 50, 60);
    record.bio.balance.health = health;
    return record;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size check must come first: the subtraction is unsigned and would wrap for a text
    // shorter than the ending, and compare would then throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class DashboardComparisonCardTest : public ToolkitViewTest {};

TEST(DashboardComparisonAgeBandTest, AgesFallIntoTheTablesBands) {
    // An age under the first band is put into it (5 gives 13 - 19), and the last band has no upper
    // end. Neighbours such as 19 and 20, 59 and 60 or 79 and 80 pin both sides of an edge.
    const struct {
        std::int64_t age;
        std::int64_t lower;
        std::optional<std::int64_t> upper;
    } cases[] = {{5, 13, 19},  {19, 13, 19}, {20, 20, 24}, {24, 20, 24}, {25, 25, 29},
                 {40, 40, 44}, {44, 40, 44}, {59, 55, 59}, {60, 60, 69}, {69, 60, 69},
                 {70, 70, 79}, {79, 70, 79}, {80, 80, std::nullopt}, {95, 80, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        const auto [lower, upper] = ComparisonView::ageRange(c.age);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
    }
    EXPECT_EQ(ComparisonCardView::ageBandText(25, 29), "25 - 29");
    EXPECT_EQ(ComparisonCardView::ageBandText(80, std::nullopt), "80+");
}

TEST_F(DashboardComparisonCardTest, TheUsersBarSplitsTheBandsUsers) {
    auto view = place(make<ComparisonView>(), {0, 0, 390, 300});
    auto& card = *view->comparisonCard;
    // 100 users: 5, 10 and 5 below the last bar's 80.
    const std::vector<CSVParser::Entry> bars = {{10, 5}, {20, 10}, {30, 5}, {40, 80}};
    const auto group = localized("heart_score_of_all_users");
    // The lengths 7 and 9 are those of the placeholders {value} and {percent}. A template without
    // one of them makes find return npos, and replace then throws.
    const auto higher = [&](const std::string& percent) {
        auto text = localized("heart_score_higher_than");
        text.replace(text.find("{value}"), 7, percent);
        text.replace(text.find("{percent}"), 9, "%");
        return text;
    };
    const struct {
        double value;
        Wording wording;
        std::string number;
    } cases[] = {
        {25, Wording::higherThan, "15"}, // the 30 bar; 5 + 10 below
        {30, Wording::higherThan, "15"}, // a score equal to the value is the user's bar
        {5, Wording::higherThan, "0"},
        {50, Wording::higherThan, "100"}, // above every score: after the last bar, all below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        card.configure(bars, 25, 29, c.wording, group, c.value);
        EXPECT_EQ(card.percentageView->descriptionLabel->text(),
                  higher(c.number) + " " + group + " 25 - 29");
        EXPECT_FALSE(card.percentageView->isHidden());
        EXPECT_FALSE(card.graphView->isHidden());
        EXPECT_TRUE(card.noMeasurementView->isHidden());
    }
    // The opposite wording counts everyone not below the user's bar: 15 of 100 are below 25, so 85
    // remain, the 5 of the user's own bar and the 80 above it.
    card.configure(bars, 80, std::nullopt, Wording::lowerThan, group, 25);
    auto lower = localized("heart_score_lower_than");
    lower.replace(lower.find("{value}"), 7, "85");
    lower.replace(lower.find("{percent}"), 9, "%");
    EXPECT_EQ(card.percentageView->descriptionLabel->text(), lower + " " + group + " 80+");
}

TEST_F(DashboardComparisonCardTest, ThePanelShowsTheMeanHealthBalanceInTheUsersBand) {
    auto view = place(make<ComparisonView>(), {0, 0, 390, 300});
    auto& card = *view->comparisonCard;
    EXPECT_FALSE(card.arrowImageView->isHidden());
    EXPECT_EQ(card.titleLabel->text(), "HEART SCORE COMPARISON");

    // The mean of 72.4 and 73.6 is 73, a figure neither record would give if shown alone after
    // cutting the decimals of the first.
    view->configure({withHealth(1, 72.4), withHealth(2, 73.6)}, 40);
    EXPECT_EQ(card.percentageView->titleLabel->text(), "73%");
    EXPECT_TRUE(endsWith(card.percentageView->descriptionLabel->text(), " 40 - 44"));
    EXPECT_TRUE(card.noMeasurementView->isHidden());

    // A single 61.6 must show as 62, so the value is rounded and not cut.
    view->configure({withHealth(1, 61.6)}, 19);
    EXPECT_EQ(card.percentageView->titleLabel->text(), "62%");
    EXPECT_TRUE(endsWith(card.percentageView->descriptionLabel->text(), " 13 - 19"));

    view->configure({}, 40);
    EXPECT_FALSE(card.noMeasurementView->isHidden());
    EXPECT_TRUE(card.percentageView->isHidden());
    EXPECT_TRUE(card.graphView->isHidden());
    EXPECT_NE(card.noMeasurementView->descriptionLabel->text(), "comparison_take_measurement");
}

TEST_F(DashboardComparisonCardTest, ThePanelRendersOnItsWhiteCard) {
    // A gray window behind the panel lets the pixel checks tell the margin from the white card.
    window->setBackgroundColor(namedColor("secondary_bg_gray"));
    auto view = place(make<ComparisonView>(), {0, 0, 390, 300});
    view->configure({withHealth(1, 70), withHealth(2, 74)}, 33);
    show();
    const auto dir = std::filesystem::path(::testing::TempDir());
    UIViewRendering::writePNG(*window, dir / "dashboard_comparison.png");
    const auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, {8, 150}, namedColor("secondary_bg_gray"))) << "the margin";
    EXPECT_TRUE(pixelIs(*image, {16 + 6, 150}, UIColor::whiteColor())) << "the card";
    // A null target converts to window coordinates, so the origin includes the card's own offset.
    const auto icon = view->comparisonCard->iconImageView->convert(CGRect{0, 0, 24, 24}, nullptr);
    EXPECT_EQ(icon.origin, (CGPoint{32, 16}));
}

} // namespace
