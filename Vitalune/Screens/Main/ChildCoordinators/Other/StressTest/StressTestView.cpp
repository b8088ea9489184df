/*
 * Builds and lays out the start screen in two stages. setupViews styles the content and creates
 * the button, the consent notice and the scroll view; setup then puts them into the hierarchy and
 * constrains them. Both stages read the same metrics for the current screen size, so fonts,
 * margins and the button's rounding agree. The text block is laid out upwards from the button at
 * the bottom.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIImage.hpp"

// Values in the order of the struct's fields: margin, button height, title size, description size.
// The braces fill them by position, so reordering the fields would silently swap sizes.
StressTestView::Metrics StressTestView::metrics(bool isSmallLayout) {
    if (isSmallLayout) return {24, 58, 24, 14};
    return {30, 64, 28, 16};
}

void StressTestView::setupViews() {
    const auto values = metrics(Device::isSmallScreen());
    setBackgroundColor(StressTestStyle::color("#ECF1F4"));

    imageView->setImage(UIImage::named("Stress/img_main"));
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);

    titleLabel->setText("Stress Test");
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", values.titleSize));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);

    subtitleLabel->setText(descriptionText);
    subtitleLabel->setFont(StressTestStyle::font("Poppins-Regular", values.descriptionSize));
    subtitleLabel->setTextColor(StressTestStyle::color("primary_gray"));
    subtitleLabel->setTextAlignment(NSTextAlignment::center);
    subtitleLabel->setNumberOfLines(0);

    // The button, the consent notice and the scroll view start out as null pointers and are
    // created in this method, so nothing may use them before it has run.
    startButton = Foundation::makeShared<BounceBottomButton>();
    startButton->setTitle("Start Stress Test", UIControlState::normal);
    startButton->applyTitleAttributes();
    // Half the height gives the capsule ends: 64 / 2 = 32 on regular screens, 58 / 2 = 29 on small
    // ones. It holds only while the height constraint in setup uses the same metric.
    startButton->layer()->setCornerRadius(values.buttonHeight / 2);

    // Without the image the button keeps no picture but is still laid out and tappable. The
    // alwaysOriginal mode keeps the icon's own colours instead of the tint colour.
    if (const auto image = UIImage::named("Stress/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("stressTest.close");

    consentView = make<StressTestConsentView>();

    scrollView = Foundation::makeShared<OneTouchScrollView>();
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    scrollView->setAlwaysBounceHorizontal(false);
    // Keeps the scroll view from adding safe-area insets of its own; the button and the close
    // button are placed against the safe area by their constraints.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
}

void StressTestView::setup() {
    AppView::setup();
    const auto values = metrics(Device::isSmallScreen());
    // The order of adding is the order from back to front: the close button must come after the
    // scroll view to stay tappable, and the consent notice last to cover everything.
    addSubview(imageView);
    addSubview(scrollView);
    addSubview(closeButton);
    addSubview(consentView);
    scrollView->addSubview(contentView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(subtitleLabel);
    contentView->addSubview(startButton);

    const auto self = std::static_pointer_cast<UIView>(shared_from_this());
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The size is tied to this view rather than to the scroll view's content, so the content is
    // exactly one screen large.
    contentView->makeConstraints([self](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.width().height().equalTo(self);
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-8);
    });
    imageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Neither label has a top constraint, so longer or wrapped text grows upwards. On a regular
    // screen the button's top is 20 + 64 = 84 pt above the safe area's bottom, the description
    // ends 30 pt higher at 114, and the title ends 10 pt above the description.
    titleLabel->makeConstraints([this, values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.bottom().equalTo(subtitleLabel->topAnchor()).offset(-10);
    });
    subtitleLabel->makeConstraints([this, values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.bottom().equalTo(startButton->topAnchor()).offset(-30);
    });
    startButton->makeConstraints([this, values](ConstraintMaker& make) {
        make.height().equalTo(values.buttonHeight);
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
    consentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}
