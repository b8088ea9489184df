#pragma once
// The FAQ page's controller: a white bar titled "settings_faq" with a close item on the left,
// which steps back through the pages visited inside the web view and, on the first page, asks
// the coordinator to close. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqViewModel.hpp"

#include <memory>

class AppBarButtonItem;
class UILabel;

class FaqViewController : public AppViewController<FaqView, FaqViewModel> {
public:
    FaqViewController();

    const std::shared_ptr<AppBarButtonItem> backNavButton;
    const std::shared_ptr<UILabel> titleLabel;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    // Loads the FAQ address (nothing without one) and binds the close item.
    void bind() override;
    // Back one page inside the web view while it can go back; otherwise the close request.
    void closeTapped();
};
