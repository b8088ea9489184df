#pragma once
// The stand-in screen of a flow that is not built yet: the flow's name and a "Continue" button,
// which stores the flow's flag (when it has one) and asks the flow to close. Main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <variant>

class PlaceholderView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> continueButton = Foundation::makeShared<UIButton>();

protected:
    void setup() override;
};

class PlaceholderViewModel : public AppViewModel {
public:
    std::string title;
    // Each tap on "Continue".
    Rx::PublishSubject<std::monostate> continueSubject;
};

class PlaceholderViewController : public AppViewController<PlaceholderView, PlaceholderViewModel> {
public:
    void bind() override;
};
