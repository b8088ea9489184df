/*
 * Joins the two pages, the time picker and the bottom button into one screen with two steps. Which
 * step is current is not stored separately: the hidden flag of the reminders page is the state,
 * and switchPage changes it together with the buttons. A choice on the first page sets the row
 * count and rebuilds the rows; on the second, a tapped row opens the picker and the chosen time is
 * written back to that row. The bottom button either moves on or emits the result, depending on
 * that flag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Motion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+Pages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/TimePickerView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Calendar.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwitch.hpp"

namespace OnboardingQuestionnaireDailyReminderView {

using OnboardingQuestionnaireView::color;

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame) : AppView(frame) {}

void RootView::setupViews() {
    headerView = Foundation::makeShared<UIView>();
    headerView->setBackgroundColor(color("secondary_white"));
    backButton = OnboardingQuestionnaireView::makeBackButton("primary_medium_black");
    // Matches the first page, where Skip is shown in this button's place; switchPage later flips
    // the two together.
    backButton->setHidden(true);
    backButton->setAccessibilityIdentifier("reminder.back");
    skipButton = Foundation::makeShared<UIButton>();
    skipButton->setContentEdgeInsets({8, 14, 8, 14});
    skipButton->setTitle(localized("tutorial_common_skip"));
    skipButton->setTitleColor(color("primary_medium_gray"));
    skipButton->titleLabel()->setTextAlignment(NSTextAlignment::right);
    OnboardingQuestionnaireView::setStyledText(*skipButton->titleLabel(),
                                               localized("tutorial_common_skip"), TextStyle::semibold15);
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    OnboardingQuestionnaireView::styleContentScrollView(*scrollView, scrollView->contentInset().top);
    scrollStackView = Foundation::makeShared<UIStackView>();
    scrollStackView->setAxis(UILayoutConstraintAxis::vertical);
    howOftenPageView = make<HowOftenPageView>();
    setRemindersPageView = make<SetRemindersPageView>();
    bottomGradientView = OnboardingQuestionnaireView::makeBottomGradient("secondary_white");
    nextButton = Foundation::makeShared<BounceBottomButton>();
    nextButton->setTitle(localized("tutorial_common_next"));
    // Repeated after each setTitle, here and in switchPage, so that a new title gets its
    // attributes too.
    nextButton->applyTitleAttributes();
    // Stays inactive until the first page reports a selection.
    nextButton->setActive(false);
    // Created here but not added to the view tree; its show method adds it each time a row is
    // edited.
    pickerView = make<TimePickerView>();
}

// Runs after setupViews has made the views. It also takes a shared pointer to this view, so the
// view must already be owned by one, which is not yet so in a constructor.
void RootView::setup() {
    AppView::setup();
    addSubview(headerView);
    addSubview(scrollView);
    addSubview(bottomGradientView);
    headerView->addSubview(backButton);
    headerView->addSubview(skipButton);
    scrollView->addSubview(scrollStackView);
    scrollStackView->addArrangedSubview(howOftenPageView);
    scrollStackView->addArrangedSubview(setRemindersPageView);
    bottomGradientView->addSubview(nextButton);
    setBackgroundColor(color("secondary_white"));
    // Both pages sit in one stack, and a hidden arranged view takes no room there, so the visible
    // page alone sets the content height. This flag also marks the first page as current.
    setRemindersPageView->setHidden(true);

    headerView->makeConstraints([](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    OnboardingQuestionnaireView::layoutHeaderBackButton(*this, *backButton);
    // Skip can be centred on the back button even while that is hidden, since hiding a plain
    // subview does not remove it from layout.
    skipButton->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-14);
        make.centerY().equalTo(backButton->centerYAnchor());
    });
    OnboardingQuestionnaireView::layoutPagedContent(*this, headerView->bottomAnchor(), *scrollView,
                                                    scrollStackView, bottomGradientView, nextButton);

    // The subscriptions below live in this view's dispose bag, so they hold the view weakly to
    // avoid a cycle.
    const std::weak_ptr<RootView> weak = std::static_pointer_cast<RootView>(shared_from_this());
    backPanGesture = OnboardingQuestionnaireView::addBackSwipeRecognizer(*this, [weak](UIPanGestureRecognizer& pan) {
        if (const auto self = weak.lock()) self->backActionPanGesture(pan);
    });
    tap(backButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->switchPage(false);
        })
        .disposed(disposeBag);
    howOftenPageView->optionsWasUpdatedSubject.asObservable()
        .subscribe([weak](const std::vector<std::size_t>& selection) {
            const auto self = weak.lock();
            if (!self) return;
            self->nextButton->setActive(!selection.empty());
            // The index is zero-based: the third option, index 2, gives 3 rows at 8:00, 12:00 and
            // 18:00. The empty case is tested first because front() on an empty vector is
            // undefined.
            self->setRemindersPageView->reminderCount = selection.empty() ? 1 : selection.front() + 1;
            // Must follow the new count, which it reads. Rebuilding here and not in switchPage
            // means that going back and forward again with the same choice keeps edited times,
            // while another choice resets them.
            self->setRemindersPageView->reloadReminders();
        })
        .disposed(disposeBag);
    setRemindersPageView->reminderWasTapped.asObservable()
        .subscribe([weak](const std::shared_ptr<ImageLabelView>& row) {
            if (const auto self = weak.lock()) self->editReminder(row);
        })
        .disposed(disposeBag);
    pickerView->selectedTimeDateSubject.asObservable()
        .subscribe([weak](const Foundation::Date& date) {
            if (const auto self = weak.lock()) self->reminderTimeChosen(date);
        })
        .disposed(disposeBag);
    tap(nextButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->nextButtonTapped();
        })
        .disposed(disposeBag);
}

// The scrollable size is copied from the stack's frame on each layout pass, so it follows a page
// switch or a change in the number of rows.
void RootView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize(scrollStackView->frame().size);
}

// The one place that changes the page after setup. Labels, page visibility and the header buttons
// follow the same flag, so exactly one of Back and Skip shows. Code that hides a page elsewhere
// would leave the button title and the header out of step.
void RootView::switchPage(bool isSetRemindersPage) {
    nextButton->setTitle(localized(isSetRemindersPage ? "onboarding_questionnaire_set_reminders_button"
                                                      : "tutorial_common_next"));
    nextButton->applyTitleAttributes();
    howOftenPageView->setHidden(isSetRemindersPage);
    setRemindersPageView->setHidden(!isSetRemindersPage);
    backButton->setHidden(!isSetRemindersPage);
    skipButton->setHidden(isSetRemindersPage);
    // Going back leaves the active state as it is, since the selection on the first page is still
    // there.
    if (isSetRemindersPage) nextButton->setActive(true);
    OnboardingQuestionnaireView::addPushTransition(*scrollView, isSetRemindersPage);
}

void RootView::nextButtonTapped() {
    // A hidden reminders page means the first page is showing, so this tap moves on and emits no
    // result. The tracked number is the chosen count, for example 2 for the second option.
    if (setRemindersPageView->isHidden()) {
        AnalyticsService::shared()->track(AnalyticsEvent::onboardingQuestionnaire(
            AnalyticsOnboardingQuestionnaireEvent::reminderTapped(
                static_cast<std::int64_t>(setRemindersPageView->reminderCount))));
        switchPage(true);
        return;
    }
    // The dates go out even when the switch is off, so the receiver must look at the flag and not
    // at whether the list is empty.
    setRemindersSubject.onNext(
        {setRemindersPageView->allowRemindersSwitch->isOn(), setRemindersPageView->reminderDates()});
}

// The picker opens at the row's kept time, so a time whose text the locale's formats cannot read
// back still opens where it is.
void RootView::editReminder(const std::shared_ptr<ImageLabelView>& row) {
    const auto time = setRemindersPageView->time(*row);
    pickerView->show(std::static_pointer_cast<UIView>(shared_from_this()));
    pickerView->pickerView->setDate(time ? SetRemindersPageView::timeOnlyDate(*time)
                                         : Foundation::Date::now());
}

// Takes the hour and minute of the picked moment and drops its day: a date at 9:45 becomes {9,
// 45}. With no row tapped yet there is nothing to change, and setTime ignores a row that has since
// been replaced.
void RootView::reminderTimeChosen(Foundation::Date date) {
    const auto& row = setRemindersPageView->selectedView;
    if (!row) return;
    const auto parts = Foundation::Calendar::current().dateComponents(
        {Foundation::Calendar::Component::hour, Foundation::Calendar::Component::minute}, date);
    setRemindersPageView->setTime(row, {parts.hour.value_or(0), parts.minute.value_or(0)});
}

// The recognizer covers the whole root view, so the first page, which has nothing to return to, is
// ruled out here. The completion takes the same path as the back button.
void RootView::backActionPanGesture(UIPanGestureRecognizer& pan) {
    if (setRemindersPageView->isHidden()) return;
    const std::weak_ptr<RootView> weak = std::static_pointer_cast<RootView>(shared_from_this());
    OnboardingQuestionnaireView::followBackSwipe(pan, *this, *scrollView, [weak] {
        if (const auto self = weak.lock()) self->switchPage(false);
    });
}

} // namespace OnboardingQuestionnaireDailyReminderView
