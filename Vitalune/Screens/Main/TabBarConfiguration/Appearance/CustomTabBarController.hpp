#pragma once
// The tab-bar controller classes of the main screen: CustomTabBarController gives the system bar
// its height (85 pt with a notch, 65 pt without); AppTabBarController<View, ViewModel> adds the
// screen's weak coordinator, dispose bag and view model and gives the bar its flat white look;
// MainTabBarItemNavigationController is the navigation controller each tab hosts. Main queue
// only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/MainTabBarType.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"

#include <memory>
#include <optional>
#include <type_traits>

class BaseCoordinator;

class CustomTabBar : public UITabBar {
public:
    static constexpr CGFloat notchHeight = 85;
    static constexpr CGFloat plainHeight = 65;

    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;
};

class CustomTabBarController : public UITabBarController {
protected:
    [[nodiscard]] std::shared_ptr<UITabBar> makeTabBar() override;
};

class AppTabBarControllerBase : public CustomTabBarController {
public:
    ~AppTabBarControllerBase() override;

    [[nodiscard]] std::shared_ptr<BaseCoordinator> coordinator() const {
        return coordinator_.lock();
    }
    // Held weakly.
    void setCoordinator(const std::shared_ptr<BaseCoordinator>& coordinator) {
        coordinator_ = coordinator;
    }
    // The screen's bindings; the owner sets the view model first.
    virtual void bind() {}

    // Not translucent, no background or shadow image, white.
    void viewDidLoad() override;

protected:
    std::optional<Rx::DisposeBag> disposeBag{std::in_place};

private:
    std::weak_ptr<BaseCoordinator> coordinator_;
};

template <class ViewModel> class AppTabBarController : public AppTabBarControllerBase {
    static_assert(std::is_base_of_v<AppViewModelProtocol, ViewModel>,
                  "a screen's view model conforms to AppViewModelProtocol");

public:
    [[nodiscard]] const std::shared_ptr<ViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<ViewModel> viewModel) { viewModel_ = std::move(viewModel); }

private:
    std::shared_ptr<ViewModel> viewModel_;
};

class MainTabBarItemNavigationController : public UINavigationController {
public:
    explicit MainTabBarItemNavigationController(MainTabBarType type) : type(type) {}

    const MainTabBarType type;

    // The system item's title is invisible in the normal and the selected state.
    void setupTabBarItemAppearance();
    // A clear bar without effect or shadow in every state.
    void setupNavigationBarAppearance();
};
