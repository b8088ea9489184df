#pragma once
// The reminder editor's controller: a clear bar with a back arrow on the left and the page's title
// in the bar, shown (on a "secondary_white" bar) only once the content is scrolled past 50
// points. Leaving needs no saving: the view stores every change at once. Pushed by the settings
// page's reminder row through makeReminderViewController(); main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Reminder/SettingsView+ReminderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Reminder/SettingsViewModel+ReminderViewModel.hpp"

#include "UIKit/UIScrollView.hpp"

#include <memory>

class AppBarButtonItem;
class UILabel;

class ReminderViewController : public AppViewController<ReminderView, ReminderViewModel>,
                               public UIScrollViewDelegate {
public:
    ReminderViewController();

    const std::shared_ptr<AppBarButtonItem> backNavButton;
    const std::shared_ptr<UILabel> titleLabel;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    // Becomes its scroll view's delegate; the back arrow pops the page, animated.
    void bind() override;
    // Pops the page, animated; nothing without a navigation controller.
    void didTapBack();
    void scrollViewDidScroll(UIScrollView& scrollView) override;
};

// A new editor with a new (empty) view model, bound and ready to be pushed.
[[nodiscard]] std::shared_ptr<ReminderViewController> makeReminderViewController();
