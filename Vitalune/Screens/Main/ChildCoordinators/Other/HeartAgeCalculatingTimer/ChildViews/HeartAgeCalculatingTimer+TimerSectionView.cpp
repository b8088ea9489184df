/*
 * Shows the time left until an end date and announces when that date is reached. configure()
 * either finishes at once or writes the first value and starts a repeating timer; each tick
 * compares the clock with the end date and rewrites the card. Both ways of ending go through
 * finish(), which stops the timer and then emits on timerIsOverSubject. Subscribers therefore have
 * to be in place before configure() is called, since the event can come from inside that call.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/ChildViews/HeartAgeCalculatingTimer+TimerSectionView.hpp"

#include "Foundation/Timer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/Date+TimeLeft.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

namespace {

// Sets the text and then the paragraph style, in that order, so that every text change here,
// including the one on each tick, is followed by its style.
void setText(UILabel& label, const std::string& text, TextStyle style) {
    label.setText(text);
    setParagraphStyle(label, style);
}

} // namespace

HeartAgeCalculatingTimerTimerSectionView::HeartAgeCalculatingTimerTimerSectionView()
    : HeartAgeCalculatingTimerTimerSectionView(CGRect{}) {}

HeartAgeCalculatingTimerTimerSectionView::HeartAgeCalculatingTimerTimerSectionView(
    const CGRect& frame)
    : AppSubView(frame), timerView(make<TitleDescriptionView>()) {}

// A scheduled repeating timer is kept alive by its run loop, so dropping the pointer alone would
// leave it firing after the view is gone.
HeartAgeCalculatingTimerTimerSectionView::~HeartAgeCalculatingTimerTimerSectionView() {
    if (timer) timer->invalidate();
}

void HeartAgeCalculatingTimerTimerSectionView::setup() {
    AppSubView::setup();
    const auto screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat w = screen.width / designScreenWidth;
    const CGFloat h = screen.height / designScreenHeight;

    descriptionLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(0);
    setText(*descriptionLabel, localized("heart_score_ai_calculating_score"), TextStyle::regular17);

    timerView->setBackgroundColor(UIColor::named("secondary_light_red"));
    timerView->layer()->setCornerRadius(10 * screenScaleFactor());
    timerView->setClipsToBounds(true);
    timerView->setStackAlignment(UIStackView::Alignment::center);
    timerView->stackView->setAlignment(UIStackView::Alignment::center);
    timerView->setContentInsets({16 * h, 5 * w, 16 * h, 5 * w});
    timerView->updateAlignment();
    timerView->stackView->setSpacing(6 * w);
    const auto title = timerView->titleLabel;
    title->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    title->setTextAlignment(NSTextAlignment::center);
    title->setNumberOfLines(0);
    setText(*title, localized("heart_score_result_ready_in"), TextStyle::regular17);
    timerView->descriptionLabel->setTextColor(
        UIColor::named("secondary_red").value_or(UIColor::redColor()));
    // A placeholder until configure() writes the real value; it stays in place when the countdown
    // is already over, because that path never calls updateTimeLeft().
    setText(*timerView->descriptionLabel, "23:59:59", TextStyle::medium40);

    addSubview(descriptionLabel);
    addSubview(timerView);
    descriptionLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
    });
    timerView->makeConstraints([this, w, h](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(24 * h);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview();
        make.width().equalTo(256 * w);
    });
}

// An end date equal to now counts as reached, the same boundary that tick() uses.
void HeartAgeCalculatingTimerTimerSectionView::configure(std::optional<Foundation::Date> endDate) {
    if (!endDate || *endDate <= Foundation::Date::now()) {
        finish();
        return;
    }
    // A second call replaces the running timer; otherwise two timers would tick towards different
    // end dates.
    if (timer) timer->invalidate();
    // Written right away because the timer fires for the first time only after a full second.
    updateTimeLeft(endDate);
    // The view stores the timer and the timer stores this callback, so a strong capture would form
    // a cycle and the destructor would never run. shared_from_this() also means that the view must
    // already be owned by a shared_ptr here.
    const auto weak = std::weak_ptr<HeartAgeCalculatingTimerTimerSectionView>(
        std::static_pointer_cast<HeartAgeCalculatingTimerTimerSectionView>(shared_from_this()));
    const auto end = *endDate;
    timer = Foundation::Timer::scheduledTimer(1.0, true, [weak, end](Foundation::Timer&) {
        if (const auto self = weak.lock()) self->tick(end);
    });
}

// Nothing is counted down from tick to tick. With an end at 12:00:00, a tick at 11:59:58 followed
// by a late one at 12:00:03 still finishes, on that late tick.
void HeartAgeCalculatingTimerTimerSectionView::tick(Foundation::Date endDate) {
    if (!(Foundation::Date::now() < endDate)) finish();
    updateTimeLeft(endDate);
}

// The timer is cleared before the event goes out, so a subscriber that calls configure() again
// does not have its new timer wiped afterwards.
void HeartAgeCalculatingTimerTimerSectionView::finish() {
    if (timer) timer->invalidate();
    timer.reset();
    timerIsOverSubject.onNext({});
}

void HeartAgeCalculatingTimerTimerSectionView::updateTimeLeft(
    std::optional<Foundation::Date> endDate) {
    if (!endDate) return;
    setText(*timerView->descriptionLabel, timeLeftText(*endDate, Foundation::Date::now()),
            TextStyle::medium40);
}
