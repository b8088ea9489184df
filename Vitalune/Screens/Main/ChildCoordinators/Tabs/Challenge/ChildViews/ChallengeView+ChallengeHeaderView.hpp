#pragma once
// The bar over the challenge tab's table: a clear navigation bar whose title view is "Challenge"
// and a faint line along its bottom. In the `default` style (the list at its top) the bar is
// clear with title and line hidden; in `scroll` it is white with both shown. The tab view sets
// the style and calls updateStyle(). Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class UINavigationBar;

class ChallengeView::ChallengeHeaderView : public AppSubView {
public:
    enum class Style { default_, scroll };

    ChallengeHeaderView();
    explicit ChallengeHeaderView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ChallengeHeaderView"; }

    Style style = Style::default_;
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UINavigationBar>& navBar();

    void updateStyle();

protected:
    void setup() override;

private:
    std::shared_ptr<UINavigationBar> navBar_;
};

// The header bars' title: "Challenge" centred in "primary_medium_black", semibold 20.
void styleChallengeHeaderTitle(UILabel& label);
