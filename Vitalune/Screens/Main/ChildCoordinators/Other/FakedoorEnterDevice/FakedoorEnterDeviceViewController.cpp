/*
 * Turns taps on the back arrow and the send button into view-model events, which bind() wires up
 * once the view model is set. A name that trims to nothing sends no event.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"

FakedoorEnterDeviceViewController::FakedoorEnterDeviceViewController()
    : backNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("Settings/Profile/ico_arrow"), std::nullopt)) {
    backNavButton->button->setAccessibilityIdentifier("fakedoor.back");
}

// Inner blanks stay, and characters other than space and tab are not trimmed. With "  My Band "
// first is 2 and the last kept index is 8, so 7 characters remain: "My Band".
std::optional<std::string> FakedoorEnterDeviceViewController::sentName(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

LeftBarItem FakedoorEnterDeviceViewController::leftBarItem() const {
    return LeftBarItem::custom(backNavButton);
}

void FakedoorEnterDeviceViewController::bind() {
    const auto view = rootView();
    const auto& model = viewModel();
    tap(backNavButton->button).bind(model->closeSubject).disposed(disposeBag);
    const std::weak_ptr<UITextField> field = view->deviceNameTextField;
    // Field and model are captured weakly, so the subscription keeps neither alive; a tap after
    // either has gone does nothing.
    tap(view->sendButton)
        .subscribe([field, weakModel = std::weak_ptr(model)](const std::monostate&) {
            const auto text = field.lock();
            const auto target = weakModel.lock();
            if (!text || !target) return;
            if (const auto name = sentName(text->text()))
                target->sendButtonTappedSubject.onNext(*name);
        })
        .disposed(disposeBag);
}

// The field can take the keyboard only once it is in a window, hence here and not in bind().
void FakedoorEnterDeviceViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    rootView()->deviceNameTextField->becomeFirstResponder();
}
