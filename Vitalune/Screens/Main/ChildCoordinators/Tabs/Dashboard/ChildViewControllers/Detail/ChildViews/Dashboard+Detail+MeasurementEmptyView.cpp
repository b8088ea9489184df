/*
 * Shows a centred message with a tappable pill beneath it and turns taps on the pill into a stream
 * of valueless events. The labels and their stack are styled at construction, while the pill is
 * styled in setup(), which also adds the constraints and so needs the views already in the tree.
 * The texts arrive separately through setTexts(). The constraints run unbroken from the stack's
 * top to the pill's bottom, so the content determines the height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+Detail+MeasurementEmptyView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::namedColor;

MeasurementEmptyView::MeasurementEmptyView() : MeasurementEmptyView(CGRect::zero()) {}

MeasurementEmptyView::MeasurementEmptyView(const CGRect& frame)
    : AppSubView(frame), takeMeasurementView(make<ImageLabelView>()) {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setAlignment(UIStackView::Alignment::center);
    stackView->setSpacing(8);
    for (const auto& label : {titleLabel, descriptionLabel}) {
        label->setTextColor(namedColor("primary_medium_gray"));
        // Zero means no line limit, so long localized texts wrap instead of being cut.
        label->setNumberOfLines(0);
        label->setTextAlignment(NSTextAlignment::center);
    }
}

void MeasurementEmptyView::setupViews() {
    addSubview(stackView);
    // The pill is a sibling of the stack, not an arranged view, which lets it sit 16 points below
    // the texts while the texts stay 8 apart.
    addSubview(takeMeasurementView);
    stackView->addArrangedSubview(titleLabel);
    stackView->addArrangedSubview(descriptionLabel);
}

void MeasurementEmptyView::setup() {
    AppSubView::setup();
    auto& pill = *takeMeasurementView;
    pill.layer()->setCornerRadius(12);
    pill.setClipsToBounds(true);
    pill.setBackgroundColor(namedColor("secondary_light_gray"));
    pill.setContentInsets({10, 16, 10, 18});
    pill.setImageSize(28);
    pill.stackView->setSpacing(4);
    // Template rendering makes the icon take the tint colour set below; otherwise it would show
    // the asset's own colours. If the asset is missing, no image is set here and the rest of the
    // setup goes on.
    if (const auto plus = UIImage::named("Dashboard/BloodPressure/ico_plus"))
        pill.imageView->setImage(plus->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    pill.imageView->setTintColor(namedColor("primary_gray"));
    pill.titleLabel->setTextColor(namedColor("primary_gray"));
    pill.titleLabel->setNumberOfLines(0);
    pill.titleLabel->setTextAlignment(NSTextAlignment::center);
    stackView->makeConstraints([](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    takeMeasurementView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(16);
        make.centerX().equalToSuperview();
        // The side limits are inequalities, so the pill stays as wide as its content and centred,
        // yet cannot grow beyond the view; a label that reaches the limit wraps.
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
        make.bottom().equalToSuperview();
    });
}

// May be called again at any time; each call replaces all three texts and leaves the layout
// untouched.
void MeasurementEmptyView::setTexts(const std::string& title, const std::string& description,
                                    const std::string& action) {
    PanelText::setStyledText(*titleLabel, title, TextStyle::semibold20);
    PanelText::setStyledText(*descriptionLabel, description, TextStyle::regular17);
    PanelText::setStyledText(*takeMeasurementView->titleLabel, action, TextStyle::semibold17);
}

// Each call attaches a new recognizer to the pill, so take the stream once and share it if several
// listeners need it.
Rx::Observable<std::monostate> MeasurementEmptyView::takeMeasurementTaps() {
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    takeMeasurementView->addGestureRecognizer(recognizer);
    return gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& tap) {
            // Lets through only the recognized state, so a tap gives one event and other state
            // changes give none.
            return tap->state() == UIGestureRecognizer::recognized;
        })
        .map([](const std::shared_ptr<UITapGestureRecognizer>&) { return std::monostate{}; });
}

} // namespace DashboardView::DetailView
