/*
 * Builds the summary page from one measurement. fill asks the interpreter for a record per ring
 * and once more for the summary text, and layoutContent stacks rings, lines and texts in a single
 * vertical chain. The rings live in the class's own horizontal stack, which is filled before it is
 * added to the container.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Summary/HRVResult+DetailView+Summary.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"

namespace HRVResult {

using HealthMonitor::InterpretationType;

void DetailView::SummaryView::styleViews() {
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::fillEqually);
    // Equal widths come from what the two gaps leave: a 343 pt row gives (343 - 16) / 3 = 109 pt
    // per ring.
    stackView->setSpacing(8);
    topSeparateLineImageView->setBackgroundColor(hexColor("#CDD1D7"));
    bottomSeparateLineImageView->setBackgroundColor(hexColor("#CDD1D7"));
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Semibold", 16));
    descriptionLabel->setNumberOfLines(0);
    instructionLabel->setTextColor(namedColor("primary_medium_black"));
    instructionLabel->setFont(font("SFProDisplay-Regular", 16));
    instructionLabel->setNumberOfLines(0);
    // Both texts are fixed for the page and independent of the measurement, so they are set with
    // the styling, as one label with a blank line between them.
    instructionLabel->setText(localized("summary_instruction") + "\n\n" +
                              localized("summary_recommendation"));
}

void DetailView::SummaryView::fill() {
    styleViews();
    // Pairs each type with its own field of item.bio, and the order here is the order from left to
    // right. A value placed beside the wrong type would show under another parameter's title and
    // band.
    const struct {
        InterpretationType type;
        double value;
    } rings[] = {{InterpretationType::stress, item.bio.stress},
                 {InterpretationType::tension, item.bio.tension},
                 {InterpretationType::energy, item.bio.energy}};
    for (const auto& ring : rings) {
        const auto record = interpreter(ring.type, item);
        // Each pass appends a ring and nothing removes earlier ones, so running fill twice on the
        // same view would give six.
        stackView->addArrangedSubview(make<SummaryItemView>(uppercased(record.title),
                                                            roundedInt(ring.value),
                                                            record.range.first,
                                                            record.range.second, true));
    }
    // Only the interpretation is used from the summary's record; its title and band don't appear
    // here.
    descriptionLabel->setText(interpreter(InterpretationType::summary, item).interpretation);
}

void DetailView::SummaryView::layoutContent() {
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             stackView, topSeparateLineImageView, descriptionLabel, bottomSeparateLineImageView,
             instructionLabel})
        containerView->addSubview(view);
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(120);
    });
    topSeparateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topSeparateLineImageView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
    });
    bottomSeparateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(15);
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
    });
    instructionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(bottomSeparateLineImageView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
        // Ends the chain that starts at the rings' top. The fixed parts add up to 192 pt, and the
        // heights of the two texts come on top of that.
        make.bottom().equalToSuperview().offset(-5);
    });
}

} // namespace HRVResult
