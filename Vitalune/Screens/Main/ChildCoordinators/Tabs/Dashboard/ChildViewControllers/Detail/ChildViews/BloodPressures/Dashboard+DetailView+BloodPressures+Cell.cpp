/*
 * Builds the row's view tree once and refills it for each reading. configure() triggers the build,
 * stores the reading and writes its texts into four title-over-description blocks laid side by
 * side. Reuse drops the stored reading and the subscriptions but keeps the views, so anything that
 * varies by reading has to be written again in configure(). Press feedback is a transform on the
 * card and leaves the constraints alone.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures+Cell.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <string>

namespace DashboardView::DetailView {

namespace {

using PanelText::localized;
using PanelText::namedColor;
using PanelText::setStyledText;

// Gives a block its shared look and default colours. A null titleKey leaves the title empty, as
// for the date block, whose title line is written for each reading instead.
void styleBlock(TitleDescriptionView& view, const char* titleKey, CGFloat leftInset) {
    view.setTitleLocation(TitleDescriptionView::TitleLocation::top);
    view.setStackAlignment(UIStackView::Alignment::fill);
    view.setContentInsets({0, leftInset, 0, 0});
    view.stackView->setSpacing(4);
    for (const auto& label : {view.titleLabel, view.descriptionLabel}) {
        // The columns are narrow shares of the row, so a long text may shrink to half its font
        // size before it is cut off.
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.5);
    }
    view.titleLabel->setTextColor(namedColor("primary_medium_gray"));
    view.descriptionLabel->setTextColor(namedColor("primary_gray"));
    setStyledText(*view.titleLabel, titleKey ? localized(titleKey) : std::string(),
                  TextStyle::medium13);
}

} // namespace

BloodPressuresCell::BloodPressuresCell() : BloodPressuresCell(CGRect::zero()) {}

BloodPressuresCell::BloodPressuresCell(const CGRect& frame)
    : SwipeCollectionViewCell(frame), systolicView(make<TitleDescriptionView>()),
      diastolicView(make<TitleDescriptionView>()), statusView(make<TitleDescriptionView>()),
      dateView(make<TitleDescriptionView>()) {}

void BloodPressuresCell::build() {
    // configure() calls this for every reading, so the flag stops a recycled cell from adding its
    // subviews and constraints a second time.
    if (built_) return;
    built_ = true;
    containerView->setBackgroundColor(UIColor::whiteColor());
    containerView->setAccessibilityIdentifier("history.row");
    containerView->layer()->setCornerRadius(12);
    containerView->setClipsToBounds(true);
    contentView()->addSubview(containerView);
    containerView->addSubview(stackView);
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setAlignment(UIStackView::Alignment::top);
    for (const auto& view : {systolicView, diastolicView, statusView, dateView})
        stackView->addArrangedSubview(view);
    styleBlock(*systolicView, "statistics_systolic", 0);
    styleBlock(*diastolicView, "statistics_diastolic", 13);
    styleBlock(*statusView, "dashboard_status", 13);
    styleBlock(*dateView, nullptr, 2);
    // This has to follow styleBlock(), which gives descriptions "primary_gray" and would otherwise
    // overwrite the lighter colour wanted for both date lines.
    for (const auto& label : {dateView->titleLabel, dateView->descriptionLabel}) {
        label->setTextAlignment(NSTextAlignment::right);
        label->setTextColor(namedColor("primary_medium_gray"));
    }
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.left().right().equalToSuperview().inset(16);
        // An upper bound instead of an equality lets the stack keep its natural height below the
        // 12-point top gap; the spare height of the card stays empty under it.
        make.bottom().lessThanOrEqualToSuperview();
    });
    // The three shares add up to 0.8 and dateView has no width of its own, so it takes the rest: a
    // stack 300 points wide gives 75, 75, 90 and 60.
    const auto width = stackView->widthAnchor();
    systolicView->makeConstraints([&](ConstraintMaker& make) { make.width().equalTo(width).multipliedBy(0.25); });
    diastolicView->makeConstraints([&](ConstraintMaker& make) { make.width().equalTo(width).multipliedBy(0.25); });
    statusView->makeConstraints([&](ConstraintMaker& make) { make.width().equalTo(width).multipliedBy(0.3); });
}

void BloodPressuresCell::configure(const BloodPressureMeasurement& reading) {
    build();
    // Kept so that the page's deletion() can read the reading straight from the cell.
    item = reading;
    setStyledText(*systolicView->descriptionLabel, std::to_string(reading.systolic), TextStyle::semibold15);
    setStyledText(*diastolicView->descriptionLabel, std::to_string(reading.diastolic), TextStyle::semibold15);
    const auto category = reading.category();
    // The colour depends on the category, so it is set on each call; a recycled cell would
    // otherwise keep the colour of its previous reading.
    statusView->descriptionLabel->setTextColor(namedColor(std::string(colorName(category)).c_str()));
    setStyledText(*statusView->descriptionLabel, localized(std::string(textKey(category))),
                  TextStyle::semibold15);
    setStyledText(*dateView->titleLabel,
                  PanelText::removingDots(PanelText::capitalized(monthDayString(reading.date))),
                  TextStyle::medium13);
    setStyledText(*dateView->descriptionLabel,
                  PanelText::uppercased(PanelText::shortTimeText(reading.date)), TextStyle::medium13);
}

// Clearing the item leaves a recycled cell with nothing to delete until it is configured again,
// and the new bag releases subscriptions tied to the old row.
void BloodPressuresCell::prepareForReuse() {
    SwipeCollectionViewCell::prepareForReuse();
    disposeBag = Rx::DisposeBag();
    item.reset();
}

void BloodPressuresCell::setHighlighted(bool highlighted) {
    SwipeCollectionViewCell::setHighlighted(highlighted);
    const auto options = highlighted ? UIViewAnimationOptions::curveEaseOut : UIViewAnimationOptions::curveEaseIn;
    const auto scale = highlighted ? 0.95 : 1.0;
    const auto weak = std::weak_ptr(containerView);
    // The transform is built from scratch instead of multiplied onto the current one, so repeated
    // highlights stay at 0.95 and release returns exactly to 1. The weak capture lets the card go
    // away while the block is pending.
    UIView::animate(0.15, 0, options, [weak, scale] {
        if (const auto view = weak.lock()) view->setTransform(CGAffineTransform::scale(scale, scale));
    });
}

} // namespace DashboardView::DetailView
