/*
 * Builds the offer's view tree and the texts in it. setup() goes from looks to subviews to step
 * rows to constraints, and the constraints come last because they refer to neighbours that must
 * already share a superview. The step rows come from makeStepView(), which takes its text from
 * HealthKitConnect and has stepDescription() turn bracketed words into emphasis. The static
 * helpers keep no state, so another screen can use the same looks and rows without making this
 * view.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenView.hpp"

#include "Foundation/Console.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/String+Regex.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <algorithm>

namespace {

// Drops every angle bracket, paired or not: "Tap <Allow>" becomes "Tap Allow", and a lone "<" goes
// as well. It is applied to the whole text and to each match alike, so that a match can be found
// again in the cleaned text.
std::string withoutBrackets(std::string text) {
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '<' || c == '>'; }),
        text.end());
    return text;
}

} // namespace

HealthKitOneScreenView::HealthKitOneScreenView() : HealthKitOneScreenView(CGRect{}) {}

HealthKitOneScreenView::HealthKitOneScreenView(const CGRect& frame)
    : AppSubView(frame),
      tipAnimationView(VectorAnimation::AnimationView::make("Connect_health_kit")) {
    // This only says how playback repeats; the controller starts it with play().
    tipAnimationView->setLoopMode(VectorAnimation::LoopMode::loop);
}

// Multiplies the animation's width in layoutParts(). In a view 375 points wide the 32-point
// margins leave 311, which gives a height of about 283 at 0.91 and about 215 at 0.69, so a small
// screen keeps more room for the steps.
CGFloat HealthKitOneScreenView::animationAspect() {
    return Device::isSmallScreen() ? 0.69 : 0.91;
}

CGFloat HealthKitOneScreenView::stepsSpacing() {
    return Device::isSmallScreen() ? 5 : 8;
}

void HealthKitOneScreenView::setup() {
    AppSubView::setup();
    style();
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{titleLabel, descriptionLabel, tipAnimationView,
                                              howConnectLabel, stepsStackView, connectButton})
        addSubview(part);
    addSteps();
    layoutParts();
    // Held weakly because the handler hangs on the button's own taps, where a strong pointer could
    // keep the button alive through itself.
    const std::weak_ptr<BounceBottomButton> button = connectButton;
    tap(connectButton)
        .subscribe([button](const std::monostate&) {
            if (const auto strong = button.lock()) strong->setActive(false);
        })
        .disposed(disposeBag);
}

// A long translation shrinks to stay on one line: at the minimum scale of 0.5 the 28-point text
// can go down to 14 points before it is cut off.
void HealthKitOneScreenView::styleTitleLabel(UILabel& label) {
    label.setText(localized("health_kit_connect_health"));
    label.setTextColor(HealthKitConnect::color("primary_medium_black"));
    label.setTextAlignment(NSTextAlignment::center);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    setParagraphStyle(label, TextStyle::bold28);
}

void HealthKitOneScreenView::styleDescriptionLabel(UILabel& label) {
    label.setText(localized("health_kit_connect_to_personalize"));
    label.setTextColor(HealthKitConnect::color("primary_gray"));
    // Zero means no limit, so this text wraps and grows in height, moving the parts below it down,
    // where the headings shrink instead.
    label.setNumberOfLines(0);
    label.setTextAlignment(NSTextAlignment::center);
    setParagraphStyle(label, TextStyle::regular17);
}

void HealthKitOneScreenView::styleHowConnectLabel(UILabel& label) {
    label.setText(localized("health_kit_how_to_connect"));
    label.setTextColor(HealthKitConnect::color("primary_medium_black"));
    label.setTextAlignment(NSTextAlignment::center);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    setParagraphStyle(label, TextStyle::semibold20);
}

// Leading alignment keeps the numbers "1.", "2." and "3." in one column, whatever the length of
// the texts beside them.
void HealthKitOneScreenView::styleStepsStack(UIStackView& stack) {
    stack.setAxis(UILayoutConstraintAxis::vertical);
    stack.setAlignment(UIStackView::Alignment::leading);
    stack.setSpacing(stepsSpacing());
}

void HealthKitOneScreenView::style() {
    setBackgroundColor(HealthKitConnect::color("onboarding_bg"));
    styleTitleLabel(*titleLabel);
    styleDescriptionLabel(*descriptionLabel);
    styleHowConnectLabel(*howConnectLabel);
    styleStepsStack(*stepsStackView);
    connectButton->setTitle(localized("common_words_continue"));
    connectButton->applyTitleAttributes();
}

void HealthKitOneScreenView::addSteps() {
    // The rows are walked in a copy, because removing a row from its superview also takes it out
    // of the stack's arranged list. Clearing first keeps a second call from leaving six rows
    // instead of three.
    const auto rows = stepsStackView->arrangedSubviews();
    for (const auto& row : rows)
        row->removeFromSuperview();
    int number = 1;
    for (const auto step : {HealthKitConnectStep::tapConnectButton,
                            HealthKitConnectStep::tapTurnAll, HealthKitConnectStep::tapAllowButton})
        stepsStackView->addArrangedSubview(makeStepView(step, number++));
}

// From the explanation down to the steps, each part hangs from the bottom of the one above, so a
// change in height or offset moves all that follows. The side margins are set once, on the title,
// and the other parts borrow its edges. The button is tied to the bottom of the safe area instead,
// which keeps its place independent of the text lengths.
void HealthKitOneScreenView::layoutParts() {
    const auto guide = safeAreaLayoutGuide();
    titleLabel->makeConstraints([guide](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(guide->topAnchor());
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().right().equalTo(titleLabel);
    });
    tipAnimationView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(24);
        make.height().equalTo(tipAnimationView->widthAnchor()).multipliedBy(animationAspect());
        make.left().right().equalTo(titleLabel);
    });
    howConnectLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(tipAnimationView->bottomAnchor()).offset(24);
        make.left().right().equalTo(titleLabel);
    });
    stepsStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(howConnectLabel->bottomAnchor()).offset(12);
        make.centerX().equalToSuperview();
        // With inequalities instead of fixed edges the stack can be as narrow as its widest row,
        // so the list is centred as a block, while a long step text is still held within the
        // title's edges.
        make.left().greaterThanOrEqualTo(titleLabel->leftAnchor());
        make.right().lessThanOrEqualTo(titleLabel->rightAnchor());
    });
    connectButton->makeConstraints([this, guide](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalTo(titleLabel);
        make.bottom().equalTo(guide->bottomAnchor()).offset(-20);
    });
}

std::shared_ptr<TitleDescriptionView>
HealthKitOneScreenView::makeStepView(HealthKitConnectStep step, int number) {
    const auto row = make<TitleDescriptionView>();
    row->setTitleLocation(TitleDescriptionView::TitleLocation::left);
    row->updateTitleLocation();
    // The rows of a leading-aligned stack start at its left edge.
    row->setContentAlignment(TitleDescriptionView::ContentAlignment::left);
    row->stackView->setSpacing(8);
    row->titleLabel->setText(std::to_string(number) + ".");
    row->titleLabel->setTextColor(HealthKitConnect::color("primary_gray"));
    setParagraphStyle(*row->titleLabel, TextStyle::semibold15);
    row->descriptionLabel->setAttributedText(stepDescription(HealthKitConnect::text(step)));
    return row;
}

// Collects the bracketed words from the raw text, then looks them up in the cleaned one. "Tap
// <Allow> twice" yields the part "Allow" and the text "Tap Allow twice", in which "Allow" gets the
// emphasis. A word that also stands elsewhere without brackets is emphasised there too, as the
// lookup is by text and not by position.
std::shared_ptr<NSMutableAttributedString>
HealthKitOneScreenView::stepDescription(const std::string& raw, const std::string& pattern) {
    std::vector<std::string> parts;
    try {
        // A pattern that fails to compile throws before the first part is added, so the emphasis
        // loop further down has nothing to do and the plain text is still returned.
        for (const auto& found : matches(raw, pattern))
            parts.push_back(withoutBrackets(found.text));
    } catch (const RegexError& error) {
        Foundation::print(std::string("invalid regex: ") + error.what());
    }
    const auto text = NSMutableAttributedString::make(
        withoutBrackets(raw),
        {{NSAttributedString::Key::foregroundColor, HealthKitConnect::color("primary_gray")}});
    // The base style goes over the whole text first and the emphasis second, so that the emphasis
    // is what remains on the words both of them touch.
    applyLineHeight(*text, TextStyle::regular15, NSTextAlignment::natural);
    for (const auto& part : parts)
        applyParagraphStyle(*text, part, HealthKitConnect::color("primary_medium_black"),
                            TextStyle::semibold15, NSTextAlignment::natural);
    return text;
}
