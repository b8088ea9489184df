/*
 * Reduces a list of heart-rate samples to its lowest and highest value and shows them in two equal
 * tiles. configure takes the list from a night's record and passes it to show, which can also be
 * called directly with samples from elsewhere. The tiles are created in setup, which also copies
 * the zero-hiding choice into them, so setup must come before either call.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+HeartRate.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <algorithm>

namespace ActivitySleepView {

HeartRateView::ItemView::ItemView() : AppSubView(CGRect::zero()) {}

void HeartRateView::ItemView::setup() {
    AppSubView::setup();
    setBackgroundColor(cardColor("#EDF1F3"));
    layer()->setCornerRadius(6);
    titleLabel->setTextColor(cardColor("primary_medium_gray"));
    titleLabel->setFont(cardFont("SFProDisplay-Regular", 15));
    valueLabel->setTextColor(cardColor("primary_medium_black"));
    valueLabel->setFont(cardFont("SFProDisplay-Medium", 32));
    addSubview(contentView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(valueLabel);
    // Small phones and tablets set the figure straight under the title.
    const CGFloat gap = Device::isSmallScreen() ? 0 : 4;
    // The holder ends at the figure's bottom edge, so title and figure are centred in the tile as
    // one block.
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalTo(valueLabel);
        make.bottom().equalTo(valueLabel->bottomAnchor());
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
    });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(gap);
        make.centerX().equalToSuperview();
    });
}

void HeartRateView::ItemView::configure(const std::string& title, std::int64_t value) {
    // Evaluated on every call, so a tile hidden for 0 reappears with the next non-zero value.
    // Hiding leaves the constraints in place, and the other tile keeps its half of the row.
    setHidden(hidesZero && value == 0);
    titleLabel->setText(title);
    const auto unit = localized("bpm_unit");
    valueLabel->setText(std::to_string(value) + " " + unit);
    // Comes after setText, because assigning a label's plain text replaces its styled runs.
    setFont(*valueLabel, cardFont("SFProDisplay-Semibold", 17), {unit});
}

HeartRateView::HeartRateView() : AppSubView(CGRect::zero()) {}

// Both values are stored for setup to read; changing them after setup has no effect on the header
// or the tiles.
HeartRateView::HeartRateView(CGFloat iconTop, bool hidesZero)
    : AppSubView(CGRect::zero()), iconTop_(iconTop), hidesZero_(hidesZero) {}

void HeartRateView::setup() {
    AppSubView::setup();
    minHrView = make<ItemView>();
    maxHrView = make<ItemView>();
    minHrView->hidesZero = hidesZero_;
    maxHrView->hidesZero = hidesZero_;
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(12);
    iconImageView->setImage(UIImage::named("ActivitySleep/ico_heart-rate"));
    addSubview(contentView);
    layoutCardHeader(contentView, iconImageView, titleLabel, lineView, "Heart rate", iconTop_);
    contentView->addSubview(containerView);
    containerView->addSubview(minHrView);
    containerView->addSubview(maxHrView);
    // The card has no fixed height: the tiles size the container, and the card ends 16 pt below
    // it.
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalTo(containerView->bottomAnchor()).offset(16);
    });
    containerView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(lineView->bottomAnchor()).offset(16);
        make.left().right().equalTo(lineView);
        make.bottom().equalTo(maxHrView->bottomAnchor());
    });
    // Each tile stops 4 pt from the centre and takes its height from its width. On a page 390 pt
    // wide the card is 358, the row 326 and a tile 159 wide, so about 82 high.
    minHrView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.right().equalTo(containerView->centerXAnchor()).offset(-4);
        make.height().equalTo(minHrView->widthAnchor()).multipliedBy(0.514);
    });
    maxHrView->makeConstraints([&](ConstraintMaker& make) {
        make.top().right().equalToSuperview();
        make.left().equalTo(containerView->centerXAnchor()).offset(4);
        make.height().equalTo(maxHrView->widthAnchor()).multipliedBy(0.514);
    });
}

// A night without a heart-rate record leaves the tiles as they were.
void HeartRateView::configure(const HKSleepHeartRate& item) {
    if (item.heartRateRange) show(item.heartRateRange->hr);
}

void HeartRateView::show(const std::vector<double>& hr) {
    // The empty case is handled first because min_element would return the end iterator, which
    // must not be dereferenced. Samples of 58.4, 61 and 72.6 show as 58 and 73.
    const auto [low, high] = hr.empty() ? std::pair{0.0, 0.0}
                                        : std::pair{*std::min_element(hr.begin(), hr.end()),
                                                    *std::max_element(hr.begin(), hr.end())};
    minHrView->configure("Min HR", roundedInt(low));
    maxHrView->configure("Max HR", roundedInt(high));
}

} // namespace ActivitySleepView
