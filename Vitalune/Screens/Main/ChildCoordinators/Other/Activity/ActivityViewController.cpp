/*
 * Holds the parts of the sleep and workout controllers that do not depend on their view or view
 * model types, so the controller template can forward to plain functions. They make and style the
 * bar's contents, switch the status bar and connect close taps.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"

namespace ActivityScreen {

std::shared_ptr<AppBarButtonItem> closeButton(const std::string& identifier) {
    // The item has no tint of its own: drawn as a template, the cross takes the bar's white tint
    // over the dark header instead of the image's own black.
    auto image = UIImage::named("NavigationItem/ico_close");
    if (image) image = image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
    auto close = Foundation::makeShared<AppBarButtonItem>(std::move(image), std::nullopt);
    close->button->setAccessibilityIdentifier(identifier);
    return close;
}

void styleTitle(UILabel& label) {
    label.setTextColor(UIColor::whiteColor());
    label.setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    label.setTextAlignment(NSTextAlignment::center);
}

NavigationBarStyle barStyle(const std::shared_ptr<UILabel>& title) {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(title);
    // The clear bar lets the page's own header band show through behind the title.
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::whiteColor();
    return style;
}

// The conversion to the base class needs the complete AppBarButtonItem type, which the header only
// forward-declares.
std::shared_ptr<UIBarButtonItem> item(const std::shared_ptr<AppBarButtonItem>& close) {
    return close;
}

void setStatusBarLight(bool light) {
    // The style is set on the application, not on one screen, so it stays until something sets it
    // again.
    UIApplication::shared()->setStatusBarStyle(light ? UIStatusBarStyle::lightContent
                                                     : UIStatusBarStyle::darkContent);
}

void bindClose(const std::shared_ptr<AppBarButtonItem>& close, std::function<void()> onTap,
               Rx::DisposeBag& bag) {
    // The subscription keeps onTap until the bag is disposed, so onTap should not strongly hold
    // the bag's owner; the controller captures its view model weakly.
    tap(close->button)
        .subscribe([onTap = std::move(onTap)](const std::monostate&) { onTap(); })
        .disposed(bag);
}

} // namespace ActivityScreen
