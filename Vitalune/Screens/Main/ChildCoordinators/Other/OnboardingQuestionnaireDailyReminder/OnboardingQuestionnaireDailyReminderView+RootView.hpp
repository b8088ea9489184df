#pragma once
// The daily-reminder set-up's root view: page 1 asks how often, page 2 lists the reminder times
// with the allow switch. Next moves to page 2; back (button or swipe) returns; a tapped time opens
// the time picker at that row's time. On page 2 the button emits (allowed, one date per row) on
// `setRemindersSubject`. Skip (page 1 only) is bound by the controller. Made with
// make<RootView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <utility>
#include <vector>

class BounceBottomButton;
class GradientView;
class ImageLabelView;
class OneTouchScrollView;
class TimePickerView;
class UIButton;
class UIPanGestureRecognizer;
class UIStackView;

namespace OnboardingQuestionnaireDailyReminderView {

class HowOftenPageView;
class SetRemindersPageView;

// The screen's result: whether reminders are allowed, and the time-only date of each row.
struct Reminders {
    bool isTurnedOn = true;
    std::vector<Foundation::Date> dates;
};

class RootView : public AppView {
public:
    RootView();
    explicit RootView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "OnboardingQuestionnaireDailyReminderView";
    }

    Rx::PublishSubject<Reminders> setRemindersSubject;
    std::shared_ptr<UIView> headerView;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UIButton> skipButton;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> scrollStackView;
    std::shared_ptr<HowOftenPageView> howOftenPageView;
    std::shared_ptr<SetRemindersPageView> setRemindersPageView;
    std::shared_ptr<GradientView> bottomGradientView;
    std::shared_ptr<BounceBottomButton> nextButton;
    std::shared_ptr<TimePickerView> pickerView;
    std::shared_ptr<UIPanGestureRecognizer> backPanGesture;

    void switchPage(bool isSetRemindersPage);
    void nextButtonTapped();
    void backActionPanGesture(UIPanGestureRecognizer& pan);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void editReminder(const std::shared_ptr<ImageLabelView>& row);
    void reminderTimeChosen(Foundation::Date date);
};

} // namespace OnboardingQuestionnaireDailyReminderView
