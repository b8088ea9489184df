#pragma once
// The controller shape of the sleep and workout screens: a transparent bar with a white title and
// a close button on the right whose taps go to the view model's close requests, and the status
// bar light while the screen is shown, dark from when it starts to go. Main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"

#include <functional>
#include <memory>
#include <string>

class AppBarButtonItem;
class UIButton;

namespace ActivityScreen {

// The close item with its accessibility id; the title label styled white Semibold 20, centred.
[[nodiscard]] std::shared_ptr<AppBarButtonItem> closeButton(const std::string& identifier);
void styleTitle(UILabel& label);
[[nodiscard]] NavigationBarStyle barStyle(const std::shared_ptr<UILabel>& title);
[[nodiscard]] std::shared_ptr<UIBarButtonItem> item(const std::shared_ptr<AppBarButtonItem>& close);
void setStatusBarLight(bool light);
// Runs `onTap` for each tap on the close item, for the lifetime of `bag`.
void bindClose(const std::shared_ptr<AppBarButtonItem>& close, std::function<void()> onTap,
               Rx::DisposeBag& bag);

// The record a view model holds, by value or shared.
template <class T> const T& record(const T& value) { return value; }
template <class T> const T& record(const std::shared_ptr<T>& value) { return *value; }

} // namespace ActivityScreen

template <class View, class ViewModel>
class ActivityViewController : public AppViewController<View, ViewModel> {
public:
    explicit ActivityViewController(const std::string& closeIdentifier)
        : closeNavButton(ActivityScreen::closeButton(closeIdentifier)) {
        ActivityScreen::styleTitle(*titleLabel);
    }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> closeNavButton;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override {
        return ActivityScreen::barStyle(titleLabel);
    }
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override {
        return ActivityScreen::item(closeNavButton);
    }
    void viewWillAppear(bool animated) override {
        AppViewController<View, ViewModel>::viewWillAppear(animated);
        ActivityScreen::setStatusBarLight(true);
    }
    void viewWillDisappear(bool animated) override {
        AppViewController<View, ViewModel>::viewWillDisappear(animated);
        ActivityScreen::setStatusBarLight(false);
    }
    // Fills the page with the view model's record and sends close taps to the view model.
    void bind() override {
        this->rootView()->configure(ActivityScreen::record(this->viewModel()->item));
        const std::weak_ptr<ViewModel> model = this->viewModel();
        ActivityScreen::bindClose(
            closeNavButton,
            [model] {
                if (const auto strong = model.lock()) strong->closeSubject.onNext({});
            },
            this->disposeBag);
    }
};
