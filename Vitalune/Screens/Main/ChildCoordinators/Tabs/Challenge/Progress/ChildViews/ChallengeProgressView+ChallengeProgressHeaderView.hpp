#pragma once
// The progress screen's header: white, with a clear navigation bar holding the title "Challenge"
// and the close cross, over a faint bottom line. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class AppBarButtonItem;
class UINavigationBar;

class ChallengeProgressView::ChallengeProgressHeaderView : public AppSubView {
public:
    ChallengeProgressHeaderView();
    explicit ChallengeProgressHeaderView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ChallengeProgressHeaderView"; }

    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<AppBarButtonItem> closeNavButton;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UINavigationBar>& navBar();

protected:
    void setup() override;

private:
    std::shared_ptr<UINavigationBar> navBar_;
};
