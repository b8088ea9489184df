/*
 * Runs a date sheet that serves one opening: `configure` sets the picker and slides the sheet in,
 * and the save button, the close button and the backdrop all end in `close`, which slides it away
 * and emits on `didCloseSubject`. `closed_` is set there and never cleared, so it both stops a
 * second result and tells `layoutSubviews` to hold the sheet down. Another opening therefore needs
 * a new view.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Calendar.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

using CalendarView = AddBloodPressureView::CalendarView;

CalendarView::CalendarView() : AppSubView(CGRect::zero()) {}

void CalendarView::setupViews() {
    setUserInteractionEnabled(false);
    backgroundView->setBackgroundColor(UIColor{0, 0, 0, 0.3});
    backgroundView->setAlpha(0);
    const bool dark =
        UIScreen::mainScreen()->traitCollection().userInterfaceStyle == UIUserInterfaceStyle::dark;
    const UIColor sheet = dark ? UIColor{0, 0, 0, 0.8} : UIColor::whiteColor();
    menuView->setBackgroundColor(sheet);
    menuBottomView->setBackgroundColor(sheet);
    if (auto image = UIImage::named("Stats/AddBloodPressure/ico_close")) {
        // Template rendering lets the white tint below colour the icon; the original rendering
        // would ignore it.
        closeButton->setImage(image->withRenderingMode(dark ? UIImage::RenderingMode::alwaysTemplate
                                                            : UIImage::RenderingMode::alwaysOriginal));
        if (dark) closeButton->setTintColor(UIColor::whiteColor());
    }
    closeButton->setAccessibilityIdentifier("calendar.close");
    datePicker->setDatePickerMode(UIDatePicker::Mode::dateAndTime);
    datePicker->setPreferredDatePickerStyle(UIDatePicker::Style::inline_);
    saveButton->setScale(0.95);
    saveButton->setSpringBounciness(10);
    saveButton->setBackgroundColor(DashboardView::PanelText::namedColor("secondary_rudedov_pink"));
    saveButton->setTitle(DashboardView::PanelText::localized("statistics_save"));
    saveButton->setTitleColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("Poppins-Bold", 18)) saveButton->titleLabel()->setFont(*font);
    saveButton->layer()->setCornerRadius(12);
    saveButton->setClipsToBounds(true);
    saveButton->setAccessibilityIdentifier("calendar.save");
    // The order sets the depth: backdrop, then the bottom strip, then the sheet. The strip stays
    // still behind the sheet and fills the gap at the lower edge when the spring carries the sheet
    // past its place.
    addSubview(backgroundView);
    addSubview(menuBottomView);
    addSubview(menuView);
    menuView->addSubview(closeButton);
    menuView->addSubview(datePicker);
    menuView->addSubview(saveButton);
}

void CalendarView::setup() {
    AppSubView::setup();
    backgroundView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    menuView->makeConstraints([](ConstraintMaker& make) { make.left().bottom().right().equalToSuperview(); });
    menuBottomView->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(50);
        make.left().bottom().right().equalToSuperview();
    });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(44);
        make.top().equalToSuperview().offset(22);
        make.right().equalToSuperview().offset(-14);
    });
    datePicker->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(closeButton->bottomAnchor()).offset(8);
        make.centerX().equalToSuperview();
        make.left().equalToSuperview().offset(24);
    });
    saveButton->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(24);
        make.top().equalTo(datePicker->bottomAnchor()).offset(18);
        make.centerX().equalToSuperview();
        make.height().equalTo(56);
        // Completes the chain of constraints that gives the sheet its height: 22 + 44 + 8 + 18 +
        // 56 + 27 = 175 points, plus the picker and the bottom safe area. The guide is this view's
        // own, so a change of its safe area changes the sheet's height.
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-27);
    });
    const auto weak = std::weak_ptr(std::static_pointer_cast<CalendarView>(shared_from_this()));
    tap(saveButton)
        .subscribe([weak](std::monostate) {
            if (const auto self = weak.lock()) self->close(self->datePicker->date());
        })
        .disposed(disposeBag);
    tap(closeButton)
        .subscribe([weak](std::monostate) {
            if (const auto self = weak.lock()) self->close(std::nullopt);
        })
        .disposed(disposeBag);
    const auto backdrop = Foundation::makeShared<UITapGestureRecognizer>();
    // The recogniser sits on the backdrop, a sibling of the sheet, so taps on the sheet do not
    // close it.
    backgroundView->addGestureRecognizer(backdrop);
    gestureEvents(backdrop)
        .filter([](const auto& r) { return r->state() == UIGestureRecognizer::recognized; })
        .subscribe([weak](const auto&) {
            if (const auto self = weak.lock()) self->close(std::nullopt);
        })
        .disposed(disposeBag);
}

void CalendarView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The rounded shape depends on the bounds, so it is made anew on each layout.
    roundCorners(*menuView, UIRectCorner::topLeft | UIRectCorner::topRight, 30);
    // A closed sheet stays down by its own height when it changes: the keyboard of the field
    // focused after the close raises the safe area its save button stands on, and lengthens it.
    if (closed_)
        menuView->setTransform(CGAffineTransform::translation(0, menuView->bounds().size.height));
}

void CalendarView::configure(Foundation::Date date) {
    // One reading of the clock gives both the year and the latest time, so the two ends agree even
    // at the turn of the year. Opened on 2 January, the picker goes back no further than the day
    // before.
    const auto now = Foundation::Date::now();
    const auto calendar = Foundation::Calendar::current();
    const auto year = calendar.component(Foundation::Calendar::Component::year, now);
    datePicker->setMaximumDate(now);
    datePicker->setMinimumDate(calendar.date(Foundation::DateComponents{year, 1, 1}));
    datePicker->setDate(date);
    show();
}

void CalendarView::show() {
    // A new view has no size until it is laid out; without this the height below would be 0 and
    // the sheet would appear in place instead of sliding.
    layoutIfNeeded();
    setUserInteractionEnabled(true);
    backgroundView->setAlpha(0);
    menuBottomView->setAlpha(0);
    const auto height = menuView->bounds().size.height;
    menuView->setTransform(CGAffineTransform::translation(0, height));
    const auto weak = std::weak_ptr(std::static_pointer_cast<CalendarView>(shared_from_this()));
    UIView::animate(0.3, [weak] {
        if (const auto self = weak.lock()) {
            self->backgroundView->setAlpha(1);
            self->menuBottomView->setAlpha(1);
        }
    });
    UIView::animate(0.6, 0, 0.7, 0.7, 0, [weak] {
        if (const auto self = weak.lock()) self->menuView->setTransform(CGAffineTransform::identity());
    });
}

void CalendarView::hide() {
    // The view still covers the whole screen after closing, so it has to stop taking touches, or
    // the fields beneath could not be tapped.
    setUserInteractionEnabled(false);
    // The strip does not slide, so it goes at once; otherwise it would show at the lower edge as
    // the sheet sinks.
    menuBottomView->setAlpha(0);
    const auto height = menuView->bounds().size.height;
    const auto weak = std::weak_ptr(std::static_pointer_cast<CalendarView>(shared_from_this()));
    UIView::animate(0.3, [weak, height] {
        if (const auto self = weak.lock()) {
            self->backgroundView->setAlpha(0);
            self->menuView->setTransform(CGAffineTransform::translation(0, height));
        }
    });
}

void CalendarView::close(std::optional<Foundation::Date> date) {
    if (closed_) return;
    // Set before the signal, because the entry view reacts to it by focusing a field, and the
    // layout that follows must find the sheet closed.
    closed_ = true;
    hide();
    didCloseSubject.onNext(date);
}
