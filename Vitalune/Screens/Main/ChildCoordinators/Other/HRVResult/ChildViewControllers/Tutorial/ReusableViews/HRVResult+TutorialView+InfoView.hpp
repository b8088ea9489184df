#pragma once
// The tutorial's explanation card: a pointer at the top right that points up at the block above,
// an orange rounded box under it, a Skip text button at the bottom left of the box and a Next
// pill at the bottom right. The page that uses the card adds its explanation views to the card,
// gives the Skip button its vertical place and ends the card under it; the pager observes the
// two buttons. Made with make<InfoView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"

#include <memory>
#include <string>

namespace HRVResult {

class TutorialView::InfoView : public AppSubView {
public:
    InfoView();
    explicit InfoView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InfoView"; }

    // The pointer's size and its gap to the card's right edge, in points.
    static constexpr CGSize pickerSize{43.83, 17};
    static constexpr CGFloat pickerRightInset = 40;
    // The Next pill: at least this wide, else this many times its title's width.
    static constexpr CGFloat nextMinimumWidth = 100;
    static constexpr CGFloat nextTitleWidthFactor = 1.7;

    const std::shared_ptr<UIImageView> pickerImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> skipButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<BouncingButton> nextButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UILabel> nextTitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;

private:
    void style();
};

} // namespace HRVResult
