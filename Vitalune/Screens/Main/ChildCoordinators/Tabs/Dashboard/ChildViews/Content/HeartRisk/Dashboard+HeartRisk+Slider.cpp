/*
 * Draws a segmented bar with a name under each segment and a thumb that marks a position. The
 * setters store their value and go through setNeedsDisplay, which passes the data to the bar and
 * rebuilds the labels; draw later gives the labels their widths, once the view's width is known.
 * setProgress moves the thumb at once when the view is laid out, and otherwise stores the position
 * for draw to apply.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Slider.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {
// The thumb's travel leaves this much of the width unused, and it starts this far left of the bar.
constexpr CGFloat riskThumbAllowance = 14;
constexpr CGFloat riskThumbStart = -4;
// A width up to and including this one counts as not laid out yet.
constexpr CGFloat riskSliderLaidOutWidth = 100;
} // namespace

HeartRiskView::SliderView::SliderView() : SliderView(CGRect::zero()) {}

HeartRiskView::SliderView::SliderView(const CGRect& frame) : AppSubView(frame) {}

void HeartRiskView::SliderView::setupViews() {
    riskLineView->setBackgroundColor(UIColor::clearColor());
    riskLineView->layer()->setCornerRadius(6);
    riskLineView->setClipsToBounds(true);
    riskPoint->setImage(UIImage::named("Dashboard/HeartRisk/Slider/ico_thumb"));
    riskPoint->setContentMode(UIViewContentMode::scaleAspectFit);
    labelsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    labelsStackView->setDistribution(UIStackView::Distribution::fillProportionally);
    addSubview(riskLineView);
    addSubview(riskPoint);
    addSubview(labelsStackView);
}

void HeartRiskView::SliderView::setup() {
    AppSubView::setup();
    riskLineView->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(12);
        make.top().left().right().equalToSuperview();
    });
    riskPoint->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(20);
        // This constraint stays fixed at the bar's left edge; moveThumb shifts the thumb with a
        // transform, so moving it needs no new layout. At 20 points against the bar's 12 it sticks
        // out 4 points above and below.
        make.left().equalTo(riskLineView->leftAnchor());
        make.centerY().equalTo(riskLineView);
    });
    labelsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(riskLineView->bottomAnchor()).offset(4);
        make.left().right().bottom().equalToSuperview();
    });
}

// Like the other setters, it can be called in any order: labels appear once both names and shares
// are there, and each later call rebuilds them.
void HeartRiskView::SliderView::setColors(std::vector<UIColor> colors) {
    colors_ = std::move(colors);
    setNeedsDisplay();
}
void HeartRiskView::SliderView::setColorPercents(std::vector<double> percents) {
    colorPercents_ = std::move(percents);
    setNeedsDisplay();
}
void HeartRiskView::SliderView::setLabels(std::vector<std::string> labels) {
    labels_ = std::move(labels);
    setNeedsDisplay();
}
void HeartRiskView::SliderView::setSpacing(double spacing) {
    spacing_ = spacing;
    setNeedsDisplay();
}

void HeartRiskView::SliderView::setNeedsDisplay() {
    // The qualified call marks the view for redrawing without calling this override again; the
    // redraw sizes the labels made below.
    UIView::setNeedsDisplay();
    riskLineView->setColors(colors_);
    riskLineView->setColorPercents({colorPercents_.begin(), colorPercents_.end()});
    riskLineView->setSpacing(spacing_);
    labelsStackView->setSpacing(spacing_);

    const auto old = labelsStackView->arrangedSubviews();
    for (const auto& label : old) label->removeFromSuperview();
    if (labels_.empty() || colorPercents_.empty()) return;
    // The shares set the number of labels, not the names: three shares with two names give a blank
    // third label that keeps its segment's room, and surplus names are dropped.
    for (std::size_t i = 0; i < colorPercents_.size(); ++i) {
        auto label = Foundation::makeShared<UILabel>();
        if (i < labels_.size()) label->setText(labels_[i]);
        label->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
        label->setTextAlignment(NSTextAlignment::center);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0);
        label->setNumberOfLines(0);
        setParagraphStyle(*label, TextStyle::regular12);
        labelsStackView->addArrangedSubview(label);
    }
}

void HeartRiskView::SliderView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    const CGFloat width = bounds().size.width;
    const auto names = labelsStackView->arrangedSubviews();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double share = i < colorPercents_.size() ? colorPercents_[i] : 0;
        // Shares are fractions of the width, and each label but the last gives up one gap. At
        // width 300 with spacing 4, shares 0.25, 0.25 and 0.5 give 71, 71 and 150 points, which
        // with two gaps make 300.
        const CGFloat gap = i + 1 < names.size() ? spacing_ : 0;
        names[i]->remakeConstraints(
            [&](ConstraintMaker& make) { make.width().equalTo(width * share - gap); });
    }
    // The stored position is not cleared here, so later draws place the thumb again for the width
    // they find, until setProgress runs on a laid-out view.
    if (defaultProgress) moveThumb(*defaultProgress, width);
}

void HeartRiskView::SliderView::setProgress(double position) {
    // Brings the bounds up to date before the width is read.
    layoutIfNeeded();
    // Position 0 shows the whole slider half transparent.
    setAlpha(position == 0 ? 0.5 : 1);
    const CGFloat width = bounds().size.width;
    if (width <= riskSliderLaidOutWidth) {
        defaultProgress = position;
        return;
    }
    defaultProgress.reset();
    moveThumb(position, width);
}

void HeartRiskView::SliderView::moveThumb(double position, CGFloat width) {
    // Position runs from 0 to 100, unlike the fractional shares, and is not clamped here. At width
    // 314 the shift is -4 for 0, 146 for 50 and 296 for 100.
    const CGFloat x = (width - riskThumbAllowance) / 100 * position + riskThumbStart;
    riskPoint->setTransform(CGAffineTransform::translation(x, 0));
}

} // namespace DashboardView
