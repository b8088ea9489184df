/*
 * Two buttons act as one exclusive choice, with selectedIndex as the single source for their look.
 * A tap runs through choose, which stores the index, restyles both buttons and only then reports
 * the matching filter to the delegate. setupViews must have put the subviews in place before setup
 * ties them to their superview and subscribes to the taps.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Filter/CommunityView+PostExplorerView+FilterHeaderView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"

namespace CommunityView::PostExplorerView {

namespace {

// The chosen button also stops taking touches, so tapping it again cannot reach choose and report
// the same order twice.
void style(UIButton& button, bool selected) {
    using CommunityStyle::hex;
    button.setBackgroundColor(selected ? hex("#2B4855") : hex("#F2F2F2"));
    button.layer()->setBorderColor(selected ? UIColor::clearColor().cgColor()
                                            : hex("#BDBDBD").cgColor());
    button.setTitleColor(selected ? UIColor::whiteColor() : hex("#1F242B"));
    button.setUserInteractionEnabled(!selected);
}

void prepare(BouncingButton& button, const char* title) {
    button.setScale(0.95);
    button.setSpringBounciness(10);
    button.setTitle(title);
    button.titleLabel()->setFont(CommunityStyle::font("Poppins-Medium", 15));
    button.layer()->setBorderWidth(1);
    button.layer()->setCornerRadius(15);
    button.setClipsToBounds(true);
    button.setAdjustsImageWhenHighlighted(false);
    button.setAdjustsImageWhenDisabled(false);
}

} // namespace

void FilterHeaderView::applyAppearance() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setZPosition(10);
    // Moves the index off its initial -1, which updateButtons would ignore, so the first styling
    // takes effect.
    selectedIndex = 0;
    updateButtons();
}

void FilterHeaderView::updateButtons() {
    if (selectedIndex != 0 && selectedIndex != 1) return;
    style(*topButton, selectedIndex == 0);
    style(*newestButton, selectedIndex == 1);
}

void FilterHeaderView::setupViews() {
    prepare(*topButton, "Top");
    prepare(*newestButton, "Newest");
    applyAppearance();
    separateLineImageView->setBackgroundColor(CommunityStyle::hex("#F2F2F2"));
    separateLineImageView->setHidden(true);
    addSubview(topButton);
    addSubview(newestButton);
    addSubview(separateLineImageView);
}

void FilterHeaderView::setup() {
    AppSubView::setup();
    // The buttons sit 15 points either side of the centre line: a 30 point gap, and 136 + 30 + 136
    // = 302 points across in all.
    topButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.right().equalTo(centerXAnchor()).offset(-15);
        make.size().equalTo(CGSize{136, 32});
    });
    newestButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalTo(centerXAnchor()).offset(15);
        make.size().equalTo(CGSize{136, 32});
    });
    separateLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
    // The subscriptions live in this view's own dispose bag, so a strong capture would keep the
    // view alive through itself.
    const auto weak = CommunityStyle::weakOf(this);
    for (const auto& [button, index] : {std::pair{topButton, 0}, std::pair{newestButton, 1}}) {
        // The index is copied into the closure because the pair it comes from is gone once the
        // loop ends.
        tap(button)
            .subscribe([weak, index = index](const std::monostate&) {
                if (const auto self = weak.lock()) self->choose(index);
            })
            .disposed(disposeBag);
    }
}

// With no living delegate the buttons still change, but no order is reported.
void FilterHeaderView::choose(int index) {
    selectedIndex = index;
    updateButtons();
    if (const auto target = delegate.lock())
        target->filterDidChange(index == 1 ? CommunityPostExplorerFilter::newest
                                           : CommunityPostExplorerFilter::top);
}

} // namespace CommunityView::PostExplorerView
