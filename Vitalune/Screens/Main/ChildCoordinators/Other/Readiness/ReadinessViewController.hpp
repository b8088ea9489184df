#pragma once
// The readiness screen: the navigation bar (help at the left, close at the right, the title in
// the middle over a clear dark bar), the help tips laid over the whole navigation view, and the
// bindings between the view and the view model. Every appearance configures the view; the first
// one ever shows the main tip in the full readiness mode. A return to the foreground refreshes the
// view, or closes the whole screen once the newest reading is no longer current. Made by its
// coordinator; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessTipView/ReadinessTipView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewModel.hpp"

#include <memory>
#include <optional>

class AppBarButtonItem;

class ReadinessViewController : public AppViewController<ReadinessView, ReadinessViewModel> {
public:
    // The standard user-defaults flag of the first opening ever.
    static constexpr const char* openedFirstTimeKey = "wasReadinessOpenedFirstTime";

    ReadinessViewController();

    const std::shared_ptr<AppBarButtonItem> helpNavButton;
    const std::shared_ptr<AppBarButtonItem> closeNavButton;
    const std::shared_ptr<ReadinessTipView> tipView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void viewWillAppearFirstTime() override;
    void bind() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // Whether the newest reading belongs to the day shown (the gauge's rule, with the view
    // model's selected day).
    [[nodiscard]] bool isNewestReadingCurrent(const std::optional<ReadinessEntry>& newest) const;
    void refreshOnForeground();
    void openReadinessArticle();

private:
    void configureView();
    // The energy index of a total power with the remote limit read now (15000 when absent).
    [[nodiscard]] double calculateEnergy(double totalPower) const;
};
