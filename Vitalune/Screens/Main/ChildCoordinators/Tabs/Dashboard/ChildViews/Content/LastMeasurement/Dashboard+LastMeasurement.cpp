/*
 * Builds the older last-measurement panel and switches it between an invitation to measure and the
 * last record. The static helpers hold the styling and layout that the current design's panel also
 * calls, so a change to them alters both. Setup assembles the views and binds the taps once, and
 * configure then only toggles visibility and passes the record on.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Taps.hpp"

namespace DashboardView {

using PanelText::localized;

LastMeasurementView::LastMeasurementView() : LastMeasurementView(CGRect::zero()) {}

// EmptyView is only declared in the class header; its definition comes from the include above.
LastMeasurementView::LastMeasurementView(const CGRect& frame)
    : AppSubView(frame), emptyView(make<EmptyView>()), infoView(make<MeasurementContentView>()) {}

void LastMeasurementView::styleTitleLabel(UILabel& label) {
    label.setText(localized("dashboard_last_measurement"));
    label.setTextColor(PanelText::namedColor("primary_medium_black"));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    setParagraphStyle(label, TextStyle::semibold20);
}

void LastMeasurementView::styleViewAllButton(UIButton& button) {
    styleViewAllButton(button, "dashboard_view_all");
}

void LastMeasurementView::styleViewAllButton(UIButton& button, const char* titleKey) {
    button.setTitle(localized(titleKey));
    button.setTitleColor(PanelText::namedColor("primary_medium_black"));
    button.setContentVerticalAlignment(UIControlContentVerticalAlignment::fill);
    button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
    const auto& title = button.titleLabel();
    title->setTextAlignment(NSTextAlignment::right);
    title->setText(localized(titleKey));
    setParagraphStyle(*title, TextStyle::semibold17);
}

// The empty view and the content sit in one vertical stack, and a stack view gives hidden arranged
// views no space, so hiding one lets the other take its place. Only the empty view gets a fixed
// height here.
void LastMeasurementView::assemblePanel(UIView& panel, const std::shared_ptr<UILabel>& title,
                                        const std::shared_ptr<UIButton>& viewAll,
                                        const std::shared_ptr<UIStackView>& stack,
                                        const std::shared_ptr<UIView>& empty,
                                        const std::shared_ptr<UIView>& content) {
    panel.addSubview(title);
    panel.addSubview(viewAll);
    panel.addSubview(stack);
    stack->addArrangedSubview(empty);
    stack->addArrangedSubview(content);
    title->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.left().equalToSuperview().offset(16);
    });
    viewAll->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(title);
        make.centerY().equalTo(title);
        // The button fills all the width right of the title, so its right-aligned text ends 16
        // from the panel's edge.
        make.left().equalTo(title->rightAnchor());
        make.right().equalToSuperview().offset(-16);
    });
    stack->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(title->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview();
    });
    empty->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(175); });
}

void LastMeasurementView::setupViews() {
    styleTitleLabel(*titleLabel);
    styleViewAllButton(*viewAllButton);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    // Nothing shows below the title until configure chooses a block.
    emptyView->setHidden(true);
    infoView->setHidden(true);
}

void LastMeasurementView::setup() {
    AppSubView::setup();
    assemblePanel(*this, titleLabel, viewAllButton, stackView, emptyView, infoView);
    // Bound once for the panel's life: the content's record is read at each tap, so configure need
    // not bind again. A second call would add another recogniser and send each tap twice.
    bindTakeAndOpen(emptyView->continueButton, infoView, takeMeasurementSubject,
                    openLastMeasurementSubject, disposeBag);
}

// Without a measurement the content keeps its old record, but a hidden view receives no touches,
// so that record cannot be opened by a tap. The interpreter is then unused.
void LastMeasurementView::configure(const std::optional<HealthVariability>& measurement,
                                    const MeasurementContentView::Interpreter& interpreter) {
    emptyView->setHidden(measurement.has_value());
    infoView->setHidden(!measurement.has_value());
    if (measurement) infoView->configure(*measurement, interpreter);
}

} // namespace DashboardView
