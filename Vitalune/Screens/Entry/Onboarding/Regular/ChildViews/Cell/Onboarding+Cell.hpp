#pragma once
// A card of the oldest onboarding variant: a looping frame animation above a large title-case
// title whose marked phrases are highlighted. The pager starts the animation as the card appears
// and marks it not playing when it leaves; the cell never starts it. The subviews go in when the
// cell first moves into a superview. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/AnimatedImageView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView+Page.hpp"

#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class OnboardingViewCell : public UICollectionViewCell {
public:
    OnboardingViewCell();
    explicit OnboardingViewCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Cell"; }

    const std::shared_ptr<AnimatedImageView> imageView =
        Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    // Only for `heartRate`, `sync` and `sharePdf`; any other page leaves the card empty.
    void configure(OnboardingViewPage page);

    void willMoveToSuperview(UIView* newSuperview) override;

    // The first letter of every word upper case, its other letters lower case.
    [[nodiscard]] static std::string titleCased(const std::string& text);

private:
    void build();

    bool built_ = false;
};
