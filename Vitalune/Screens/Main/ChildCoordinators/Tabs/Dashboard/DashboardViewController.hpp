#pragma once
// The dashboard tab's screen: its root view holds both content designs and shows one; binding
// decides which panels show, feeds the view model's content into the panels of both designs and
// routes the panels' events into the view model's subjects, where the dashboard coordinator
// picks them up. Made with make<DashboardViewController>(); the coordinator sets the view model,
// calls bindViewModel() once and sets itself as coordinator. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"

#include <optional>

class DashboardViewController
    : public AppViewController<DashboardView::RootView, DashboardViewModel> {
public:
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

    void updateHeartScore();
    void updateChallengeCards();
    void showContent(const std::optional<HealthVariability>& lastMeasurement,
                     const std::vector<HealthVariability>& recentMeasurements,
                     const std::optional<BloodPressureMeasurement>& lastBloodPressure,
                     bool isNewMeasurement);
    // Re-arms the calendar's roll-over at the next midnight (only with the calendar on).
    void armCalendarRollOver();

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
    void bindHealthKit();
    void bindRoutes();
    void bindViewModelRoutes();
};
