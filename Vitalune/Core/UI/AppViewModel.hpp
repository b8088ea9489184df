#pragma once
// The view-model side of screens: every view model conforms to AppViewModelProtocol, and
// AppViewModel is the minimal one for screens without a model of their own. Main queue only.

#include "Rx/PublishSubject.hpp"

#include <variant>

class AppViewModelProtocol {
public:
    virtual ~AppViewModelProtocol() = default;
};

class AppViewModel : public AppViewModelProtocol {
public:
    // Taps on the share button of the dashboard detail page's heart-score panel.
    Rx::PublishSubject<std::monostate> heartAgeShareTappedSubject;
};
