/*
 * Builds a question from a list of answers, each pairing a text key with a function that writes
 * one clinic field. The constructor makes one button per answer, setupViews() fills in the texts,
 * and setup() lays out the stack and binds each button to the answer at the same index. A tap goes
 * through bindAnswer(), which locks the stack, marks the button through selectAnswer(), waits for
 * the selection animation and then sends fresh parameters on stepDoneSubject. The concrete
 * questions add nothing but their keys and field writers.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Choice.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <cmath>

namespace HeartRiskTest {

namespace {

std::vector<std::shared_ptr<AnswerButton>> makeButtons(std::size_t count) {
    std::vector<std::shared_ptr<AnswerButton>> buttons;
    for (std::size_t i = 0; i < count; ++i) {
        auto button = Foundation::makeShared<AnswerButton>();
        button->attach();
        buttons.push_back(std::move(button));
    }
    return buttons;
}

std::shared_ptr<UILabel> makeTipLabel(std::string_view tipKey) {
    // A null label means the question has no tip, and setup() tests for it before adding the view.
    if (tipKey.empty()) return nullptr;
    auto label = Foundation::makeShared<UILabel>();
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(color("primary_gray"));
    label->setFont(font("SFProDisplay-Medium", 14));
    for (const auto axis : {UILayoutConstraintAxis::horizontal, UILayoutConstraintAxis::vertical}) {
        label->setContentHuggingPriority(1000, axis);
        label->setContentCompressionResistancePriority(1000, axis);
    }
    setTipText(*label, tipKey);
    return label;
}

using ClinicData = VitaluneRisk::StepUserParameters::ClinicData;

} // namespace

// The buttons are counted from the member answers, since given has been moved from by then. This
// relies on answers being declared before buttons, because members are initialised in declaration
// order. The keys are stored as views, so their text must outlive the tile; the literals used
// below do.
ChoiceTileView::ChoiceTileView(std::string_view key, std::vector<Answer> given,
                               std::string_view tipKey)
    : titleKey(key), answers(std::move(given)), buttons(makeButtons(answers.size())),
      tipLabel(makeTipLabel(tipKey)) {}

// The stack is built from the finished buttons on the first call, and later calls return the same
// object, so bindAnswer() locks the very stack that setup() put on screen.
const std::shared_ptr<UIStackView>& ChoiceTileView::stackView() {
    if (!stackView_) {
        stackView_ = Foundation::makeShared<UIStackView>(
            std::vector<std::shared_ptr<UIView>>(buttons.begin(), buttons.end()));
        stackView_->setAxis(UILayoutConstraintAxis::vertical);
        stackView_->setDistribution(UIStackView::Distribution::equalSpacing);
        stackView_->setSpacing(Device::isCompactLayout() ? 12 : 14);
    }
    return stackView_;
}

std::string ChoiceTileView::title() const { return localized(titleKey); }

void ChoiceTileView::setupViews() {
    // A tap on an answer is enough to send it, so the continue button that setup() still adds
    // stays hidden.
    continueButton->setHidden(true);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->titleLabel->setText(localized(answers[i].key));
}

void ChoiceTileView::setup() {
    AppSubView::setup();
    addContinueButton();
    const auto& stack = stackView();
    addSubview(stack);
    stack->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(Device::isCompactLayout() ? 24 : 32);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    if (tipLabel) {
        addSubview(tipLabel);
        tipLabel->makeConstraints([&stack](ConstraintMaker& make) {
            make.top().equalTo(stack->bottomAnchor()).offset(40);
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
        });
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        bindAnswer(buttons[i], answers[i]);
}

void ChoiceTileView::bindAnswer(const std::shared_ptr<AnswerButton>& button, const Answer& answer) {
    const auto weak = weakTile<ChoiceTileView>();
    const std::weak_ptr<AnswerButton> weakButton = button;
    // Rounds the animation time to whole milliseconds: 0.3304 s becomes 330.4, then 330, and so a
    // wait of 0.33 s.
    const auto wait = std::lround(button->selectionAnimationDuration * 1000) / 1000.0;
    // The function pointer is copied out, so the delayed callback does not depend on the answer
    // reference.
    const auto apply = answer.apply;
    tap(button)
        .doOnNext([weak, weakButton](const std::monostate&) {
            const auto self = weak.lock();
            const auto tapped = weakButton.lock();
            if (!self || !tapped) return;
            // Locked at the tap and not after the delay; otherwise a second tap during the
            // animation would queue a second answer and advance the flow twice.
            self->stackView()->setUserInteractionEnabled(false);
            self->selectAnswer(tapped);
        })
        .delay(wait, Rx::MainScheduler::instance())
        .subscribe([weak, apply](const std::monostate&) {
            // If the tile has gone during the wait, no answer is sent. Otherwise this strong
            // pointer keeps it alive through the send, in which the container removes it from the
            // screen.
            const auto self = weak.lock();
            if (!self) return;
            self->stackView()->setUserInteractionEnabled(true);
            VitaluneRisk::StepUserParameters parameters;
            // The clinic data must exist before apply writes through it. Starting from an empty
            // set means the answer carries this question's field and no values from other steps.
            parameters.clinicData = ClinicData{};
            apply(*parameters.clinicData);
            self->stepDoneSubject.onNext(parameters);
        })
        .disposed(disposeBag);
}

void ChoiceTileView::selectAnswer(const std::shared_ptr<AnswerButton>& button) {
    // Compares by identity, so the tapped button ends up selected and its siblings are cleared,
    // including one chosen earlier.
    for (const auto& answer : buttons)
        answer->setSelected(answer == button);
}

// The order of answers is the order on screen and also what yesButton() and noButton() index, so
// reordering them here swaps those accessors.
HighBPView::HighBPView()
    : ChoiceTileView("heart_risk_do_take_medicine",
                     {{"heart_risk_yes", [](ClinicData& d) { d.isTreatedForHypertension = true; }},
                      {"heart_risk_no", [](ClinicData& d) { d.isTreatedForHypertension = false; }}}) {}

DiabetsView::DiabetsView()
    : ChoiceTileView("heart_risk_do_have_diabetes",
                     {{"heart_risk_yes", [](ClinicData& d) { d.isDiabetes = true; }},
                      {"heart_risk_no", [](ClinicData& d) { d.isDiabetes = false; }}}) {}

// Here never is second and former third, matching neverButton() at index 1 and formerButton() at
// index 2.
SmokerView::SmokerView()
    : ChoiceTileView("heart_risk_are_you_smoke",
                     {{"heart_risk_yes", [](ClinicData& d) { d.smokerStatus = SmokerStatus::yes; }},
                      {"heart_risk_never", [](ClinicData& d) { d.smokerStatus = SmokerStatus::never; }},
                      {"heart_risk_former",
                       [](ClinicData& d) { d.smokerStatus = SmokerStatus::former; }}},
                     "heart_risk_smoker_tip") {}

} // namespace HeartRiskTest
