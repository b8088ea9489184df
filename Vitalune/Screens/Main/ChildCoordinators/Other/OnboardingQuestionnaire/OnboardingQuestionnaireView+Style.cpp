/*
 * Supplies the looks and constraints that the questionnaire's screens have in common, working on
 * views the caller passes in and keeping no state of its own. Colours and images are looked up by
 * name, with a fallback when the name is missing, and the styling functions build on those
 * lookups. The layout functions only add constraints, so the views they relate must already sit in
 * one hierarchy. For a paged screen, styleContentScrollView has to run before layoutPagedContent,
 * which reads back the bottom inset it set.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwitch.hpp"
#include "UIKit/UIImageView.hpp"

#include <cmath>

namespace OnboardingQuestionnaireView {

UIColor color(std::string_view name) { return UIColor::named(name).value_or(UIColor::blackColor()); }

// A template image keeps only its shape and takes its colour from the view's tint, so both users
// below set a tint colour along with it.
std::shared_ptr<UIImage> templateImage(std::string_view name) {
    const auto image = UIImage::named(name);
    return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

void setStyledText(UILabel& label, const std::optional<std::string>& text, TextStyle style) {
    // No text becomes an empty string, not a hidden label; a caller that wants the label gone has
    // to hide it. The style goes on after the text so that it applies to the new string.
    label.setText(text.value_or(""));
    setParagraphStyle(label, style);
}

// Each call adds another recogniser to the view, so one stream per view should be kept and shared
// rather than asked for again. The filter lets through only the recognised state, so failed or
// cancelled touches emit nothing.
Rx::Observable<std::monostate> recognizedTaps(const std::shared_ptr<UIView>& view) {
    auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    view->addGestureRecognizer(recognizer);
    return gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& tap) {
            return tap->state() == UIGestureRecognizer::recognized;
        })
        .map([](const std::shared_ptr<UITapGestureRecognizer>&) { return std::monostate{}; });
}

void styleQuestionView(TitleDescriptionView& view, const std::optional<std::string>& title,
                       const std::optional<std::string>& subtitle) {
    view.setContentAlignment(TitleDescriptionView::ContentAlignment::left);
    view.stackView->setSpacing(16);
    view.titleLabel->setTextColor(color("primary_medium_black"));
    view.titleLabel->setNumberOfLines(0);
    view.descriptionLabel->setTextColor(color("primary_gray"));
    view.descriptionLabel->setNumberOfLines(0);
    setStyledText(*view.titleLabel, title, TextStyle::bold28);
    // A stack view leaves out hidden arranged views together with their spacing, so a missing
    // subtitle should not leave a 16-point gap the way an empty label would.
    view.descriptionLabel->setHidden(!subtitle);
    setStyledText(*view.descriptionLabel, subtitle, TextStyle::regular17);
}

std::shared_ptr<UIButton> makeBackButton(std::string_view tintName) {
    auto button = Foundation::makeShared<UIButton>();
    button->setImage(templateImage("OnboardingQuestionnaire/ico_back"));
    button->setTintColor(color(tintName));
    return button;
}

// The bottom constraint is what gives the button's superview its lower edge: with a safe area top
// of 47 points in `host`, it lands at 47 + 11 + 28 + 11 = 97.
void layoutHeaderBackButton(UIView& host, UIButton& backButton) {
    backButton.makeConstraints([&host](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.top().equalTo(host.safeAreaLayoutGuide()->topAnchor()).offset(11);
        make.left().equalToSuperview().offset(14);
        make.bottom().equalToSuperview().offset(-11);
    });
}

void styleContentScrollView(UIScrollView& scrollView, CGFloat topInset) {
    scrollView.setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView.setShowsVerticalScrollIndicator(false);
    scrollView.setShowsHorizontalScrollIndicator(false);
    scrollView.setAlwaysBounceVertical(true);
    // The current insets are read first and only top and bottom replaced, so the left and right
    // values survive.
    auto insets = scrollView.contentInset();
    insets.top = topInset;
    insets.bottom = 20;
    scrollView.setContentInset(insets);
}

std::shared_ptr<GradientView> makeBottomGradient(std::string_view colorName) {
    auto gradient = make<GradientView>();
    // The clear end uses the same colour at zero alpha, so the fade changes only in opacity and
    // not in hue. On a fade 140 points tall, full colour is reached 21 points down (0.15 × 140).
    gradient->setColors({color(colorName).withAlphaComponent(0), color(colorName)});
    gradient->setLocations(std::vector<float>{0.0f, 0.15f});
    gradient->setUserInteractionEnabled(true);
    return gradient;
}

// The heights resolve from the bottom up: the button's place fixes the fade's top, and the fade's
// top fixes the scroller's bottom. With a safe area bottom of 34 points and `host` as superview,
// the fade is 32 + 56 + 20 + 34 = 142 points tall and the scroller ends 142 - 20 = 122 points
// above the bottom. Dropping any link leaves the scroller without a height.
void layoutPagedContent(UIView& host, const NSLayoutYAxisAnchor& top, UIScrollView& scrollView,
                        const std::shared_ptr<UIStackView>& stack,
                        const std::shared_ptr<GradientView>& gradient,
                        const std::shared_ptr<BounceBottomButton>& button) {
    scrollView.makeConstraints([&top](ConstraintMaker& make) {
        make.top().equalTo(top);
        make.left().right().equalToSuperview();
    });
    // The stack takes its content's height; the owner sets the scroller's content size from it.
    stack->makeConstraints([&scrollView](ConstraintMaker& make) {
        // The width follows the scroller's frame, not its content, so the stack cannot cause
        // sideways scrolling: a 390-point scroller gives 390 - 64 = 326.
        make.width().equalTo(scrollView.widthAnchor()).offset(-64);
        make.top().equalToSuperview();
        make.left().equalToSuperview().inset(32);
    });
    // The overlap equals the scroller's own bottom inset, so content scrolled to its end stops
    // where the fade begins. An unstyled scroller with a zero inset would get no overlap.
    const CGFloat bottomInset = scrollView.contentInset().bottom;
    gradient->makeConstraints([&scrollView, bottomInset](ConstraintMaker& make) {
        make.top().equalTo(scrollView.bottomAnchor()).offset(-bottomInset);
        make.left().bottom().right().equalToSuperview();
    });
    button->makeConstraints([&host](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.top().left().right().equalToSuperview().inset(32);
        make.bottom().equalTo(host.safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}

void setReminderRowEnabled(ImageLabelView& row, bool isEnabled) {
    row.setUserInteractionEnabled(isEnabled);
    row.titleLabel->setTextColor(color(isEnabled ? "primary_medium_black" : "primary_medium_gray"));
    // The row's text is read back and set again unchanged, just to reapply the style after the
    // colour change.
    setStyledText(*row.titleLabel, row.titleLabel->text(), TextStyle::semibold20);
    row.imageView->setTintColor(color(isEnabled ? "primary_gray" : "primary_medium_gray"));
    // The transition is committed together with the changes above, so text and arrow fade as one.
    // A further call replaces a fade that is still running.
    auto fade = Foundation::makeShared<CATransition>();
    fade->setType(CATransition::fade);
    fade->setDuration(0.25);
    fade->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    row.layer()->add(fade, "fadeTransition");
}

void styleReminderRow(ImageLabelView& row, const UIEdgeInsets& insets) {
    row.setContentInsets(insets);
    row.setContentAlignment(ImageLabelView::ContentAlignment::edges);
    row.setImageLocation(ImageLabelView::ImageLocation::right);
    row.setImageSize(24);
    row.titleLabel->setTextColor(color("primary_medium_black"));
    row.imageView->setImage(templateImage("OnboardingQuestionnaire/ico_back"));
    row.imageView->setTintColor(color("primary_gray"));
    // A half turn about the centre leaves the square image in the same place, so the layout is not
    // affected.
    row.imageView->setTransform(CGAffineTransform::rotation(M_PI));
}

void styleRemindersSwitch(UISwitch& control) {
    control.setOnTintColor(color("primary_medium_black"));
    control.setThumbTintColor(UIColor::whiteColor());
}

// Neither view gets a bottom constraint here, so closing the layout below the row is left to the
// caller. In a 326-point row with a switch 51 points wide, the label gets 326 - 51 - 8 = 267.
void layoutRemindersSwitchRow(UIView& above, UILabel& label,
                              const std::shared_ptr<UISwitch>& control, CGFloat gap) {
    label.makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(above.bottomAnchor()).offset(gap);
        make.left().equalToSuperview();
        make.right().equalTo(control->leftAnchor()).offset(-8);
    });
    control->makeConstraints([&](ConstraintMaker& make) {
        // The label takes the width the switch does not need.
        make.size().equalTo(control->intrinsicContentSize());
        make.centerY().equalTo(label.centerYAnchor());
        make.right().equalToSuperview();
    });
}

} // namespace OnboardingQuestionnaireView
