#pragma once
// The dashboard tab's screen: its root view holds both content designs and shows one; binding
// decides which panels show, feeds the view model's content into the panels of both designs and
// routes the panels' events into the view model's subjects, where the dashboard coordinator
// picks them up. Made with make<DashboardViewController>(); the coordinator sets the view model,
// calls bindViewModel() once and sets itself as coordinator. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailType.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/MesuringDeviceInfoViewControllerDelegate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ResultFlows.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/InsightsInfoViewControllerDelegate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/InstaStoryExplorerViewControllerDelegate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"

#include <memory>
#include <optional>

namespace DashboardView {
class DetailViewViewController;
}

class DashboardViewController
    : public AppViewController<DashboardView::RootView, DashboardViewModel>,
      public InstaStoryExplorerViewControllerDelegate,
      public InsightsInfoViewControllerDelegate,
      public DashboardView::MesuringDeviceInfoViewControllerDelegate {
public:
    // The stream filters and maps of the bindings: a stored flag passes when true; a close
    // request becomes an empty blood-pressure list.
    [[nodiscard]] static bool isTrue(bool value) { return value; }
    [[nodiscard]] static std::vector<BloodPressureMeasurement> emptyBloodPressures(const std::monostate&) {
        return {};
    }
    // The panels whose first scroll into view is reported.
    enum class ScrolledCard { sleep, workout, lastMeasurement };

    // The last detail page built; replaced by each new one.
    std::shared_ptr<DashboardView::DetailViewViewController> detailViewViewController;
    // True exactly when the last updateHeartScore() found a heart score.
    bool heartAgeDetailScreenUnlocked = false;
    // Holds the calendar's day roll-over; replaced each time it is armed.
    std::optional<Rx::DisposeBag> calendarNextDayDisposeBag;

    // The seconds of the roll-over interval armed at `now`: the whole seconds to the next
    // midnight, at least 1 (armed just before midnight the rounded wait is 0).
    [[nodiscard]] static Foundation::TimeInterval calendarRollOverPeriod(Foundation::Date now);

    void bindViewModel();
    void bind() override { bindViewModel(); }
    void viewWillAppear(bool animated) override;
    // A clear bar with an empty title: the header of each design stands in for it.
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    // Emits once each time the screen has appeared, subscribed on the main scheduler.
    [[nodiscard]] Rx::Observable<std::monostate> didAppear() const;

    void updateHeartScore();
    void updateChallengeCards();
    void showContent(const std::optional<HealthVariability>& lastMeasurement,
                     const std::vector<HealthVariability>& recentMeasurements,
                     const std::optional<BloodPressureMeasurement>& lastBloodPressure,
                     bool isNewMeasurement);
    // Re-arms the calendar's roll-over at the next midnight (only with the calendar on).
    void armCalendarRollOver();
    // Shows the survey card only from the third session, two days after install, with the survey
    // on and not closed, and measurements on three days.
    void updateSurveyCard();
    // Without the calendar: the first activation on a later day resets the readiness date.
    void observeDayChangeWithoutCalendar();

    // ---- Detail pages (DashboardViewController+Details.cpp) -----------------------------------
    void openAllMeasurements();
    void openAllActivities();
    void openTrends();
    void openBloodPressures();
    // Opens the heart-score history once the heart age is completed and a heart score exists.
    void openHeartScoreDetail();
    // Builds, pushes and wires a detail page of `type`.
    void showDetail(const DashboardView::DetailType& type);

    // ---- Sheets and stories (DashboardViewController+Handlers.cpp) ----------------------------
    // The explorer over the tapped story's list, reduced to stories with slides.
    void openStory(std::size_t index, const std::vector<InstaStory>& stories);
    void openArticle(const std::string& storyId);
    void openInsightsInfo();
    // The measuring-device screen in a navigation controller of its own, over the full screen.
    void openMeasuringDeviceInfo();
    void openHowToMeasureWatch();
    // ---- Podcast playlists (DashboardViewController+Podcasts.cpp) -----------------------------
    // The remote podcast source when the panel is offered: present, available and with
    // collections on.
    [[nodiscard]] std::optional<PodcastSource> offeredPodcastSource() const;
    // Both designs' podcast panels hidden without an offered source, else shown with it.
    void updatePodcastCollection();
    // Pushes the episode list of `playlist`, animated; nothing without the coordinator or a
    // navigation controller.
    void openPodcastPlaylist(const PodcastPlaylist& playlist);

    // Stores `favorites` when they differ from the stored ones sorted.
    void favoritesDidChange(const std::vector<std::string>& favorites);
    void requestStoryDownload(const InstaStory::Item& story);
    void storyExplorerDidClose(const std::vector<std::string>& favorites) override;
    void storyExplorerDidOpen(const InstaStory::Item& story) override;
    void insightsInfoDidClose(const std::vector<std::string>& favorites) override;
    // Hands the sheet's navigation controller to the view model, which runs the connection flow.
    void didTapHealthKitConnect(
        const std::shared_ptr<UINavigationController>& navigationController) override;

    // ---- Cards and panels (DashboardViewController+Handlers.cpp) -------------------------------
    void closeSurveyCard();
    void surveyOpened();
    void closeFakedoorCard();
    void closeChallengeInvitation();
    void resetChallenge();
    void refreshChallengeCards();
    void hideStartChallengeCard();
    void hideInsightsChallengeCard();
    void showStartChallengeCard();
    void showChallengeProgress();
    void showChallengeCompleted();
    // The days left shown on challenge day `daysPassed` of the five-day plan: 5 - daysPassed
    // while that is at least 2, else 1.
    [[nodiscard]] static int challengeDaysLeft(std::int64_t daysPassed);
    // The heart-score countdown ended: opens the calculated screen while the dashboard is on top
    // and the heart age is not completed.
    void heartAgeTimerFinished();
    void selectReadinessDate(Foundation::Date date);
    void resetReadinessDate();
    // Whether today starts later than `since`'s day.
    [[nodiscard]] static bool isNewDay(Foundation::Date since);
    void trackCardScrolled(ScrolledCard card);

    // ---- Sleep and workout panels (DashboardViewController+Handlers.cpp) -----------------------
    // The night the panel shows: today's last; in the current design the newer of that and the
    // newest stored night.
    [[nodiscard]] static std::shared_ptr<HKSleepHeartRate>
    latestSleep(const std::vector<std::shared_ptr<HKSleepHeartRate>>& today,
                const std::vector<HKActivityItem>& stored, bool isCurrentDesign);
    // The same for workouts, by their start.
    [[nodiscard]] static std::optional<HKWorkoutItem>
    latestWorkout(const std::vector<HKWorkoutItem>& today, const std::vector<HKActivityItem>& stored,
                  bool isCurrentDesign);
    // (has a night, has a workout) for the activity panel; none leaves it as it is.
    struct ActivityPanelState {
        bool hasSleep = false;
        bool hasWorkout = false;
        bool operator==(const ActivityPanelState&) const = default;
    };
    [[nodiscard]] static std::optional<ActivityPanelState>
    activityPanelState(bool isCurrentDesign, const std::vector<HKActivityItem>& stored,
                       bool todayHasSleep, bool sleepFlag, bool todayHasWorkout, bool workoutFlag);
    void showLatestSleep(const std::vector<std::shared_ptr<HKSleepHeartRate>>& sleeps);
    void showLatestWorkout(const std::vector<HKWorkoutItem>& workouts);
    void updateActivityPanel(const std::vector<std::shared_ptr<HKSleepHeartRate>>& sleeps,
                             bool sleepFlag, const std::vector<HKWorkoutItem>& workouts,
                             bool workoutFlag);

private:
    [[nodiscard]] const MediaSourceSettings& settings() const {
        return viewModel()->mediaSourceSettings;
    }
    [[nodiscard]] ReadinessType readinessType() const;
    [[nodiscard]] bool isCalendarEnabled() const;
    [[nodiscard]] bool isNewBloodPressureCard() const;
    void applyCardVisibility();
    void configureReadiness();
    void foregroundRefresh();
    void bindContent();
    void bindCards();
    // The health store import on the screen (DashboardViewController+HealthKit.cpp).
    void bindHealthKit();
    void bindNewBeatMarkers();
    void bindActivityPanels();
    void bindRoutes();
    void bindViewModelRoutes();
    void bindHandlerRoutes();
    // Each time the screen is about to appear, the podcast panels follow the remote source.
    void bindPodcastCollection();
    // A tapped playlist card of either design opens its episode list.
    void bindPodcastRoute();
    void bindTabBarRestore();
    void restoreTabBar();
    void bindDetailOutputs(const DashboardView::DetailViewViewController& page);
    [[nodiscard]] std::weak_ptr<DashboardViewController> weakSelf();
    [[nodiscard]] std::vector<BloodPressureMeasurement> bloodPressuresOldestFirst() const;
    [[nodiscard]] std::vector<HKActivityItem> activityItems() const;
    [[nodiscard]] std::vector<std::string> sortedFavorites() const;
    // "hasNewBeats" false and the import banner gone.
    void clearNewBeats();
};
