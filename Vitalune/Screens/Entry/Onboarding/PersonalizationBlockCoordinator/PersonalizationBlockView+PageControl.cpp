/*
 * Draws progress as a row of equal bars that is rebuilt as a whole and then coloured from the
 * left. The bars live both in the stack view, which lays them out, and in pageViews, and
 * reloadPages() renews the two together.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+PageControl.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIStackView.hpp"

using Control = PersonalizationBlockViewPageControl;

Control::PersonalizationBlockViewPageControl()
    : tintColot(EntryStyle::color("#DBE1E9")), selectedColor(EntryStyle::color("#FF003F")),
      stackView(Foundation::makeShared<UIStackView>()) {}

void Control::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setSpacing(8);
    stackView->setDistribution(UIStackView::Distribution::fillEqually);
    addSubview(stackView);
}

void Control::setup() {
    AppSubView::setup();
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(16);
        make.centerY().equalToSuperview();
        make.height().equalTo(4);
    });
    reloadPages();
}

void Control::reloadPages() {
    // Walks a copy of the list, because removing a bar changes the stack view's own list and would
    // invalidate the iteration.
    for (const auto& bar : std::vector(stackView->arrangedSubviews())) {
        stackView->removeArrangedSubview(bar);
        bar->removeFromSuperview();
    }
    pageViews.clear();
    // The bound is inclusive: 2 makes three bars, 0 makes one and -1 makes none.
    for (int i = 0; i <= numberOfPages; ++i) {
        const auto bar = Foundation::makeShared<UIView>();
        bar->setBackgroundColor(tintColot);
        bar->layer()->setCornerRadius(2);
        stackView->addArrangedSubview(bar);
        pageViews.push_back(bar);
    }
    // The animation block holds the control weakly, so it does nothing if the control has gone.
    const auto weak = std::weak_ptr<Control>(std::static_pointer_cast<Control>(shared_from_this()));
    UIView::animate(0.25, [weak] {
        if (const auto self = weak.lock()) self->updateCurrentPage();
    });
}

void Control::updateCurrentPage() {
    const auto& bars = stackView->arrangedSubviews();
    // The second bound stops at the last bar when currentPage is larger than the row; a negative
    // page fills nothing.
    for (int i = 0; i <= currentPage && i < static_cast<int>(bars.size()); ++i)
        bars[static_cast<std::size_t>(i)]->setBackgroundColor(selectedColor);
}
