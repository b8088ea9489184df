/*
 * Lays out a titled list of devices and the card used for each row. The list's constructor only
 * stores the items; setupViews() turns them into cards inside a vertical stack, and the list's
 * bottom follows that stack. Each card has a fixed height, so the list grows with the number of
 * items and the length of its title.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/ChildViews/HealthKitDeviceListView+List.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

// The title goes straight to its label, but the items are kept because the rows are not made until
// setupViews(). The empty frame is fine, as constraints set the size.
HealthKitDeviceListView::ListView::ListView(std::string title, std::vector<Item> items)
    : AppSubView(CGRect{}), items_(std::move(items)) {
    titleLabel->setText(std::move(title));
}

CGFloat HealthKitDeviceListView::ListView::rowsTop() {
    return Device::isSmallScreen() ? 11 : 15;
}

void HealthKitDeviceListView::ListView::setupViews() {
    titleLabel->setTextColor(UIColor::make("#597086").value_or(UIColor::grayColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Regular", 17).value_or(UIFont::systemFont(17)));
    titleLabel->setNumberOfLines(0);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(10);
    // Rows are made once from items_, so changing the items afterwards would not alter the list.
    for (const auto& [image, name] : items_)
        stackView->addArrangedSubview(make<ItemView>(image, name));
    addSubview(titleLabel);
    addSubview(stackView);

    // Three rows take 3 * 56 + 2 * 10 = 188 points; with a gap of 15 above and 10 below, the list
    // is 213 points plus the title's height, or 209 plus the title on small screens.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(stackView->bottomAnchor()).offset(10);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(rowsTop());
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
}

HealthKitDeviceListView::ListView::ItemView::ItemView(std::shared_ptr<UIImage> image,
                                                      std::string title)
    : AppSubView(CGRect{}) {
    iconImageView->setImage(std::move(image));
    titleLabel->setText(std::move(title));
}

// The card's height is fixed at 56, so a 32-point icon has 12 points above and below it. The name
// does not make the card taller.
void HealthKitDeviceListView::ListView::ItemView::setupViews() {
    setBackgroundColor(UIColor::make("#EDF1F3").value_or(UIColor::lightGrayColor()));
    layer()->setCornerRadius(10);
    // Keeps the subviews inside the rounded corners, which the corner radius alone does not do.
    setClipsToBounds(true);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    styleDarkTitleLabel(*titleLabel);
    addSubview(iconImageView);
    addSubview(titleLabel);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    iconImageView->makeConstraints([this](ConstraintMaker& make) {
        // The icon's place is reserved by a fixed size, so the name starts at 10 + 32 + 10 = 52
        // points even when there is no image, and names stay aligned across rows.
        make.left().equalToSuperview().offset(10);
        make.size().equalTo(CGSize{iconSide, iconSide});
        // The icon is centred on the name, which is itself centred in the card, so moving the name
        // vertically moves both.
        make.centerY().equalTo(titleLabel->centerYAnchor());
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.right().equalToSuperview();
    });
}
