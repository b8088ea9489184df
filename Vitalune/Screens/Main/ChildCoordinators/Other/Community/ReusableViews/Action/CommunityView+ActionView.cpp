/*
 * Lays out a small icon with a count beside it and turns the count into short text. setupViews()
 * builds the fixed layout, while configure() changes just the image and the text, so it can be
 * called again for new content.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ReusableViews/Action/CommunityView+ActionView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace CommunityView {

// Integer division cuts rather than rounds: 1,250 gives 1 and 12 % 10 = 2, so "1.2k", and 999,999
// reads "999k" and not "1000k".
std::string shortCountText(std::int64_t count) {
    if (count <= 999) return std::to_string(count);
    if (count <= 9'999)
        return std::to_string(count / 1000) + "." + std::to_string(count / 100 % 10) + "k";
    if (count <= 999'999) return std::to_string(count / 1000) + "k";
    if (count <= 9'999'999)
        return std::to_string(count / 1'000'000) + "." + std::to_string(count / 100'000 % 10) +
               "M";
    return std::to_string(count / 1'000'000) + "M";
}

void ActionView::setupViews() {
    button->setScale(0.95);
    button->setSpringBounciness(10);
    // Views are added before any constraint is made, because the constraints refer to the
    // superview.
    addSubview(button);
    button->addSubview(imageImageView);
    button->addSubview(titleLabel);
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    titleLabel->setFont(CommunityStyle::font("Poppins-Medium", 14));
    // Beside the icon and the gap 80 - 24 - 5 = 51 points remain; longer text shrinks to at most
    // 80 percent, from 14 to 11.2 points.
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.8);
    makeConstraints([](ConstraintMaker& make) { make.size().equalTo(size); });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.size().equalTo(CGSize{24, 24});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(imageImageView->rightAnchor()).offset(5);
        make.right().lessThanOrEqualToSuperview();
        make.centerY().equalToSuperview();
    });
}

void ActionView::configure(std::shared_ptr<UIImage> image, std::int64_t count) {
    imageImageView->setImage(std::move(image));
    titleLabel->setText(shortCountText(count));
}

} // namespace CommunityView
