/*
 * Shows one statistic in two passes. fill writes the interpreter's record into the labels and
 * decides whether the separator is hidden; layoutContent then chains the views from top to bottom
 * and reads that hidden flag, so it needs fill to have run first. The bar starts at zero width,
 * and the first draw animates it to its share, because the stack's real width is known only after
 * layout. didOnce keeps later redraws from starting the animation again.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Statistical/HRVResult+DetailView+Statistical.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Statistical/HRVResult+StatisticalItem.hpp"

namespace HRVResult {

using HealthMonitor::InterpretationType;

void DetailView::StatisticalView::styleViews() {
    valueLabel->setTextColor(namedColor("primary_medium_black"));
    valueLabel->setFont(font("SFProDisplay-Regular", 40));
    stateLabel->setFont(font("SFProDisplay-Semibold", 16));
    normaLabel->setTextColor(hexColor("#7C848A"));
    normaLabel->setFont(font("SFProDisplay-Regular", 16));
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Semibold", 16));
    descriptionLabel->setNumberOfLines(0);
    separateLineImageView->setBackgroundColor(hexColor("#CDD1D7"));
    paramDescriptionLabel->setTextColor(namedColor("primary_medium_black"));
    paramDescriptionLabel->setFont(font("SFProDisplay-Regular", 16));
    paramDescriptionLabel->setNumberOfLines(0);
    progressEmptyImageView->setBackgroundColor(hexColor("#CDD1D7", 0.25));
    // The coloured part and the grey remainder share this row: fixing the first one's width leaves
    // the rest, less the 3 pt gap, to the second.
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(3);
}

void DetailView::StatisticalView::fill() {
    styleViews();
    const auto record = interpreter(type, item);
    // The unit is appended directly, so any space between number and unit has to come from one of
    // the two strings.
    valueLabel->setText(statisticalValueText(type, statisticalValue(type, item)) + record.unit);
    stateLabel->setText(record.range.first);
    stateLabel->setTextColor(record.range.second);
    normaLabel->setText("| " + record.standard);
    progressImageView->setBackgroundColor(record.range.second);
    descriptionLabel->setText(record.interpretation);
    paramDescriptionLabel->setText(record.description);
    stateLabel->sizeToFit();
    normaLabel->sizeToFit();
    // cv hides the separator whatever its record holds, while pnn50 hides it only when the
    // interpretation text is empty.
    const bool noInterpretation = type == InterpretationType::cv ||
                                  (type == InterpretationType::pnn50 && record.interpretation.empty());
    separateLineImageView->setHidden(noInterpretation);
}

void DetailView::StatisticalView::layoutContent() {
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             valueLabel, stateLabel, normaLabel, stackView, descriptionLabel,
             separateLineImageView, paramDescriptionLabel})
        containerView->addSubview(view);
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().equalToSuperview();
    });
    stateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->bottomAnchor());
        make.left().equalToSuperview();
    });
    normaLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(stateLabel);
        make.left().equalTo(stateLabel->rightAnchor()).offset(4);
    });
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(8);
        make.left().right().equalToSuperview();
        make.top().equalTo(normaLabel->bottomAnchor()).offset(15);
    });
    // This zero width is the starting point that draw later updates.
    progressImageView->makeConstraints([](ConstraintMaker& make) { make.width().equalTo(0); });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
    });
    separateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
    });
    // A hidden view still takes part in constraints. With an empty interpretation, hanging the
    // text from the line would leave 15 + 10 + 1 + 15 = 41 pt under the bar instead of 15.
    const bool closesGap = separateLineImageView->isHidden();
    paramDescriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        if (closesGap)
            make.top().equalTo(stackView->bottomAnchor()).offset(15);
        else
            make.top().equalTo(separateLineImageView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
        // Pinning the last view to the bottom closes the vertical chain, which lets the texts
        // determine the container's height.
        make.bottom().equalToSuperview();
    });
    setNeedsDisplay();
}

// Reads the same statistic as the value label, so bar and number can't disagree about their
// source.
double DetailView::StatisticalView::barPercentage() const {
    return statisticalBarPercentage(statisticalValue(type, item), statisticalFullScale(type, profile));
}

void DetailView::StatisticalView::draw(const CGRect& rect) {
    ContentView::draw(rect);
    if (didOnce) return;
    didOnce = true;
    // With a 300 pt stack and 40 per cent this gives 120 pt, leaving 177 pt of grey after the gap.
    const CGFloat width = stackView->bounds().size.width * barPercentage() / 100;
    // The animation block holds the view weakly, so it neither extends the page's life nor touches
    // a page that is gone.
    const std::weak_ptr<StatisticalView> weak =
        std::static_pointer_cast<StatisticalView>(shared_from_this());
    UIView::animate(1.0, [weak, width] {
        const auto self = weak.lock();
        if (!self) return;
        self->progressImageView->updateConstraints(
            [&](ConstraintMaker& make) { make.width().equalTo(width); });
        // Laying out inside the block is what animates the change; otherwise the new width would
        // simply appear at the next layout pass.
        self->layoutIfNeeded();
    });
}

} // namespace HRVResult
