#pragma once
// What the challenge tab's screen and the challenge progress screen do alike, as a base both
// controllers take beside AppViewController: they keep their task table in step with the stored
// challenge (today's index, the days left, the welcome flag) on each appearance and on each
// return to the foreground while on screen, ask for the finish screen once the challenge's days
// are over or the last task of the last day is ticked, carry out the task buttons and media tiles
// (the measurement, the heart-risk test, the trends page, the explainer video, a story), tick the
// measurement and heart-risk tasks done elsewhere, withdraw today's reminders and answer the
// story explorer. No challenge state is kept here. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskTable.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ResultFlows.hpp"

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"

#include <memory>
#include <string>
#include <vector>

class UIViewController;
class UserService;

namespace DashboardView {
class DetailViewViewController;
}

class ChallengeScreen : public InstaStoryExplorerViewControllerDelegate {
public:
    using Task = ChallengeConfig::ChallengeTaskData;

    ~ChallengeScreen() override;

    // The trends page last pushed from this screen; replaced at each push.
    std::shared_ptr<DashboardView::DetailViewViewController> detailViewViewController;

    // From the second day on the welcome counts as seen; before the end of the plan the table is
    // refreshed in a later turn, after it the finish screen is asked for.
    void updateChallengeState();
    void applyChallengeState();
    void appWillEnterForeground();
    void handleButtonAction(const Task& task);
    void handleMediaAction(const Task& task);
    void showTrends();
    void openStory(const std::string& categoryId, const std::string& storyId);
    void completeRiskTestTask(Foundation::Date resultDate);
    void completeMeasurementTask();
    // Removes the delivered and pending reminders of today's index, both versions.
    void withdrawTodayReminders();

    // The explorer's answers: changed favourites are stored, a shown story's media fetched.
    void storyExplorerDidClose(const std::vector<std::string>& favorites) override;
    void storyExplorerDidOpen(const InstaStory::Item& story) override;

protected:
    // The controller this screen is.
    [[nodiscard]] virtual UIViewController& challengeController() = 0;
    [[nodiscard]] virtual std::shared_ptr<ChallengeTaskTable> challengeTable() = 0;
    [[nodiscard]] virtual std::shared_ptr<ChallengeViewModel> challengeModel() const = 0;
    [[nodiscard]] virtual std::weak_ptr<ChallengeScreen> weakChallengeScreen() = 0;
    // The user service of the flow's dependencies; none once the flow is gone.
    [[nodiscard]] virtual std::shared_ptr<UserService> flowUserService() const = 0;

    // The bindings both screens make, into `bag`: the foreground, the table's four subjects, the
    // saved heart-risk results, the measurement history and the start date.
    void bindChallengeScreen(Rx::DisposeBag& bag);
};
