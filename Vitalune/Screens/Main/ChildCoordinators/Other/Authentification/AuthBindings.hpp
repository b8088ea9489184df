#pragma once
// Bindings the sign-in screens share: a button that closes the screen through its view model's
// `closeSubject`, and the consent links that open the terms or privacy page of the view model's
// media settings in the in-app browser (nothing when the settings hold no address). Each holds
// its model or controller weakly. Main queue.

#include "Foundation/URL.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"

#include <memory>
#include <variant>

namespace Authentification {

template <class Button, class Model>
void bindClose(const Button& button, const std::shared_ptr<Model>& model, Rx::DisposeBag& bag) {
    tap(button)
        .subscribe([weak = std::weak_ptr<Model>(model)](const std::monostate&) {
            if (const auto m = weak.lock()) m->closeSubject.onNext({});
        })
        .disposed(bag);
}

template <class Links, class Controller>
void bindConsentLinks(Links& links, const std::shared_ptr<Controller>& controller,
                      Rx::DisposeBag& bag) {
    links.asObservable()
        .subscribe([weak = std::weak_ptr<Controller>(controller)](const ConsentURLType& type) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& settings = self->viewModel()->mediaSourceSettings;
            const auto& address =
                type == ConsentURLType::terms ? settings._termsURL : settings._privacyURL;
            if (address) openInSafari(*self, Foundation::URL::make(*address));
        })
        .disposed(bag);
}

} // namespace Authentification
