/*
 * Draws one brand as a bordered card with a picture above a centred name, and defines the card
 * style that the further-option cell uses too. Colours and alignment are fixed in the constructor,
 * the layout is built on first insertion, and configure() supplies the picture and name.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+DeviceCell.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include <string>

namespace FakedoorStartCells {

// The rounded card with its thin border that every answer of the list sits on.
void styleCard(UIView& content) {
    // A change here alters the brand cards and the option rows alike, since both build() methods
    // call this.
    content.layer()->setCornerRadius(12);
    content.layer()->setBorderWidth(1);
    content.layer()->setBorderColor(EntryStyle::color("secondary_light_gray").cgColor());
}

} // namespace FakedoorStartCells

FakedoorStartView::DeviceCell::DeviceCell() : DeviceCell(CGRect::zero()) {}

FakedoorStartView::DeviceCell::DeviceCell(const CGRect& frame) : UICollectionViewCell(frame) {
    deviceNameLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    deviceNameLabel->setTextAlignment(NSTextAlignment::center);
}

void FakedoorStartView::DeviceCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // A null superview means removal, and built_ keeps later insertions from repeating the
    // constraints.
    if (newSuperview && !built_) build();
}

void FakedoorStartView::DeviceCell::build() {
    built_ = true;
    const auto& content = contentView();
    FakedoorStartCells::styleCard(*content);
    content->addSubview(deviceImageView);
    content->addSubview(deviceNameLabel);
    deviceImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{64, 64});
        make.top().equalToSuperview().offset(16);
        make.centerX().equalToSuperview();
    });
    // The label fills what the picture leaves. The picture ends at 16 + 64 = 80, so the label
    // starts at 88 and ends 12 above the bottom: a card 124 high leaves it 24.
    deviceNameLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(deviceImageView->bottomAnchor()).offset(8);
        make.left().equalToSuperview().offset(8);
        make.right().equalToSuperview().offset(-8);
        make.bottom().equalToSuperview().offset(-12);
    });
}

// Sets everything that depends on the brand, so a reused cell keeps nothing of the one it showed
// before.
void FakedoorStartView::DeviceCell::configure(DeviceCellType type) {
    deviceImageView->setImage(UIImage::named(imageName(type)));
    deviceNameLabel->setText(std::string(displayName(type)));
    setParagraphStyle(*deviceNameLabel, TextStyle::semibold17);
}
