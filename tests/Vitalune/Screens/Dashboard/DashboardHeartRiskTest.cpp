// The heart-risk card: the thumb's fixed place per risk band, the tiles' texts and colours, the
// risk-factor line, the take-the-test prompt, and the slider's band names and thumb.

#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Slider.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Value.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

namespace {

using DashboardView::HeartRiskView;
using DashboardView::PanelText::localized;
using DashboardView::PanelText::namedColor;
using DashboardView::PanelText::replacingNumber;

// Places heart-risk panels and their slider in fixed frames, configures them with chosen figures
// and reads the labels, colours and thumb offset back from the live views. The panel is driven in
// two ways: with a factor count, the user's risk and the optimal risk, or with the optimal risk
// alone, possibly absent, which gives the prompt. Either call reaches the slider as a percentage,
// which it turns into a horizontal translation once it has a width. Several tests reconfigure one
// panel in a row, so a call must also undo what the previous one left.
class DashboardHeartRiskTest : public ToolkitViewTest {};

// The rows sit on both sides of the borders at 5, 10, 20 and 75. Text is rounded but the band is
// not: 4.99 reads "5.0%" and yet stays green at the first band's place, while 5 reads the same and
// turns orange. Thumb places are finer than colours: 5 and 10 are both orange but sit at about
// 24.8 and 39.8.
TEST_F(DashboardHeartRiskTest, ThumbSitsInTheRisksBandAndTheTileFollowsTheUnroundedRisk) {
    auto panel = place(make<HeartRiskView>(), {0, 0, 375, 420});
    struct Case {
        double risk;
        double position;
        const char* text;
        const char* band;
    };
    const Case cases[] = {
        {0.04, 0.1, "0.0%", "green"},
        {4.99, 7.51503006012024, "5.0%", "green"},
        {5, 24.79959919839679, "5.0%", "orange"},
        {9.99, 24.79959919839679, "10.0%", "orange"},
        {10, 39.82965931863727, "10.0%", "orange"},
        {19.99, 39.82965931863727, "20.0%", "orange"},
        {20, 54.85971943887775, "20.0%", "red"},
        {74.99, 75.1503006012024, "75.0%", "red"},
        {75, 92.43486973947896, "75.0%", "red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.risk);
        EXPECT_DOUBLE_EQ(HeartRiskView::thumbPosition(c.risk), c.position);
        // The optimal risk stays at 4.96 through the table, so its tile must read "5.0%" on the
        // same ground whatever band the user's risk falls in.
        panel->configure(2, c.risk, 4.96);
        EXPECT_EQ(panel->userRiskView->valueLabel->text(), c.text);
        EXPECT_EQ(panel->userRiskView->backgroundColor(),
                  namedColor(("secondary_light_" + std::string(c.band)).c_str()));
        EXPECT_EQ(panel->userRiskView->valueLabel->textColor(),
                  namedColor(("secondary_" + std::string(c.band)).c_str()));
        EXPECT_EQ(panel->optimalRiskView->valueLabel->text(), "5.0%");
        EXPECT_EQ(panel->optimalRiskView->backgroundColor(), UIColor::make("#E7EFF9"));
        EXPECT_EQ(panel->descriptionLabel->text(), localized("heart_risk_cardiovascular_disease"));
        // The width is read from the laid-out slider, so the expected offset holds whatever
        // margins the card puts around it.
        const CGFloat width = panel->sliderView->bounds().size.width;
        EXPECT_NEAR(panel->sliderView->riskPoint->transform().tx,
                    (width - 14) / 100 * c.position - 4, 1e-9);
        // Even the 0.04 row, placed at 0.1, keeps the slider fully opaque; a progress of exactly 0
        // is what dims it.
        EXPECT_EQ(panel->sliderView->alpha(), 1);
    }
}

TEST_F(DashboardHeartRiskTest, RiskTextKeepsOneDecimal) {
    // A whole number keeps its decimal, and -0.04 must lose its sign: plain one-decimal formatting
    // would give "-0.0".
    const std::pair<double, const char*> cases[] = {
        {4.96, "5.0%"}, {12, "12.0%"}, {0.04, "0.0%"}, {-0.04, "0.0%"}, {12.34, "12.3%"}, {99.95, "100.0%"}};
    for (const auto& [risk, text] : cases) {
        SCOPED_TRACE(risk);
        EXPECT_EQ(HeartRiskView::ValueView::riskText(risk), text);
    }
}

// Zero factors hide the line, one takes a text of its own without a number, and three puts the
// count into the plural text.
TEST_F(DashboardHeartRiskTest, RiskFactorLineCountsTheFactors) {
    auto panel = place(make<HeartRiskView>(), {0, 0, 375, 420});
    panel->configure(0, 3, 2);
    EXPECT_TRUE(panel->riskFactorView->isHidden());
    panel->configure(1, 3, 2);
    EXPECT_FALSE(panel->riskFactorView->isHidden());
    EXPECT_EQ(panel->riskFactorView->descriptionLabel->text(), localized("heart_risk_key_risk_factor"));
    panel->configure(3, 3, 2);
    EXPECT_EQ(panel->riskFactorView->descriptionLabel->text(),
              replacingNumber(localized("heart_risk_number_key_risk_factors"), 3));
    EXPECT_EQ(panel->riskFactorView->titleLabel->text(), "\xF4\x80\x87\xBF") << "U+1001FF kept";
}

TEST_F(DashboardHeartRiskTest, PromptShowsQuestionMarksAndADimmedSlider) {
    auto panel = place(make<HeartRiskView>(), {0, 0, 375, 420});
    // Filling the panel first matters: the factor line is then visible, the slider opaque and the
    // tile red, so the prompt has to reset them rather than find them at their defaults.
    panel->configure(3, 30, 2);
    panel->configure(std::nullopt);
    EXPECT_EQ(panel->sliderView->alpha(), 0.5);
    // Progress 0 leaves just the constant shift of the thumb, 0 - 4 = -4.
    EXPECT_NEAR(panel->sliderView->riskPoint->transform().tx, -4, 1e-9);
    EXPECT_TRUE(panel->riskFactorView->isHidden());
    EXPECT_EQ(panel->descriptionLabel->text(), localized("heart_risk_take_test_to_estimate"));
    EXPECT_EQ(panel->userRiskView->valueLabel->text(), "?");
    EXPECT_EQ(panel->userRiskView->backgroundColor(), namedColor("secondary_light_orange"));
    EXPECT_EQ(panel->userRiskView->valueLabel->textColor(), namedColor("secondary_orange"));
    EXPECT_EQ(panel->optimalRiskView->valueLabel->text(), "?");
    EXPECT_EQ(panel->optimalRiskView->backgroundColor(), UIColor::make("#E7EFF9"));
    EXPECT_EQ(panel->optimalRiskView->valueLabel->textColor(), namedColor("primary_gray"));

    // A single figure is the optimal risk: its tile fills in while the user's own tile keeps the
    // question mark.
    panel->configure(3.2);
    EXPECT_EQ(panel->optimalRiskView->valueLabel->text(), "3.2%");
    EXPECT_EQ(panel->userRiskView->valueLabel->text(), "?");
}

TEST_F(DashboardHeartRiskTest, SliderSizesItsBandNamesAndPlacesTheThumb) {
    auto slider = make<HeartRiskView::SliderView>();
    slider->setColors({UIColor::redColor(), UIColor::greenColor(), UIColor::blueColor()});
    slider->setColorPercents({0.18, 0.29, 0.53});
    slider->setSpacing(2);
    slider->setLabels({"Low", "Medium", "High"});
    // Set before layout, when there is no width to turn the percentage into points, so the value
    // is held and the thumb stays put.
    slider->setProgress(92.43486973947896);
    EXPECT_EQ(slider->defaultProgress, 92.43486973947896) << "waits for a width";
    EXPECT_EQ(slider->riskPoint->transform(), CGAffineTransform::identity());

    place(slider, {0, 0, 300, 40});
    show();
    const auto names = slider->labelsStackView->arrangedSubviews();
    ASSERT_EQ(names.size(), 3u);
    // The widths add up to 52 + 85 + 159 = 296, which with two gaps of 2 fills the 300 points.
    EXPECT_NEAR(names[0]->frame().size.width, 52, 1e-6);
    EXPECT_NEAR(names[1]->frame().size.width, 85, 1e-6);
    EXPECT_NEAR(names[2]->frame().size.width, 159, 1e-6);
    // The thumb travels the width less 14, so 300 gives 286, and 286 * 0.92435 - 4 is about
    // 260.36.
    EXPECT_NEAR(slider->riskPoint->transform().tx, 286 * 0.9243486973947896 - 4, 1e-9);
    EXPECT_EQ(slider->defaultProgress, 92.43486973947896) << "kept until a laid-out call";

    slider->setProgress(0);
    // With a width known the call takes effect at once and drops the held value.
    EXPECT_FALSE(slider->defaultProgress);
    EXPECT_EQ(slider->alpha(), 0.5);
    EXPECT_NEAR(slider->riskPoint->transform().tx, -4, 1e-9);

    slider->setLabels({});
    EXPECT_TRUE(slider->labelsStackView->arrangedSubviews().empty());
}

} // namespace
