/*
 * Connects the birthday view to its model: the back arrow asks to close, link taps open legal
 * pages, and an accepted date goes to the model's accept(). The controller neither checks nor
 * keeps the date. bind() needs the view model in place beforehand.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthBindings.hpp"

// The arrow is created once here because leftBarItem() must return the very item whose button
// bind() connects; a new item for each call would show a button that does nothing.
SetBirthdayViewController::SetBirthdayViewController()
    : backNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("Settings/Profile/ico_arrow"), std::nullopt)) {}

LeftBarItem SetBirthdayViewController::leftBarItem() const {
    return LeftBarItem::custom(backNavButton);
}

void SetBirthdayViewController::bind() {
    const auto view = rootView();
    // The model is held weakly by the accept subscription, so a late event after its release is
    // dropped.
    const std::weak_ptr<SetBirthdayViewModel> weakModel = viewModel();
    backNavButton->button->setAccessibilityIdentifier("birthday.back");
    Authentification::bindClose(backNavButton->button, viewModel(), disposeBag);
    const auto weak = std::weak_ptr<SetBirthdayViewController>(
        std::static_pointer_cast<SetBirthdayViewController>(shared_from_this()));
    Authentification::bindConsentLinks(view->openURLSubject, weak.lock(), disposeBag);
    view->acceptSubject.asObservable()
        .subscribe([weakModel](const Foundation::Date& date) {
            if (const auto m = weakModel.lock()) m->accept(date);
        })
        .disposed(disposeBag);
}
