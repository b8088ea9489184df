/*
 * Assembles the card from a zooming container, a header, a rule and a vertical stack with the
 * reading block and the add button. setupViews styles the views and nests them, and setup ties
 * them together from the top down, so that the stack's height drives the height of the card. No
 * measurement is handled here; the reading block receives it through its own configure.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure+Info.hpp"

namespace DashboardView {

using PanelText::localized;

NewBloodPressureView::NewBloodPressureView() : NewBloodPressureView(CGRect::zero()) {}

// The reading block is made here, where its class is complete; the card's header only declares it.
NewBloodPressureView::NewBloodPressureView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()), infoView(make<InfoView>()),
      addMeasurementButton(Foundation::makeShared<BounceBottomButton>()) {}

void NewBloodPressureView::setupViews() {
    PanelText::styleCard(*contentView);
    iconImageView->setImage(UIImage::named("Dashboard/BloodPressure/ico_blood_pressure"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    iconImageView->setTintColor(PanelText::namedColor("primary_gray"));
    infoStackView->setAxis(UILayoutConstraintAxis::vertical);
    infoStackView->setSpacing(16);
    addMeasurementButton->setTitle(localized("dashboard_add_bp"));
    // Follows setTitle, so the label already has its text when the paragraph style is applied.
    setParagraphStyle(*addMeasurementButton->titleLabel(), TextStyle::semibold17);
    addMeasurementButton->layer()->setCornerRadius(6);
    addMeasurementButton->setUserInteractionEnabled(false);

    addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             iconImageView, titleLabel, arrowImageView, separateImageView, infoStackView}) {
        contentView->addSubview(view);
    }
    infoStackView->addArrangedSubview(infoView);
    infoStackView->addArrangedSubview(addMeasurementButton);
}

void NewBloodPressureView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    PanelText::layoutCardHeader(iconImageView, titleLabel, localized("dashboard_bp"), arrowImageView);
    // Ends the title 5 points before the arrow, so a long title cannot run under it.
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(arrowImageView->leftAnchor()).offset(-5);
    });
    PanelText::layoutCardSeparator(separateImageView, iconImageView);
    // Pinning the bottom as well makes the card as tall as its stack. When the button is hidden,
    // the stack gives up its 48 points and the 16-point gap, 64 in all.
    infoStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateImageView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(12);
    });
    addMeasurementButton->makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(48); });
}

} // namespace DashboardView
