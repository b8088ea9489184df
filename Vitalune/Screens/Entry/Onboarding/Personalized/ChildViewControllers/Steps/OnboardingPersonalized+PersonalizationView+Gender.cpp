/*
 * Shows the three gender rows and keeps one of them lit. The base step's setup calls fillPicker,
 * which lights the first row, and at its end layoutPicker, which stacks the rows and gives each a
 * tap recogniser. A tap then runs through its subscription to choose, which stores the row's key
 * and repaints all three rows.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Gender.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

using GenderView = OnboardingPersonalizedViewPersonalizationViewGenderView;

namespace {

const char* const genderDescription =
    "The typical resting heart rate for men ranges from 70 to 72 beats per minute (bpm), whereas "
    "for women, it generally falls between 78 and 82 bpm. This variation is linked to the size "
    "discrepancy in heart dimensions, with females typically having smaller hearts compared to "
    "males. To receive personalized and accurate heart health recommendations, kindly specify "
    "your gender.";

} // namespace

GenderView::OnboardingPersonalizedViewPersonalizationViewGenderView()
    : StepView("OnboardingPersonalized/ico_gender", genderDescription, "Your gender",
               AnalyticsOnboardingEvent::genderPassed()),
      maleItemView(make<ItemView>("Male")), femaleItemView(make<ItemView>("Female")),
      otherItemView(make<ItemView>("Other")) {}

// Built on first use and then kept, so both calls in layoutPicker reach the same stack.
const std::shared_ptr<UIStackView>& GenderView::stackView() {
    if (!stackView_) {
        stackView_ = Foundation::makeShared<UIStackView>(
            std::vector<std::shared_ptr<UIView>>{maleItemView, femaleItemView, otherItemView});
        stackView_->setAxis(UILayoutConstraintAxis::vertical);
        stackView_->setDistribution(UIStackView::Distribution::fillEqually);
        stackView_->setSpacing(10);
    }
    return stackView_;
}

// Does not write selectedGender: the member's default "male" has to match the row lit here.
void GenderView::fillPicker() {
    maleItemView->setSelected(true);
    femaleItemView->setSelected(false);
    otherItemView->setSelected(false);
}

void GenderView::layoutPicker() {
    pickerContent->addSubview(stackView());
    stackView()->makeConstraints([](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.width().equalToSuperview();
        // At the full 185 the two gaps of 10 leave 165, so fillEqually makes each row 55 high.
        make.height().lessThanOrEqualTo(185);
    });
    // The subscriptions go into this view's own disposeBag, so a strong pointer in their closures
    // would keep the view alive. shared_from_this needs an owning shared_ptr, so this cannot run
    // from a constructor.
    const auto weak =
        std::weak_ptr<GenderView>(std::static_pointer_cast<GenderView>(shared_from_this()));
    const std::pair<std::shared_ptr<ItemView>, const char*> rows[] = {
        {maleItemView, "male"}, {femaleItemView, "female"}, {otherItemView, "other"}};
    for (const auto& [row, gender] : rows) {
        const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
        row->addGestureRecognizer(recognizer);
        gestureEvents(recognizer)
            .filter([](const auto& tap) { return tap->state() == UIGestureRecognizer::recognized; })
            .subscribe([weak, gender = std::string(gender)](const auto&) {
                if (const auto self = weak.lock()) self->choose(gender);
            })
            .disposed(disposeBag);
    }
}

// Expects one of the three keys from the rows table in layoutPicker; another text would be stored
// but leave no row lit.
void GenderView::choose(const std::string& gender) {
    selectedGender = gender;
    maleItemView->setSelected(gender == "male");
    femaleItemView->setSelected(gender == "female");
    otherItemView->setSelected(gender == "other");
}
