/*
 * Asks for the race with a wheel of titles, one for each entry of allRaces. configure() puts the
 * wheel on the profile's race or a default, a touch on the wheel activates continue, and a tap on
 * continue turns the selected title back into a Race and sends it on stepDoneSubject. The titles
 * thus serve as both display text and lookup key, so the list and raceFromTitle() have to agree on
 * them. This tile offers no skip.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Race.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/HeartRisk/Race.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Rx/Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

namespace HeartRiskTest {

namespace {

std::vector<std::string> raceTitles() {
    std::vector<std::string> titles;
    for (const auto race : allRaces)
        titles.push_back(::title(race));
    return titles;
}

} // namespace

RaceView::RaceView() : pickerView(Foundation::makeShared<PickerView>(raceTitles())) {
    pickerView->attach();
    tipLabel->setNumberOfLines(0);
    tipLabel->setTextAlignment(NSTextAlignment::center);
    tipLabel->setTextColor(color("primary_gray"));
    tipLabel->setFont(font("SFProDisplay-Medium", 14));
    for (const auto axis : {UILayoutConstraintAxis::horizontal, UILayoutConstraintAxis::vertical}) {
        tipLabel->setContentHuggingPriority(1000, axis);
        tipLabel->setContentCompressionResistancePriority(1000, axis);
    }
    setTipText(*tipLabel, "heart_risk_some_race_have_problems");
}

std::string RaceView::title() const { return localized("heart_risk_what_your_race"); }

// Called by the container before the tile is shown. It applies to a missing profile and to a
// profile without a race alike: both start on the localized default.
void RaceView::configure(const std::optional<VitaluneUser>& userProfile) {
    // The leading colons are needed because the member title() hides the free function inside this
    // class.
    const auto text = userProfile && userProfile->race ? ::title(*userProfile->race)
                                                       : localized("common_words_american");
    pickerView->selectItem(text);
}

void RaceView::setupViews() {
    // The preselected row does not count as an answer, so the button starts inactive;
    // updateActiveState() follows each change of the flag.
    continueButton->setActive(false);
    continueButton->updateActiveState();
}

void RaceView::setup() {
    AppSubView::setup();
    addContinueButton();
    addSubview(pickerView);
    addSubview(tipLabel);
    pickerView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        // The wheel is wider than the tile and centred: on a tile 300 wide it is 360, reaching 30
        // past each side.
        make.width().equalToSuperview().multipliedBy(1.2);
        make.height().equalTo(UIPickerView::naturalHeight);
    });
    tipLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(pickerView->bottomAnchor()).offset(18);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    const auto weak = weakTile<RaceView>();
    wheelTouched(pickerView)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->continueButton->setActive(true);
            self->continueButton->updateActiveState();
        })
        .disposed(disposeBag);
    tap(continueButton)
        .doOnNext([weak](const std::monostate&) {
            // Blocks a second tap and further wheel movement during the wait. The container
            // replaces the tile after the answer, so touches are not switched back on.
            if (const auto self = weak.lock()) self->setUserInteractionEnabled(false);
        })
        .delay(0.15, Rx::MainScheduler::instance())
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The answer fills in race alone and leaves the clinic data untouched, unlike the
            // other questions.
            VitaluneRisk::StepUserParameters answer;
            // A selection that raceFromTitle() cannot map is sent as Race::white, so the step
            // yields a race in every case.
            answer.race = raceFromTitle(self->pickerView->selectedItem().value_or(""))
                              .value_or(Race::white);
            self->stepDoneSubject.onNext(answer);
        })
        .disposed(disposeBag);
}

} // namespace HeartRiskTest
