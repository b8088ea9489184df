/*
 * Builds the device-name screen and keeps its send button in step with the text and the keyboard.
 * setup() styles and places the parts, makes the view the field's delegate and subscribes to the
 * keyboard. From then on text field callbacks switch the button on or off, and keyboard events
 * move it through placeSendButton(). The view has to be owned by a shared pointer before setup()
 * runs, because setup() calls shared_from_this().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceView.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIApplication+KeyWindowSafeArea.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

namespace {

// The field's text style with natural alignment and its first line indented 12 points.
NSAttributedString::Attributes fieldAttributes(const UIColor& textColor) {
    // Placeholder and typed text both take their attributes from here and differ in colour alone,
    // so the text does not jump when typing replaces the placeholder.
    const TextStyle style = TextStyle::semibold20;
    auto paragraph = NSMutableParagraphStyle::make();
    paragraph->setAlignment(NSTextAlignment::natural);
    paragraph->setFirstLineHeadIndent(12);
    // Equal minimum and maximum pin the line to the style's height, whatever the font's own
    // metrics are.
    paragraph->setMinimumLineHeight(style.lineHeight());
    paragraph->setMaximumLineHeight(style.lineHeight());
    NSAttributedString::Attributes attributes{
        {NSAttributedString::Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(paragraph)},
        {NSAttributedString::Key::foregroundColor, textColor}};
    if (const auto font = style.font()) attributes.emplace(NSAttributedString::Key::font, *font);
    return attributes;
}

// Measured from the bottom of the view, not of the safe area: a bottom inset of 34 points gives
// 54. It is computed on each call, so a changed safe area counts from the next use on.
CGFloat restingInset() {
    return keyWindowSafeAreaInsets(*UIApplication::shared()).bottom + 20;
}

} // namespace

FakedoorEnterDeviceView::FakedoorEnterDeviceView() : FakedoorEnterDeviceView(CGRect::zero()) {}

FakedoorEnterDeviceView::FakedoorEnterDeviceView(const CGRect& frame)
    : AppView(frame), titleView(make<TitleDescriptionView>()),
      sendButton(Foundation::makeShared<BounceBottomButton>()) {}

void FakedoorEnterDeviceView::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("secondary_white"));
    titleView->setStackAlignment(UIStackView::Alignment::center);
    titleView->stackView->setSpacing(8);
    titleView->titleLabel->setText(Foundation::capitalized(localized("fakedoor_other_device")));
    titleView->titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    setParagraphStyle(*titleView->titleLabel, TextStyle::bold28);
    titleView->descriptionLabel->setText(localized("fakedoor_let_us_know_device"));
    titleView->descriptionLabel->setTextColor(EntryStyle::color("primary_gray"));
    titleView->descriptionLabel->setTextAlignment(NSTextAlignment::center);
    titleView->descriptionLabel->setNumberOfLines(0);
    setParagraphStyle(*titleView->descriptionLabel, TextStyle::regular17);

    const auto icon = Foundation::makeShared<UIImageView>(CGRect{0, 0, 24, 24});
    // Template rendering makes the icon take the tint colour set below instead of the picture's
    // own colours. If the picture is missing, the image view stays empty but still takes its place
    // in the field.
    if (const auto image = UIImage::named("Dashboard/HealthKit/ico_healthkit_measurement"))
        icon->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    icon->setTintColor(EntryStyle::color("primary_medium_gray"));
    icon->setContentMode(UIViewContentMode::scaleAspectFit);
    deviceNameTextField->setLeftView(icon);
    deviceNameTextField->setLeftViewMode(UITextField::ViewMode::always);
    deviceNameTextField->setAttributedPlaceholder(NSAttributedString::make(
        localized("fakedoor_device_name"),
        fieldAttributes(EntryStyle::color("primary_medium_black").withAlphaComponent(0.25))));
    const auto typed = fieldAttributes(EntryStyle::color("primary_medium_black"));
    deviceNameTextField->setDefaultTextAttributes(typed);
    if (const auto font = TextStyle(TextStyle::semibold20).font())
        deviceNameTextField->setFont(*font);
    deviceNameTextField->setTextColor(EntryStyle::color("primary_medium_black"));
    deviceNameTextField->setAccessibilityIdentifier("fakedoor.deviceName");
    deviceNameSeparatorView->setBackgroundColor(EntryStyle::color("secondary_light_gray"));
    sendButton->setTitle(localized("fakedoor_send"), UIControlState::normal);
    sendButton->layer()->setCornerRadius(12);
    sendButton->applyTitleAttributes();
    // The field starts empty, so the button starts inactive. updateActiveState() follows
    // setActive() here and in the delegate method; keep the two together.
    sendButton->setActive(false);
    sendButton->updateActiveState();

    addSubview(titleView);
    addSubview(deviceNameTextField);
    addSubview(deviceNameSeparatorView);
    addSubview(sendButton);
    // The delegate is this view itself, which lets textFieldDidChangeSelection() hear about the
    // typing.
    deviceNameTextField->setDelegate(
        std::static_pointer_cast<FakedoorEnterDeviceView>(shared_from_this()));

    // Title, field and rule form a chain from the top and share the title's side margins. The
    // button shares the margins but hangs from the bottom, so it can move without shifting the
    // others.
    titleView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(70);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    deviceNameTextField->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleView->bottomAnchor()).offset(44);
        make.left().right().equalTo(titleView);
    });
    deviceNameSeparatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(deviceNameTextField->bottomAnchor()).offset(20);
        make.left().right().equalTo(titleView);
    });
    sendButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalTo(titleView);
        make.bottom().equalToSuperview().offset(-restingInset());
    });

    // The keyboard handlers and the animation block hold the view weakly. The subscriptions sit in
    // the view's own dispose bag, so a strong pointer in them would keep the view alive through
    // itself.
    const std::weak_ptr<FakedoorEnterDeviceView> weak =
        std::static_pointer_cast<FakedoorEnterDeviceView>(shared_from_this());
    const auto follow = [weak](bool shown) {
        return [weak, shown](const KeyboardNotificationCenter::Event& keyboard) {
            const auto self = weak.lock();
            if (!self) return;
            // The keyboard's height is measured from the screen's bottom and already covers the
            // safe area, so that inset is not added: a keyboard of 336 points puts the button 369
            // points up.
            const CGFloat inset = shown ? keyboard.frame.size.height + 33 : restingInset();
            // The keyboard's own duration and options are used so that button and keyboard move
            // together.
            UIView::animate(keyboard.duration, 0, keyboard.options, [weak, inset] {
                if (const auto view = weak.lock()) view->placeSendButton(inset);
            });
        };
    };
    auto& keyboard = KeyboardNotificationCenter::shared();
    keyboard.keyboardWillShow().subscribe(follow(true)).disposed(disposeBag);
    keyboard.keyboardWillHide().subscribe(follow(false)).disposed(disposeBag);
}

// Changes the bottom constraint made in setup(), which must therefore have run before. The offset
// is negative because y grows downwards. The layout pass belongs inside the caller's animation
// block: without it the new position would be applied later, outside the animation.
void FakedoorEnterDeviceView::placeSendButton(CGFloat inset) {
    sendButton->updateConstraints(
        [inset](ConstraintMaker& make) { make.bottom().equalToSuperview().offset(-inset); });
    layoutIfNeeded();
}

// UIKit calls this when the text changes and also when the cursor merely moves, so it has to stay
// cheap and repeatable. Trimming serves the check alone and leaves the field's text as typed: "  "
// keeps the button inactive, " a " makes it active.
void FakedoorEnterDeviceView::textFieldDidChangeSelection(UITextField& textField) {
    sendButton->setActive(!Foundation::trimmingWhitespacesAndNewlines(textField.text()).empty());
    sendButton->updateActiveState();
}
