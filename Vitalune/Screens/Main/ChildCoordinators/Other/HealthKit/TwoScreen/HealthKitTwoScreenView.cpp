/*
 * Builds the connect screen's parts in setup and refills them when the permission changes. setup
 * styles, adds and pins the parts, then subscribes to the button; configure writes the content for
 * one permission and type, and update puts sliding transitions in front of it. They share
 * permission_: configure stores the shown value, update compares a new one with it, and the tap
 * handler reads it. The first fill has to go through configure, because update ignores a value
 * equal to the stored one.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenView.hpp"

#include "Foundation/Shared.hpp"
#include "HealthMonitor/Capture/Device.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/HealthKitConnect.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

HealthKitTwoScreenView::HealthKitTwoScreenView() : HealthKitTwoScreenView(CGRect{}) {}

// The status view's type is only declared ahead in the header, so it is created here, where its
// full type is known.
HealthKitTwoScreenView::HealthKitTwoScreenView(const CGRect& frame)
    : AppSubView(frame), statusView(make<TitleDescriptionView>()),
      tipAnimationView(VectorAnimation::AnimationView::make("Connect_health_kit")) {
    tipAnimationView->setLoopMode(VectorAnimation::LoopMode::loop);
}

CGFloat HealthKitTwoScreenView::animationAspect() {
    if (HMHealthMonitor::Device::isIPad()) return 0.6;
    return Device::isSmallScreen() ? 0.69 : 0.91;
}

void HealthKitTwoScreenView::setup() {
    AppSubView::setup();
    style();
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{headerStackView, tipAnimationView, imageView,
                                              howConnectLabel, stepsStackView, connectButton})
        addSubview(part);
    headerStackView->addArrangedSubview(titleLabel);
    headerStackView->addArrangedSubview(statusView);
    headerStackView->addArrangedSubview(descriptionLabel);
    setBackgroundColor(HealthKitConnect::color("onboarding_bg"));
    // The constraints refer to sibling parts and to this view, so the parts have to be in the
    // hierarchy first.
    layoutParts();
    bindConnectButton();
}

void HealthKitTwoScreenView::style() {
    headerStackView->setAxis(UILayoutConstraintAxis::vertical);
    headerStackView->setAlignment(UIStackView::Alignment::center);

    HealthKitOneScreenView::styleTitleLabel(*titleLabel);
    HealthKitOneScreenView::styleDescriptionLabel(*descriptionLabel);

    statusView->layer()->setCornerRadius(16);
    statusView->setClipsToBounds(true);
    statusView->setContentInsets({8, 16, 8, 16});
    statusView->descriptionLabel->setHidden(true);

    imageView->setImage(UIImage::named("HealthKit/img_determined"));
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);

    HealthKitOneScreenView::styleHowConnectLabel(*howConnectLabel);
    HealthKitOneScreenView::styleStepsStack(*stepsStackView);

    connectButton->applyTitleAttributes();
}

void HealthKitTwoScreenView::layoutParts() {
    const auto guide = safeAreaLayoutGuide();
    headerStackView->makeConstraints([guide](ConstraintMaker& make) {
        make.top().equalTo(guide->topAnchor());
        make.left().right().equalToSuperview().inset(32);
    });
    tipAnimationView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(headerStackView->bottomAnchor()).offset(24);
        make.left().right().equalTo(headerStackView);
        // A 375-point wide view leaves 375 - 2 * 32 = 311 points, so at an aspect of 0.91 the
        // animation is about 283 points high.
        make.height().equalTo(tipAnimationView->widthAnchor()).multipliedBy(animationAspect());
    });
    // The picture shares the animation's frame and configure hides exactly one of them, so
    // swapping them moves nothing below.
    imageView->makeConstraints(
        [this](ConstraintMaker& make) { make.edges().equalTo(tipAnimationView); });
    howConnectLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(tipAnimationView->bottomAnchor()).offset(24);
        make.left().right().equalTo(headerStackView);
    });
    stepsStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(howConnectLabel->bottomAnchor()).offset(12);
        make.centerX().equalToSuperview();
        // The rows keep their natural width in the centre, but may not grow past the heading's
        // sides.
        make.left().greaterThanOrEqualTo(headerStackView->leftAnchor());
        make.right().lessThanOrEqualTo(headerStackView->rightAnchor());
    });
    connectButton->makeConstraints([this, guide](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalTo(headerStackView);
        make.bottom().equalTo(guide->bottomAnchor()).offset(-20);
    });
}

// Needs a view already owned by a shared_ptr, so setup cannot run from the constructor. The
// handler holds the view weakly, because the subscription sits in the view's own dispose bag and a
// strong reference would keep both alive.
void HealthKitTwoScreenView::bindConnectButton() {
    const auto weak = std::weak_ptr<HealthKitTwoScreenView>(
        std::static_pointer_cast<HealthKitTwoScreenView>(shared_from_this()));
    tap(connectButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || self->permission_ != HealthKitPermission::notDetermined) return;
            self->connectButton->setActive(false);
        })
        .disposed(disposeBag);
}

void HealthKitTwoScreenView::configure(HealthKitPermission permission, HealthKitType type) {
    const bool undetermined = permission == HealthKitPermission::notDetermined;
    permission_ = permission;

    // The list is copied before the rows are removed, so the removal cannot disturb the loop;
    // leaving the superview also takes a row out of the stack.
    const auto rows = stepsStackView->arrangedSubviews();
    for (const auto& row : rows)
        row->removeFromSuperview();
    int number = 1;
    for (const auto step : HealthKitConnect::steps(permission))
        stepsStackView->addArrangedSubview(HealthKitOneScreenView::makeStepView(step, number++));

    titleLabel->setText(HealthKitConnect::title(type));
    setParagraphStyle(*titleLabel, TextStyle::bold28);
    descriptionLabel->setText(HealthKitConnect::descriptionText(type));
    setParagraphStyle(*descriptionLabel, TextStyle::regular17);

    connectButton->setTitle(localized(connectButtonTitle(permission)));
    connectButton->applyTitleAttributes();

    // A hidden part takes no room in a stack view, so the heading is the title plus either the
    // description, 8 points below, or the status, 14 points below.
    headerStackView->setSpacing(undetermined ? 8 : 14);
    statusView->setHidden(undetermined);
    descriptionLabel->setHidden(!undetermined);

    imageView->setImage(UIImage::named(HealthKitConnect::image(type)));
    // Both conditions must hold: connectAppleHealth with a denied permission shows the picture, as
    // does another type while undetermined.
    const bool animates = undetermined && type == HealthKitType::connectAppleHealth;
    imageView->setHidden(animates);
    tipAnimationView->setHidden(!animates);

    // An undetermined permission matches neither case and leaves the status text and colours as
    // they were, which goes unseen because the status view is hidden then.
    if (permission == HealthKitPermission::authorized) {
        statusView->setBackgroundColor(HealthKitConnect::color("secondary_light_green"));
        statusView->titleLabel->setText(
            DashboardView::PanelText::uppercased(localized("health_kit_connected")));
        statusView->titleLabel->setTextColor(HealthKitConnect::color("secondary_green"));
    } else if (permission == HealthKitPermission::denied) {
        statusView->setBackgroundColor(HealthKitConnect::color("secondary_light_red"));
        statusView->titleLabel->setText(
            DashboardView::PanelText::uppercased(localized("health_kit_not_connected")));
        statusView->titleLabel->setTextColor(HealthKitConnect::color("secondary_red"));
    }
    // When the first fill is undetermined, the status may have no text yet, and then there is
    // nothing to style.
    if (!statusView->titleLabel->text().empty())
        setParagraphStyle(*statusView->titleLabel, TextStyle::semibold14);
}

void HealthKitTwoScreenView::update(HealthKitPermission permission, HealthKitType type) {
    // Without this return a repeated permission would replay the slide and activate the button
    // again. Only the permission is compared, not the type.
    if (permission == permission_) return;
    // The transitions keep the parts' current look as they are added, so they go in before the
    // new content is written; drawn in one turn, this is the same as adding them after it.
    addPushTransitions();
    configure(permission, type);
    connectButton->setActive(true);
}

void HealthKitTwoScreenView::addPushTransitions() {
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             headerStackView, tipAnimationView, imageView, howConnectLabel, stepsStackView}) {
        auto push = Foundation::makeShared<CATransition>();
        push->setType(CATransition::push);
        push->setSubtype(CATransition::fromRight);
        push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
        push->setDuration(0.33);
        // The fixed key makes a new transition replace one still running on the same layer. The
        // connect button is not in the list, so it stays still while the rest slides.
        part->layer()->add(push, pushAnimationKey);
    }
}
