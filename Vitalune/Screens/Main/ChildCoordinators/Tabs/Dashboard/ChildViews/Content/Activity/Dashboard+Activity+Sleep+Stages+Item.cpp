/*
 * Builds one row with a title, a percentage, a duration and a two-part bar. The constructor takes
 * the values and writes the texts and the stage colour; setupViews then adds fonts and subviews,
 * and setup turns the stored percent into bar widths. The percent is fixed from construction on,
 * so a changed share needs a new row.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages+Item.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"

#include <algorithm>

namespace DashboardView {

using StageItem = ActivityBlackView::SleepView::StagesView::ItemView;

namespace {

// A font that can't be made leaves the label with the font it has; the colour is set either way.
void styleLabel(UILabel& label, const UIColor& color, const char* font, CGFloat size) {
    label.setTextColor(color);
    if (const auto f = UIFont::make(font, size)) label.setFont(*f);
}

} // namespace

StageItem::ItemView(const std::string& title, std::int64_t percent, const std::string& duration,
               const UIColor& color)
    : AppSubView(CGRect::zero()), percent(std::clamp<std::int64_t>(percent, 0, 100)) {
    titleLabel->setText(title);
    // The parameter hides the member of the same name, so this-> is needed to print the clamped
    // value: 130 shows as "100%" and -2 as "0%".
    percentLabel->setText(std::to_string(this->percent) + "%");
    percentLabel->setTextColor(color);
    progressCurrentView->setBackgroundColor(color);
    durationLabel->setText(duration.find('-') == std::string::npos ? duration : "0:00");
}

void StageItem::setupViews() {
    const auto faint = UIColor::whiteColor().withAlphaComponent(0.5);
    styleLabel(*titleLabel, faint, "SFProDisplay-Regular", 15);
    // Passes the label its own colour back, so the stage colour set in the constructor survives
    // the shared styling.
    styleLabel(*percentLabel, percentLabel->textColor(), "SFProDisplay-Medium", 13);
    styleLabel(*durationLabel, faint, "SFProDisplay-Semibold", 15);
    progressRestView->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.1));
    addSubview(titleLabel);
    addSubview(percentLabel);
    addSubview(durationLabel);
    addSubview(progressView);
    progressView->addSubview(progressCurrentView);
    progressView->addSubview(progressRestView);
}

void StageItem::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    durationLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(titleLabel->centerYAnchor());
        make.right().equalToSuperview();
    });
    percentLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(titleLabel->centerYAnchor());
        make.right().equalTo(durationLabel->leftAnchor()).offset(-20);
    });
    progressView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.height().equalTo(8);
        make.left().right().equalToSuperview();
    });
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(progressView->bottomAnchor()).offset(8); });
    // A full share has no rest to show: the fill takes the whole bar and the rest view gets no
    // constraints. With the 3-pt gap below, the rest would have to start beyond the bar's right
    // edge.
    if (percent == 100) {
        progressCurrentView->makeConstraints(
            [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        return;
    }
    // The divisor 100.0 keeps the fraction, where integer division would give 0 for each share
    // below 100. On a 300-pt bar, 40 % fills 120 pt and the rest runs from 123 to 300; at 0 % the
    // fill has no width and the rest starts at 3.
    progressCurrentView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.width().equalTo(progressView->widthAnchor()).multipliedBy(percent / 100.0);
    });
    progressRestView->makeConstraints([&](ConstraintMaker& make) {
        make.top().bottom().right().equalToSuperview();
        make.left().equalTo(progressCurrentView->rightAnchor()).offset(3);
    });
}

} // namespace DashboardView
