// The dashboard's two content designs and its root view: the column of panels, readiness off,
// the header style from the scroll offset, the tap gate, the blood-pressure card choice, the
// HealthKit banner and device card, and the sync button states.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/HealthKitMeasurementBanner/Dashboard+HealthKitMeasurementBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"

#include "Foundation/Locale.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/UIControl.hpp"

#include <string>
#include <vector>

namespace dashboard_content_test {

using namespace DashboardView;

// Puts a dashboard root view into the test window and checks its two content designs. The tests
// drive the root or one design, then read hidden flags, frames and styles from the panels below
// it. Both designs exist whichever one is shown, so checks of state that the root passes on loop
// over designs(). The banner is animated, so its end state is read only after advance() has moved
// the clock.
class DashboardContentTest : public ToolkitViewTest {
protected:
    // The design is chosen before the root joins the window, and show() comes last so that callers
    // can read frames at once. The window holds the root as well, so dropping the returned pointer
    // alone does not release it.
    std::shared_ptr<DashboardView::RootView> makeRoot(bool newStyle) {
        auto root = make<DashboardView::RootView>(CGRect{0, 0, 390, 844});
        root->setDesign(newStyle);
        window->addSubview(root);
        show();
        return root;
    }
    // Lists the class names in stack order, so a missing, extra or misplaced panel changes the
    // result. A hidden panel is still listed, because hiding does not take a view out of
    // arrangedSubviews.
    static std::vector<std::string> column(const UnblockContentView& design) {
        std::vector<std::string> names;
        for (const auto& view : design.stackView->arrangedSubviews())
            names.push_back(view->className());
        return names;
    }
};

// These 18 panels are common to both designs. With the five that each design puts above them the
// column has 23, the number from which the readiness test loses one.
const std::vector<std::string> sharedTail = {"PodcastCollectionView",
                                             "PersonalizedInsightsView",
                                             "FakedoorView",
                                             "ChallengeView",
                                             "StartChallengeView",
                                             "ChallengeProgressView",
                                             "SurveyView",
                                             "OldLastMeasurementView",
                                             "HeartScoreView",
                                             "NewBloodPressureView",
                                             "HealthInsightsView",
                                             "TrendsView",
                                             "ComparisonView",
                                             "HeartRiskView",
                                             "BloodPressureView",
                                             "HeartHealthReportView",
                                             "HealthKitDeviceView",
                                             "TotalMeasurementsView"};

// The head is taken by value, so it can be extended and returned while the shared list stays
// unchanged for the next call.
std::vector<std::string> withHead(std::vector<std::string> head) {
    head.insert(head.end(), sharedTail.begin(), sharedTail.end());
    return head;
}

TEST_F(DashboardContentTest, EachDesignStacksItsPanelsInTheDashboardsOrder) {
    const auto root = makeRoot(true);
    EXPECT_EQ(column(*root->unblockedBlackView),
              withHead({"ScreenTitleView", "CalendarView", "ReadinessBlackCardView",
                        "ActivityBlackView", "LastMeasurementBlackView"}));
    EXPECT_EQ(column(*root->unblockedView),
              withHead({"ScreenTitleView", "CalendarView", "ReadinessCardView",
                        "LastMeasurementView", "ActivityView"}))
        << "the older design has the last measurement above the activity";
    EXPECT_DOUBLE_EQ(root->unblockedBlackView->stackView->spacing(), 16);
    // Both heights are read while only the newer design is visible, so the hidden one must have
    // been laid out too: 480 points for its readiness card here, 456 in the older design.
    EXPECT_DOUBLE_EQ(root->unblockedBlackView->readinessView->frame().size.height, 480);
    EXPECT_DOUBLE_EQ(root->unblockedView->readinessView->frame().size.height, 456);
}

TEST_F(DashboardContentTest, TheFlagShowsExactlyOneDesignAndTheDebugButtonNever) {
    for (const bool newStyle : {false, true}) {
        SCOPED_TRACE(newStyle);
        const auto root = makeRoot(newStyle);
        EXPECT_EQ(root->unblockedView->isHidden(), newStyle);
        EXPECT_EQ(root->unblockedBlackView->isHidden(), !newStyle);
        // The cast lets both branches of the conditional meet in the base pointer type, which is
        // what the visible design is compared as.
        EXPECT_EQ(root->visibleDesign().get(),
                  newStyle ? static_cast<UnblockContentView*>(root->unblockedBlackView.get())
                           : root->unblockedView.get());
        EXPECT_TRUE(root->fakeMeasurementButton->isHidden());
        // The window would otherwise keep this root when the next pass adds another one with the
        // flag turned round.
        root->removeFromSuperview();
    }
}

TEST_F(DashboardContentTest, ReadinessOffTakesTheCardOutForGoodAndShowsTheOlderCard) {
    const auto root = makeRoot(true);
    for (const auto& design : root->designs()) {
        SCOPED_TRACE(design->className());
        design->configure(ReadinessType::off);
        // One panel fewer than the full 23. The superview is checked as well, because a view
        // removed only from the arranged list would still be a subview of the stack.
        EXPECT_EQ(design->stackView->arrangedSubviews().size(), 22U);
        EXPECT_FALSE(design->readinessCard()->superview());
        EXPECT_TRUE(design->lastMeasurementPanel()->isHidden());
        EXPECT_FALSE(design->oldLastMeasurentView->isHidden());
        // Turning readiness on again swaps the two last-measurement cards back, which shows that
        // the call took effect even though the readiness card stays out.
        design->configure(ReadinessType::full);
        EXPECT_FALSE(design->readinessCard()->superview()) << "not put back";
        EXPECT_FALSE(design->lastMeasurementPanel()->isHidden());
        EXPECT_TRUE(design->oldLastMeasurentView->isHidden());
    }
}

TEST_F(DashboardContentTest, TheHeaderTurnsWhiteOnlyPastTenPoints) {
    const auto root = makeRoot(true);
    const auto& design = root->unblockedBlackView;
    // The limit is strict: 10 still has the default style and 10.5 has the scrolled one. The
    // offsets alternate between the two sides, so each step has to change the style in one
    // direction or the other.
    const struct {
        double offset;
        HeaderView::Style style;
    } cases[] = {{10.5, HeaderView::Style::scroll},
                 {10, HeaderView::Style::default_},
                 {300, HeaderView::Style::scroll},
                 {0, HeaderView::Style::default_}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // The offset is set on the scroll view itself, so the header has to follow the scrolling
        // and is not told its style by the test.
        design->scrollView->setContentOffset({0, c.offset});
        run();
        EXPECT_EQ(design->headerView->style(), c.style);
        const bool scrolled = c.style == HeaderView::Style::scroll;
        EXPECT_EQ(design->headerView->titleLabel->isHidden(), !scrolled);
        EXPECT_EQ(design->headerView->separateImageView->isHidden(), !scrolled);
        EXPECT_EQ(design->headerView->backgroundColor(),
                  scrolled ? UIColor::whiteColor() : UIColor::clearColor());
    }
}

TEST_F(DashboardContentTest, BloodPressureShowsTheChosenCardAndTheNewCardsButtonOnlyWhenEmpty) {
    const auto root = makeRoot(true);
    BloodPressureMeasurement entry;
    entry.id = "bp";
    entry.date = Foundation::Date::now();
    entry.systolic = 120;
    entry.diastolic = 80;
    // The cases run on one design in turn, so each call must also undo what the last one left: the
    // button goes when an entry arrives, and the new card goes when the older one is chosen.
    const struct {
        const char* name;
        bool isNewCard;
        std::optional<BloodPressureMeasurement> measurement;
    } cases[] = {{"new card, none", true, std::nullopt},
                 {"new card, an entry", true, entry},
                 {"older card", false, entry}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& design = root->unblockedBlackView;
        design->configureBloodPressure(c.measurement, c.isNewCard);
        EXPECT_EQ(design->newBpView->isHidden(), !c.isNewCard);
        EXPECT_EQ(design->bloodPressureView->isHidden(), c.isNewCard);
        // The add button belongs to the new card, so its state is checked only where that card is
        // on show.
        if (c.isNewCard) {
            EXPECT_EQ(design->newBpView->addMeasurementButton->isHidden(),
                      c.measurement.has_value());
        }
    }
}

TEST_F(DashboardContentTest, TheDeviceCardShowsWhileNotAuthorisedAndNeverWithoutHealthData) {
    const struct {
        const char* name;
        bool available;
        bool notAuthorized;
        bool visible;
    } cases[] = {{"not authorised", true, true, true},
                 {"authorised", true, false, false},
                 {"no health data", false, true, false}};
    const auto root = makeRoot(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the update, which must see it. In the last case access is not authorised,
        // which alone would show the card, but the absence of health data wins and keeps it
        // hidden.
        HKHealthDatabase::current()->setHealthDataAvailable(c.available);
        root->updateHealthKitState(c.notAuthorized);
        show();
        for (const auto& design : root->designs()) {
            EXPECT_EQ(design->healthKitDeviceView->isHidden(), !c.visible);
            if (c.visible) {
                // A card can be unhidden and still have collapsed to nothing, which the hidden
                // flag alone would not reveal.
                EXPECT_GT(design->healthKitDeviceView->contentView->frame().size.height, 0);
            }
        }
    }
}

TEST_F(DashboardContentTest, OneBannerAtATimeAndNoneBelowOne) {
    const auto root = makeRoot(true);
    const auto& design = root->unblockedBlackView;
    design->showHealthKitMeasurementBanner(0);
    EXPECT_FALSE(design->healthKitMeasurementBannerView);
    design->showHealthKitMeasurementBanner(5);
    // This strong reference keeps the banner readable after the design has let it go, so its
    // superview can still be checked at the end.
    const auto first = design->healthKitMeasurementBannerView;
    ASSERT_TRUE(first);
    design->showHealthKitMeasurementBanner(2);
    EXPECT_EQ(design->healthKitMeasurementBannerView, first) << "the second request is ignored";
    // Gives the slide-in time to finish; full alpha is expected only after it.
    advance(0.6);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    design->hideHealthKitMeasurementBanner();
    // The second call comes while the first hide is still running and must not disturb it: half a
    // second later the design's reference is empty and the view has left its parent.
    design->hideHealthKitMeasurementBanner();
    advance(0.5);
    EXPECT_FALSE(design->healthKitMeasurementBannerView);
    EXPECT_FALSE(first->superview());
    // A new banner can appear only once the old reference has been cleared, since a request made
    // while one is held is ignored.
    design->showHealthKitMeasurementBanner(1);
    EXPECT_TRUE(design->healthKitMeasurementBannerView) << "a new one after the first went";
}

// The banner covers the header's settings gear whole: beside the banner's right end the
// backdrop shows, no black teeth of the gear.
TEST_F(DashboardContentTest, TheBannerCoversTheSettingsGearWhole) {
    const auto root = makeRoot(true);
    const auto& design = root->unblockedBlackView;
    design->showHealthKitMeasurementBanner(2);
    // The banner must have come to rest before its frame is taken, or the comparison with the gear
    // would use a position on the way.
    advance(0.6);
    show();
    const auto banner = design->healthKitMeasurementBannerView;
    ASSERT_TRUE(banner);
    // Banner and gear sit in different parents, so both frames are converted to the window, which
    // is also what gets drawn.
    const auto bannerFrame = banner->convert(banner->bounds(), window.get());
    const auto& gear = design->headerView->settingsNavButton->button;
    const auto gearFrame = gear->convert(gear->bounds(), window.get());
    EXPECT_LE(gearFrame.maxX(), bannerFrame.maxX()) << "the gear ends inside the banner";
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "dashboard-banner.png", 2);
    const auto image = UIViewRendering::image(*window, 1);
    // Walks down the gear's whole height one point at a time, since a single sample could fall
    // between two of its teeth.
    for (CGFloat y = gearFrame.minY(); y < gearFrame.maxY(); y += 1) {
        const auto colour = image->pixelColor({bannerFrame.maxX() + 3, y});
        ASSERT_TRUE(colour);
        // The three channels add up to 0 for black and 3 for white, so anything darker than the
        // middle, such as a piece of the gear, fails.
        EXPECT_GT(colour->red() + colour->green() + colour->blue(), 1.5) << "at y " << y;
    }
}

TEST_F(DashboardContentTest, ABannerStillSlidingInOrOutGoesWithTheDashboard) {
    for (const bool hiding : {false, true}) {
        SCOPED_TRACE(hiding ? "sliding out" : "sliding in");
        auto root = makeRoot(true);
        // A reference into the root, so it must not be used once the root is released below.
        const auto& design = root->unblockedBlackView;
        design->showHealthKitMeasurementBanner(3);
        // Hiding starts only after the slide-in has ended, so this pass is caught in the slide-out
        // and the other one in the slide-in.
        if (hiding) {
            advance(0.6);
            design->hideHealthKitMeasurementBanner();
        }
        // Weak pointers let the test watch both views without keeping them alive. The check that
        // follows proves that there was a banner at all, as an empty pointer would also count as
        // expired.
        const std::weak_ptr<UIView> banner = design->healthKitMeasurementBannerView;
        const std::weak_ptr<UIView> weakRoot = root;
        ASSERT_FALSE(banner.expired());
        // The window's hold goes first and the test's own with the reset. If the unfinished
        // animation kept the banner or the root alive, one of the two checks would fail.
        root->removeFromSuperview();
        root.reset();
        EXPECT_TRUE(weakRoot.expired());
        EXPECT_TRUE(banner.expired());
    }
}

TEST_F(DashboardContentTest, SyncStatesFollowTheImportStateOnBothHeaders) {
    const auto root = makeRoot(true);
    const struct {
        HealthKitBeatsState state;
        SyncButton::Style style;
        bool buttonShown;
    } cases[] = {{HealthKitBeatsState::refresh, SyncButton::Style::refresh, true},
                 {HealthKitBeatsState::nothing, SyncButton::Style::default_, false},
                 {HealthKitBeatsState::sync, SyncButton::Style::sync, true}};
    for (const auto& c : cases) {
        root->setSyncState(c.state);
        advance(0.2);
        for (const auto& design : root->designs()) {
            const auto& sync = design->headerView->syncNavButton;
            EXPECT_EQ(sync->state, c.style);
            EXPECT_EQ(sync->button->isHidden(), !c.buttonShown);
            // A visible button is not always a working one: in the refresh state it is shown but
            // takes no touches, and only sync accepts them.
            EXPECT_EQ(sync->button->isUserInteractionEnabled(), c.style == SyncButton::Style::sync);
        }
    }
    // The last case left the button in the sync state, so it is set back to the state without an
    // icon before loading is started.
    root->setSyncState(HealthKitBeatsState::nothing);
    root->startSyncLoading();
    for (const auto& design : root->designs())
        EXPECT_TRUE(design->headerView->syncNavButton->loadingView->isHidden())
            << "loading plays only over a sync icon";
}

TEST_F(DashboardContentTest, PanelEventsOfBothDesignsReachOneMergedStream) {
    const auto root = makeRoot(true);
    int taps = 0;
    // Declared after the counter, so it is destroyed first and ends the subscription before the
    // variable its closure refers to goes away.
    Rx::DisposeBag bag;
    root->takeMeasurement().subscribe([&](const std::monostate&) { ++taps; }).disposed(bag);
    // The older design is hidden at this point and its events must still arrive. The two events
    // come from different panels of different designs, and a total of 2 means that neither was
    // lost or sent twice.
    root->unblockedView->lastMeasurementView->takeMeasurementSubject.onNext({});
    root->unblockedBlackView->oldLastMeasurentView->takeMeasurementSubject.onNext({});
    EXPECT_EQ(taps, 2);
}

TEST_F(DashboardContentTest, PersonalizedInsightsShowOnlyInEnglish) {
    for (const auto& [locale, shown] : {std::pair{"en_GB", true}, std::pair{"de_DE", false}}) {
        SCOPED_TRACE(locale);
        // Set before the design is made, since its panel is checked straight after construction
        // with no configure call in between.
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        const auto design = make<UnblockBlackView>();
        EXPECT_EQ(design->personalizedInsightsView->isHidden(), !shown);
    }
}

} // namespace dashboard_content_test
