/*
 * Sets up a bouncing button as the screens' main action and switches its look and touch handling
 * together. Each constructor runs the same setup, which matches the initial active state; later
 * changes go through setActive().
 */
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "Foundation/Bundle.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

namespace {
std::string localized(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}
} // namespace

BounceBottomButton::BounceBottomButton() {
    commonSetup();
}

BounceBottomButton::BounceBottomButton(const CGRect& frame) : BouncingButton(frame) {
    commonSetup();
}

// The flag is set in the initialiser list because the setup reads it for the corner radius. The
// title must also exist before it is styled, so the styling comes last.
BounceBottomButton::BounceBottomButton(bool isAdaptive) : isAdaptive_(isAdaptive) {
    commonSetup();
    applyTitleAttributes();
}

void BounceBottomButton::commonSetup() {
    setScale(0.95);
    setSpringBounciness(10);
    setTitle(localized("common_words_continue"), State::normal);
    setTitleColor(UIColor(1, 1, 1, 1), State::normal);
    setBackgroundColor(UIColor::named("primary_medium_black"));
    layer()->setCornerRadius(isAdaptive_ ? 12 * screenScaleFactor() : 12);
    setClipsToBounds(true);
}

void BounceBottomButton::setActive(bool active) {
    isActive_ = active;
    updateActiveState();
}

void BounceBottomButton::updateActiveState() {
    // Touches and colour are both derived from `isActive_`, so an inactive button never keeps the
    // active colour.
    setUserInteractionEnabled(isActive_);
    setBackgroundColor(UIColor::named(isActive_ ? "primary_medium_black" : "secondary_bg_gray"));
}

void BounceBottomButton::applyTitleAttributes() {
    const auto& label = titleLabel();
    if (!label) return;
    // The text is copied from the label as it stands, so a title set later needs this call again.
    auto text = NSMutableAttributedString::make(label->text());
    applyLineHeight(*text, TextStyle::semibold20, label->textAlignment(), label->lineBreakMode());
    label->setAttributedText(text);
}
