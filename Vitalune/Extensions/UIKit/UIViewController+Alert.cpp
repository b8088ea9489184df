#include "Vitalune/Extensions/UIKit/UIViewController+Alert.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIViewController.hpp"

void showAlert(UIViewController& from, std::optional<std::string> title,
               std::optional<std::string> message, const std::string& actionTitle,
               UIAlertActionStyle style, UIAlertAction::Handler handler) {
    const auto alert = make<UIAlertController>(std::move(title), std::move(message),
                                               UIAlertControllerStyle::alert);
    alert->addAction(Foundation::makeShared<UIAlertAction>(actionTitle, style, std::move(handler)));
    from.present(alert, true, {});
}
