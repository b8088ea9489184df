#pragma once
// The information video's view model: one value per tap on the screen's close button and one per
// recognised swipe on its video. The controller feeds both; the coordinator is their only
// subscriber. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"

#include "Rx/PublishSubject.hpp"

#include <variant>

class InfoVideoViewModel : public AppViewModel {
public:
    Rx::PublishSubject<std::monostate> closeButtonTapped;
    Rx::PublishSubject<std::monostate> swipeDown;
};
