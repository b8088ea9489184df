#pragma once
// The personalisation block's last page: a title, a subtitle and the illustration shown before
// the push-permission prompt, aspect fit between 32-point margins and as tall as the image makes
// it. It takes no touches; the block's continue button acts on this page. The subviews go in
// when the cell first moves into a superview. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+Page.hpp"

#include "UIKit/UICollectionReusableView.hpp"

#include <memory>

class UIImageView;
class UILabel;
class UIStackView;

class PersonalizationBlockViewNotificationsCell : public UICollectionViewCell {
public:
    PersonalizationBlockViewNotificationsCell();
    explicit PersonalizationBlockViewNotificationsCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "NotificationsCell"; }

    const std::shared_ptr<UIStackView> titleStackView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UILabel> subtitleLabel;
    const std::shared_ptr<UIImageView> apnImageView;

    // The page's title, and its subtitle or no text.
    void configure(PersonalizationBlockViewPage page);

    void willMoveToSuperview(UIView* newSuperview) override;

private:
    void build();

    bool built_ = false;
};

// The block's page title and subtitle labels: bold 28 in "primary_medium_black" and regular 17
// in "primary_gray", any number of lines, in a vertical stack with spacing 8.
void stylePageTitles(UIStackView& stack, UILabel& title, UILabel& subtitle);
