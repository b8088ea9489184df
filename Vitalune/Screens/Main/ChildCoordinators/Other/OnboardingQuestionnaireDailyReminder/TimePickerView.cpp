/*
 * Shows a time wheel with a toolbar over a dimmed backdrop, sliding both up from below and back
 * down. One instance serves many openings: show attaches it to a view and hide detaches it once
 * the slide has ended. Done publishes the wheel's date before hiding, whereas Cancel and a tap on
 * the backdrop hide it without publishing a time. The owner sets the wheel's date itself, as show
 * leaves it unchanged.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/TimePickerView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/PickerToolbar.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

namespace {

// When the named font cannot be loaded, the button keeps the font it has.
void setTitleFont(UIButton& button, const char* font) {
    if (const auto loaded = UIFont::make(font, 16)) button.titleLabel()->setFont(*loaded);
}

} // namespace

TimePickerView::TimePickerView() : TimePickerView(CGRect::zero()) {}

TimePickerView::TimePickerView(const CGRect& frame) : AppSubView(frame) {}

void TimePickerView::setupViews() {
    tapView = Foundation::makeShared<UIView>();
    tapView->setAccessibilityIdentifier("timePicker.backdrop");
    toolbarView = Foundation::makeShared<UIView>();
    toolbarView->setBackgroundColor(UIColor::whiteColor());
    cancelButton = Foundation::makeShared<UIButton>();
    cancelButton->setTitle(localized("common_words_cancel"));
    // Grey stands in if the colour text cannot be parsed.
    cancelButton->setTitleColor(UIColor::make("#A7B0B8").value_or(UIColor::grayColor()));
    setTitleFont(*cancelButton, "SFProDisplay-Regular");
    titleLabel = Foundation::makeShared<UILabel>();
    titleLabel->setText(localized("onboarding_questionnaire_set_reminder"));
    titleLabel->setTextColor(OnboardingQuestionnaireView::color("primary_medium_gray"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 16)) titleLabel->setFont(*font);
    doneButton = Foundation::makeShared<UIButton>();
    doneButton->setTitle(localized("health_report_done"));
    doneButton->setTitleColor(OnboardingQuestionnaireView::color("primary_medium_black"));
    setTitleFont(*doneButton, "SFProDisplay-Semibold");
    pickerView = Foundation::makeShared<UIDatePicker>();
    pickerView->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    pickerView->setDatePickerMode(UIDatePicker::Mode::time);
    pickerView->setBackgroundColor(OnboardingQuestionnaireView::color("secondary_white"));
    pickerView->setTextColor(UIColor::blackColor());
}

// Needs the views from setupViews, and ownership by a shared pointer for the weak handle taken
// below.
void TimePickerView::setup() {
    AppSubView::setup();
    addSubview(tapView);
    addSubview(toolbarView);
    addSubview(pickerView);
    toolbarView->addSubview(cancelButton);
    toolbarView->addSubview(titleLabel);
    toolbarView->addSubview(doneButton);
    setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.4));

    layOutPickerToolbar(toolbarView, cancelButton, titleLabel, doneButton, pickerView, 52, 0.05);
    // Covers just the area above the toolbar, so touches on the toolbar or the wheel do not count
    // as backdrop taps.
    tapView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(toolbarView->topAnchor());
    });
    pickerView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        // The height follows the width: 400 points wide gives 324 high.
        make.height().equalTo(pickerView->widthAnchor()).multipliedBy(0.81);
    });

    const std::weak_ptr<TimePickerView> weak =
        std::static_pointer_cast<TimePickerView>(shared_from_this());
    tap(cancelButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->hide(true);
        })
        .disposed(disposeBag);
    tap(doneButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->done();
        })
        .disposed(disposeBag);
    OnboardingQuestionnaireView::recognizedTaps(tapView)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->hide(true);
            // Tells listeners that the backdrop was used, which Cancel does not do; the hide has
            // already begun by then.
            self->tapViewTappedSubject.onNext({});
        })
        .disposed(disposeBag);
}

// The distance that moves toolbar and wheel fully below the bottom edge: with heights of 50 and
// 324 it is 374. A translation leaves a frame's size alone, so the result is the same while the
// views are already lowered.
CGAffineTransform TimePickerView::loweredTransform() const {
    return CGAffineTransform::translation(
        0, pickerView->frame().size.height + toolbarView->frame().size.height);
}

void TimePickerView::show(const std::shared_ptr<UIView>& superview) {
    superview->addSubview(std::static_pointer_cast<UIView>(shared_from_this()));
    // Remade on each opening, because the same view is attached again after an earlier removal and
    // should not gather a second set of constraints.
    remakeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Layout has to finish before loweredTransform is read; on a first opening the frames would
    // otherwise still be empty and the slide would have no distance.
    superview->layoutIfNeeded();
    // Transparency and the lowered position are set outside the animation block to form its
    // starting point; the block then names the end state.
    setAlpha(0);
    const auto lowered = loweredTransform();
    toolbarView->setTransform(lowered);
    pickerView->setTransform(lowered);
    const std::weak_ptr<TimePickerView> weak =
        std::static_pointer_cast<TimePickerView>(shared_from_this());
    UIView::animate(0.3, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->setAlpha(1);
        self->toolbarView->setTransform(CGAffineTransform::identity());
        self->pickerView->setTransform(CGAffineTransform::identity());
    });
}

// With animated false the duration is 0, and the same two closures still apply: the first lowers
// and fades, the second detaches.
void TimePickerView::hide(bool animated) {
    const std::weak_ptr<TimePickerView> weak =
        std::static_pointer_cast<TimePickerView>(shared_from_this());
    UIView::animate(
        animated ? 0.2 : 0,
        [weak] {
            const auto self = weak.lock();
            if (!self) return;
            self->setAlpha(0);
            const auto lowered = self->loweredTransform();
            self->toolbarView->setTransform(lowered);
            self->pickerView->setTransform(lowered);
        },
        [weak](bool) {
            // A picker shown again before this slide ended stays.
            const auto self = weak.lock();
            // Alpha holds the last value assigned, not the one on screen mid-fade. If show runs
            // 0.1 seconds into the 0.2 second slide, it has set alpha to 1, and this late
            // completion leaves the view attached.
            if (self && self->alpha() == 0) self->removeFromSuperview();
        });
}

// The date is stored first, so a subscriber that reads selectedTimeDate sees the new value, and
// the event goes out before the slide starts, so the row behind already shows the new time as the
// picker leaves.
void TimePickerView::done() {
    selectedTimeDate = pickerView->date();
    selectedTimeDateSubject.onNext(selectedTimeDate);
    hide(true);
}
