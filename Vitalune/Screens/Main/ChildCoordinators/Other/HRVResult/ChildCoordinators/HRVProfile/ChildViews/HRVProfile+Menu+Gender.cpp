/*
 * Drives two looks of the same male/female control, both publishing the chosen index on a
 * changedSubject. The active selector gets its values from the control's delegate callback or
 * straight from configure(), depending on whether it has been drawn yet. The neutral selector
 * ignores its control for input and publishes taps from two buttons laid over it. Both hand
 * themselves to their control as data source, which calls for a shared_ptr to the view.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu+Gender.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Style.hpp"

using ProfileMenu = HRVProfileView::MenuView;

void HRVProfileGenderSegments::style(QWFluidSegmentedControl& control,
                                     const UIColor& selectedTextColor) {
    control.setBackgroundColor(HRVProfileStyle::color("secondary_bg_gray"));
    control.setTextColor(HRVProfileStyle::color("primary_medium_black"));
    control.setSelectedSegmentTextColor(selectedTextColor);
    control.layer()->setBorderWidth(1);
    control.layer()->setBorderColor(
        HRVProfileStyle::hex("#7199D6", 0.15).cgColor());
    control.setCornerRadius(17.5);
}

// The colour passed to the base is that of the selector, dark here and clear in the neutral view.
ProfileMenu::ActiveGenderView::ActiveGenderView()
    : HRVProfileGenderSegments(HRVProfileStyle::color("primary_medium_black")),
      segmentedControl(Foundation::makeShared<QWFluidSegmentedControl>()) {}

void ProfileMenu::ActiveGenderView::setupViews() {
    style(*segmentedControl, HRVProfileStyle::color("secondary_white"));
    addSubview(segmentedControl);
    segmentedControl->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // lock() gives a pointer only while a shared_ptr owns the view, so this cannot run from the
    // constructor. One owner is cast to both roles, data source and delegate.
    const auto self = HRVProfileStyle::weakOf(this).lock();
    segmentedControl->setDataSource(std::static_pointer_cast<QWFluidSegmentedControlDataSource>(self));
    segmentedControl->setDelegate(std::static_pointer_cast<QWFluidSegmentedControlDelegate>(self));
}

// For example, configure(1, false) before the first drawing moves to segment 1 and emits 1 here.
// configure(0, false) after it starts a slide, and 0 is emitted from the delegate callback.
// configure(1, true) goes to segment 0 and emits nothing, so the subject goes on replaying its
// earlier value.
void ProfileMenu::ActiveGenderView::configure(int index, bool isEmpty) {
    const int target = isEmpty ? 0 : index;
    if (didOnce && !isEmpty) {
        // The control tells this view (its delegate) when the slide ends, which emits.
        segmentedControl->setCurrentSegmentIndex(target, true);
        return;
    }
    // No gender: a plain, silent move, so that no segment is reported as chosen.
    const int previous = segmentedControl->currentSegment();
    segmentedControl->setCurrentSegment(target);
    if (previous != target) segmentedControl->setCurrentSegmentIndex(target, false);
    // The unanimated path emits by hand, and with no gender it stays silent so that 0 is not taken
    // for a choice of male.
    if (!isEmpty) changedSubject.onNext(index);
}

void ProfileMenu::ActiveGenderView::didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int,
                                                         int toIndex) {
    changedSubject.onNext(toIndex);
}

void ProfileMenu::ActiveGenderView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // From the first drawing on, configure() with a gender animates. Later drawings set the same
    // value again and change nothing.
    didOnce = true;
}

ProfileMenu::NotActiveGenderView::NotActiveGenderView()
    : HRVProfileGenderSegments(UIColor::clearColor()),
      segmentedControl(Foundation::makeShared<QWFluidSegmentedControl>()),
      maleButton(Foundation::makeShared<UIButton>()),
      femaleButton(Foundation::makeShared<UIButton>()) {}

void ProfileMenu::NotActiveGenderView::setupViews() {
    // The marked title gets the same colour as the others, so together with the clear selector no
    // segment looks chosen.
    style(*segmentedControl, HRVProfileStyle::color("primary_medium_black"));
    addSubview(segmentedControl);
    // Added after the control, the buttons lie above it and receive the taps. No delegate is set,
    // so the buttons are the one source of changedSubject.
    addSubview(maleButton);
    addSubview(femaleButton);
    maleButton->setAccessibilityIdentifier("profile.male");
    femaleButton->setAccessibilityIdentifier("profile.female");
    segmentedControl->setDataSource(std::static_pointer_cast<QWFluidSegmentedControlDataSource>(
        HRVProfileStyle::weakOf(this).lock()));
}

void ProfileMenu::NotActiveGenderView::setup() {
    AppSubView::setup();
    segmentedControl->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    maleButton->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.5);
    });
    const auto self = this;
    femaleButton->makeConstraints([self](ConstraintMaker& make) {
        // Starting at the centre with half the width, this button meets the male one without gap
        // or overlap: in a view 200 wide they cover 0 to 100 and 100 to 200.
        make.left().equalTo(self->centerXAnchor());
        make.top().bottom().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.5);
    });
    // The view's own disposeBag holds the subscription, so a strong capture would keep the view
    // alive.
    const auto weak = HRVProfileStyle::weakOf(this);
    // The indices must match the order of the segments, 0 for male and 1 for female. Repeated taps
    // are not filtered: two taps on the male half emit 0 twice.
    Rx::Observable<int>::merge({tap(maleButton).map([](const std::monostate&) { return 0; }),
                                tap(femaleButton).map([](const std::monostate&) { return 1; })})
        .subscribe([weak](const int& index) {
            if (const auto view = weak.lock()) view->changedSubject.onNext(index);
        })
        .disposed(disposeBag);
}
