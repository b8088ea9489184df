#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>
#include <cctype>
#include <string>

void showLoading(UIViewController& controller, bool usable,
                 const std::shared_ptr<UIView>& container) {
    const auto& root = controller.view();
    root->setUserInteractionEnabled(usable);
    const auto host = container ? container : root;
    if (!usable) {
        auto indicator =
            Foundation::makeShared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::large);
        indicator->layer()->setCornerRadius(6);
        indicator->setBackgroundColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()).withAlphaComponent(0.75));
        indicator->setColor(UIColor::named("secondary_white"));
        host->addSubview(indicator);
        indicator->makeConstraints([](ConstraintMaker& make) {
            make.size().equalTo(CGSize{72, 72});
            make.center().equalToSuperview();
        });
        indicator->startAnimating();
        return;
    }
    for (const auto& subview : std::vector(host->subviews())) {
        const auto indicator = std::dynamic_pointer_cast<UIActivityIndicatorView>(subview);
        if (indicator && indicator->isAnimating()) {
            indicator->stopAnimating();
            indicator->removeFromSuperview();
            return;
        }
    }
}

bool openInSafari(UIViewController& controller, const std::optional<Foundation::URL>& url) {
    if (!url) {
        return false;
    }
    std::string scheme = url->scheme().value_or("");
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") {
        Foundation::print("openInSafari: refused an address that is not a web page (scheme \"" +
                          scheme + "\")");
        return false;
    }
    controller.present(Foundation::makeShared<SFSafariViewController>(*url), true);
    return true;
}

void restoreTabBarPosition(UIViewController& controller) {
    const auto tabs = controller.tabBarController();
    const auto bar = tabs ? tabs->tabBar() : nullptr;
    if (!bar) return;
    const auto screenHeight = UIScreen::mainScreen()->bounds().size.height;
    UIView::animate(0.25, [bar, screenHeight] {
        auto frame = bar->frame();
        frame.origin.y = screenHeight - frame.size.height;
        bar->setFrame(frame);
    });
}
