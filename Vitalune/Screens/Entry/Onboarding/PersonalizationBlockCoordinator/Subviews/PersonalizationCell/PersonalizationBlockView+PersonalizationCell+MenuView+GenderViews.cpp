/*
 * Drives two segmented controls that publish the chosen index on changedSubject, by different
 * routes. The selected view moves its control in select and emits either directly or from the
 * delegate callback once a slide ends. The unselected view takes its index from two buttons over
 * the control and leaves the segment where it is. Since both subjects replay one value, an index
 * emitted before anybody subscribes still reaches the first subscriber.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView+GenderViews.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"

using Menu = PersonalizationCellMenuView;

namespace {

// The look both selectors share; `selectedTextColor` for the marked segment's title.
void styleGenderControl(QWFluidSegmentedControl& control, const UIColor& selectedTextColor) {
    control.setBackgroundColor(EntryStyle::color("secondary_bg_gray"));
    control.setTextColor(EntryStyle::color("primary_medium_black"));
    control.setSelectedSegmentTextColor(selectedTextColor);
    control.setTextFont(UIFont::systemFont(14, UIFont::Weight::semibold));
    control.setCornerRadius(6);
    control.setApplyCornerRadiusToSelectorView(true);
    control.setShapeStyle(QWFluidSegmentedControlShapeStyle::roundedRect);
}

// shared_from_this works only once a shared_ptr owns the view, so this must not be called from a
// constructor; setupViews and setup are its callers here.
template <class View> std::weak_ptr<View> weakView(View* view) {
    return std::static_pointer_cast<View>(view->shared_from_this());
}

} // namespace

Menu::SelectedGenderView::SelectedGenderView()
    : GenderSegmentsDataSource(EntryStyle::color("primary_medium_black")),
      segmentedControl(Foundation::makeShared<QWFluidSegmentedControl>()) {}

void Menu::SelectedGenderView::setupViews() {
    styleGenderControl(*segmentedControl, EntryStyle::color("secondary_white"));
    addSubview(segmentedControl);
    segmentedControl->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto self = weakView(this).lock();
    segmentedControl->setDataSource(std::static_pointer_cast<QWFluidSegmentedControlDataSource>(self));
    segmentedControl->setDelegate(std::static_pointer_cast<QWFluidSegmentedControlDelegate>(self));
}

void Menu::SelectedGenderView::select(std::optional<int> index) {
    const int target = index.value_or(0);
    // A slide is used only when the view has drawn and an index is given. With the control at 0
    // and nothing drawn yet, select(1) falls through, jumps to 1 and emits 1 below; after drawing,
    // it slides and didChangeFromSegmentAtIndex emits 1, so emitting here too would report the
    // choice twice.
    if (didOnce && index) {
        // The control tells this view (its delegate) when the slide ends, which emits.
        segmentedControl->setCurrentSegmentIndex(target, true);
        return;
    }
    // No gender: a plain, silent move, so that no segment is reported as chosen.
    if (segmentedControl->currentSegment() != target) {
        segmentedControl->setCurrentSegment(target);
        segmentedControl->setCurrentSegmentIndex(target, false);
    }
    if (index) changedSubject.onNext(*index);
}

void Menu::SelectedGenderView::didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int,
                                                           int toIndex) {
    changedSubject.onNext(toIndex);
}

void Menu::SelectedGenderView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    didOnce = true;
}

Menu::UnselectedGenderView::UnselectedGenderView()
    : GenderSegmentsDataSource(UIColor::clearColor()),
      segmentedControl(Foundation::makeShared<QWFluidSegmentedControl>()),
      maleButton(Foundation::makeShared<UIButton>()),
      femaleButton(Foundation::makeShared<UIButton>()) {}

void Menu::UnselectedGenderView::setupViews() {
    styleGenderControl(*segmentedControl, EntryStyle::color("primary_medium_black"));
    addSubview(segmentedControl);
    // Added after the control, the buttons lie on top of it and receive the taps in its place.
    addSubview(maleButton);
    addSubview(femaleButton);
    segmentedControl->setDataSource(
        std::static_pointer_cast<QWFluidSegmentedControlDataSource>(weakView(this).lock()));
}

void Menu::UnselectedGenderView::setup() {
    AppSubView::setup();
    segmentedControl->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    maleButton->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.5);
    });
    femaleButton->makeConstraints([self = this](ConstraintMaker& make) {
        // Starting at the centre with half the width, this button covers the right half: at 164
        // points wide, each button gets 82.
        make.left().equalTo(self->centerXAnchor());
        make.top().bottom().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.5);
    });
    // The subscription lives in the view's own disposeBag, so a strong pointer in the closure
    // would keep the view alive for good.
    const auto weak = weakView(this);
    Rx::Observable<int>::merge({tap(maleButton).map([](const std::monostate&) { return 0; }),
                                tap(femaleButton).map([](const std::monostate&) { return 1; })})
        .subscribe([weak](const int& index) {
            if (const auto view = weak.lock()) view->changedSubject.onNext(index);
        })
        .disposed(disposeBag);
}
