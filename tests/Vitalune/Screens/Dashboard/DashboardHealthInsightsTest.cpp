// The health-insights row: which device card shows, and the first card's place in the row.

#include "HealthKit/HKHealthDatabase.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

namespace {

using DashboardView::HealthInsightsView;

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class DashboardHealthInsightsTest : public ToolkitViewTest {};

TEST_F(DashboardHealthInsightsTest, DeviceCardFollowsAvailabilityAndTheFlag) {
    auto panel = place(make<HealthInsightsView>(), {0, 0, 375, 300});
    EXPECT_FALSE(panel->measuringDeviceView->isHidden()) << "both show until configured";
    EXPECT_FALSE(panel->howToMeasureWatchView->isHidden());
    struct Case {
        bool available;
        bool flag;
        bool device;
        bool watch;
    };
    // All four combinations are listed. Without health data neither card shows, whatever the flag;
    // with it the flag picks one of the two, so after configuring they are never both visible.
    const Case cases[] = {{false, false, false, false},
                          {false, true, false, false},
                          {true, false, true, false},
                          {true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << c.flag);
        // Availability is set before configure runs, since the cards are expected to match it
        // right after that call. The same panel serves all rows, so each call must also undo the
        // last: the fourth row hides the device card the third had shown.
        HKHealthDatabase::current()->setHealthDataAvailable(c.available);
        panel->configure(c.flag);
        EXPECT_EQ(!panel->measuringDeviceView->isHidden(), c.device);
        EXPECT_EQ(!panel->howToMeasureWatchView->isHidden(), c.watch);
    }
}

TEST_F(DashboardHealthInsightsTest, CardsAreFixedAndTheFirstShownCardStartsSixteenIn) {
    auto panel = place(make<HealthInsightsView>(), {0, 0, 375, 300});
    HKHealthDatabase::current()->setHealthDataAvailable(true);
    panel->configure(false);
    show();
    EXPECT_EQ(panel->challengeView->titleLabel->text(), "5-Day Self-Care Challenge");
    EXPECT_EQ(panel->challengeView->subtitleLabel->text(), "Start your self-care week with Vitalune");
    EXPECT_TRUE(panel->challengeView->playVisualEffectView->isHidden());
    EXPECT_FALSE(panel->welcomeVideoView->playVisualEffectView->isHidden());
    EXPECT_EQ(panel->welcomeVideoView->titleLabel->text(),
              DashboardView::PanelText::localized("dashboard_welcome"));
    EXPECT_EQ(panel->insightsView->subtitleLabel->text(),
              DashboardView::PanelText::localized("dashboard_what_is_hrv"));

    // A card's frame is relative to its own superview, so its origin is converted to the panel to
    // measure the distance from the panel's edge.
    const auto leftInPanel = [&](const std::shared_ptr<DashboardView::InsightCardView>& card) {
        return card->convert(CGPoint{0, 0}, panel.get()).x;
    };
    EXPECT_NEAR(leftInPanel(panel->challengeView), 16, 1e-9);
    EXPECT_EQ(panel->welcomeVideoView->frame().size, (CGSize{311, 244}));
    EXPECT_EQ(panel->measuringDeviceView->frame().size, (CGSize{311, 244}));

    // Only the challenge card is hidden, without configuring again. The layout pass alone has to
    // close the gap and bring the next shown card to 16.
    panel->challengeView->setHidden(true);
    show();
    EXPECT_NEAR(leftInPanel(panel->measuringDeviceView), 16, 1e-9) << "the device card moves up";
    EXPECT_EQ(panel->measuringDeviceView->frame().size, (CGSize{311, 244}));

    // The challenge card is still hidden here, so the watch card becomes the first one shown.
    panel->configure(true);
    show();
    EXPECT_NEAR(leftInPanel(panel->howToMeasureWatchView), 16, 1e-9)
        << "the watch card takes the device card's place";
}

} // namespace
