/*
 * Draws one further option as a card with text at the left and an optional arrow at the right.
 * Fixed styling is set in the constructor, layout waits until the cell first gets a superview, and
 * configure() fills in what depends on the option.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+AnotherOptionCell.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

namespace FakedoorStartCells {
// Defined next to the brand cell and declared here by hand, so both signatures must change
// together or linking fails.
void styleCard(UIView& content);
} // namespace FakedoorStartCells

FakedoorStartView::AnotherOptionCell::AnotherOptionCell() : AnotherOptionCell(CGRect::zero()) {}

FakedoorStartView::AnotherOptionCell::AnotherOptionCell(const CGRect& frame)
    : UICollectionViewCell(frame), titleView(make<ImageLabelView>()) {
    titleView->setImageLocation(ImageLabelView::ImageLocation::right);
    titleView->setContentAlignment(ImageLabelView::ContentAlignment::edges);
    titleView->setImageSize(CGSize{16, 24});
    // Template rendering makes the arrow take the tint set below instead of its own colours. If
    // the picture isn't found, the image is left unset.
    if (const auto arrow = UIImage::named("Dashboard/HealthKit/ico_healthkit_banner_arrow"))
        titleView->imageView->setImage(
            arrow->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    titleView->imageView->setTintColor(EntryStyle::color("primary_medium_gray"));
    titleView->titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
}

void FakedoorStartView::AnotherOptionCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // Removal passes a null superview and must not build; built_ stops a second insertion from
    // adding the constraints again.
    if (newSuperview && !built_) build();
}

void FakedoorStartView::AnotherOptionCell::build() {
    built_ = true;
    const auto& content = contentView();
    FakedoorStartCells::styleCard(*content);
    content->addSubview(titleView);
    titleView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
}

// Cells are reused, so text and arrow visibility are both set on every call; a row that last
// showed the arrow hides it again for the no-device option.
void FakedoorStartView::AnotherOptionCell::configure(AnotherOptionCellType type) {
    titleView->titleLabel->setText(localized(textKey(type)));
    setParagraphStyle(*titleView->titleLabel, TextStyle::semibold17);
    titleView->imageView->setHidden(!showsArrow(type));
}
