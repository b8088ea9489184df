#pragma once
// The heart-score help screen inside its own navigation controller: a white bar with the title
// and a close button on the right, the help view below. The sources link opens the guideline in
// the in-app browser. Made by its coordinator; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpViewModel.hpp"

#include <memory>

class AppBarButtonItem;

class HeartScoreHelpViewController
    : public AppViewController<HeartScoreHelpView, HeartScoreHelpViewModel> {
public:
    // The guideline's path on the journal's host.
    static constexpr const char* guidelinePath = "/doi/pdf/10.1161/01.cir.0000437741.48606.98";

    HeartScoreHelpViewController();

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> closeNavButton;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void bind() override;
    // Opens the guideline; nothing when its address is not set.
    void openGuideline();
};
