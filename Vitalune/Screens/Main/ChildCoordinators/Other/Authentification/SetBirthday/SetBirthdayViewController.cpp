#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewController.hpp"

#include "Foundation/URL.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"

SetBirthdayViewController::SetBirthdayViewController()
    : backNavButton(std::make_shared<AppBarButtonItem>(UIImage::named("Settings/Profile/ico_arrow"),
                                                       std::nullopt)) {}

LeftBarItem SetBirthdayViewController::leftBarItem() const {
    return LeftBarItem::custom(backNavButton);
}

void SetBirthdayViewController::bind() {
    const auto view = rootView();
    const std::weak_ptr<SetBirthdayViewModel> weakModel = viewModel();
    tap(backNavButton->button)
        .subscribe([weakModel](const std::monostate&) {
            if (const auto m = weakModel.lock()) m->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    const auto weak = std::weak_ptr<SetBirthdayViewController>(
        std::static_pointer_cast<SetBirthdayViewController>(shared_from_this()));
    view->openURLSubject.asObservable()
        .subscribe([weak](const ConsentURLType& type) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& settings = self->viewModel()->mediaSourceSettings;
            const auto& address =
                type == ConsentURLType::terms ? settings._termsURL : settings._privacyURL;
            if (!address) return;
            openInSafari(*self, Foundation::URL::make(*address));
        })
        .disposed(disposeBag);
    view->acceptSubject.asObservable()
        .subscribe([weakModel](const Foundation::Date& date) {
            if (const auto m = weakModel.lock()) m->accept(date);
        })
        .disposed(disposeBag);
}
