#pragma once
// The insights tab's screen: binds the root view to the view model, starts the first load
// 0.8-1.2 s after its first appearance, presents the story explorer, course pages and the
// insight sheet itself and hands their results to the view model. Its name is
// InsightsViewController::RootViewController because InsightsViewController also names the
// namespace of the tab's child screens (the course page). Made by the insights coordinator;
// main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ResultFlows.hpp"

#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>
#include <vector>

namespace InsightsViewController {

class RootViewController : public AppViewController<InsightsView::RootView, InsightsViewModel>,
                           public InstaStoryExplorerViewControllerDelegate,
                           public CourseViewControllerDelegate,
                           public InsightsInfoViewControllerDelegate {
public:
    RootViewController();

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    void bind() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // Opens the explorer over the story items of `stories` at the one `position` names; nothing
    // for a position outside the list or an item that is no story.
    void openStory(int position, const std::vector<InstaStory>& stories);
    // Presents `page` from `presenter` (none: this screen).
    void presentCourse(const InsightsView::CoursePage& page,
                       std::shared_ptr<UIViewController> presenter);
    void openArticle(const std::string& id);

    // The story explorer's results.
    void storyExplorerDidClose(const std::vector<std::string>& favorites) override;
    void storyExplorerDidOpen(const InstaStory::Item& story) override;
    void storyExplorerOpenCourse(const std::string& id) override;
    void storyExplorerDidUpdate(const std::vector<std::string>& favorites) override;
    void storyExplorerDidCompleteLesson() override;
    void storyExplorerOpenHeartRiskTest(const std::shared_ptr<UIViewController>& from) override;
    void storyExplorerOpenStressTest(const std::shared_ptr<UIViewController>& from) override;
    // The course page's.
    void courseViewControllerDidClose(const std::vector<std::string>& favorites) override;
    void courseViewControllerDidCompleteLesson() override;
    // The insight sheet's.
    void insightsInfoDidClose(const std::vector<std::string>& favorites) override;

private:
    [[nodiscard]] std::vector<std::string> sortedFavorites() const;

    bool didFirstAppear_ = false;
};

} // namespace InsightsViewController
