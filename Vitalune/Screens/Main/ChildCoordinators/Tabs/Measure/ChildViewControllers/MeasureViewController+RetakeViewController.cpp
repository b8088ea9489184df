/*
 * Lays out the retake screen, plays its icon entry once and turns its two buttons into navigation
 * or a close request. The text is set in two steps: setupViews fills in the low-accuracy warning,
 * then viewDidLoad passes retakeReason to configure, which can replace it. Continue acts on the
 * navigation stack directly, while the close button just emits closeSubject and leaves the ending
 * of the flow to its subscriber.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViewControllers/MeasureViewController+RetakeViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UINavigationController.hpp"

void MeasureRetakeView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    backgroundImageView = Foundation::makeShared<GradientView>();
    backgroundImageView->setColors({UIColor::whiteColor(), UIColor::make("#e4eff2")});
    iconImageView->setImage(UIImage::named("Measure/img_measurement_cancelled"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(UIFont::make("Poppins-Bold", 18).value_or(UIFont::systemFont(18)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(MeasureTexts::hex("#1F242B"));
    titleLabel->setText(MeasureTexts::localized("measurement_cancelled"));
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setFont(UIFont::make("Poppins-Regular", 16).value_or(UIFont::systemFont(16)));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setTextColor(MeasureTexts::hex("#607988"));
    descriptionLabel->setText(MeasureTexts::localized("measurement_low_accuracy_warning"));
    retakeButton = Foundation::makeShared<BouncingButton>();
    retakeButton->setSpringBounciness(10);
    retakeButton->setScale(0.95);
    retakeButton->setBackgroundColor(MeasureTexts::hex("#E7EFF9"));
    retakeButton->setTitle(MeasureTexts::localized("common_words_continue"));
    retakeButton->setTitleColor(
        UIColor::named("primary_button_blue").value_or(MeasureTexts::hex("#214852")));
    if (const auto label = retakeButton->titleLabel())
        label->setFont(UIFont::make("Poppins-Bold", 18).value_or(UIFont::systemFont(18)));
    retakeButton->layer()->setCornerRadius(20);
    retakeButton->setClipsToBounds(true);
    // alwaysOriginal keeps the icon's own colours; a template image would be drawn in the button's
    // tint.
    if (const auto image = UIImage::named("Measure/ico_close"))
        cancelButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    cancelButton->setAccessibilityIdentifier("retake.close");

    addSubview(backgroundImageView);
    addSubview(cancelButton);
    addSubview(contentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{iconImageView, titleLabel,
                                                                descriptionLabel, retakeButton})
        contentView->addSubview(part);
    backgroundImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    cancelButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });
    // Pinning the bottom to the retake button lets the content set the height, and the centre
    // constraint then keeps the whole block in the middle. The fixed parts come to 72 + 25 + 15 +
    // 20 + 48 = 180 points, plus the heights of the two labels.
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.bottom().equalTo(retakeButton->bottomAnchor());
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{72, 72});
        make.top().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(iconImageView->bottomAnchor()).offset(25);
        // The fixed width gives the label an edge to wrap at, as its number of lines is unlimited.
        make.width().equalToSuperview();
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
        make.width().equalToSuperview();
    });
    retakeButton->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{240, 48});
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(20);
    });
}

void MeasureRetakeView::configure(const std::optional<HealthMonitor::RetakeReason>& reason) {
    descriptionLabel->setText(reason ? reason->description()
                                     : MeasureTexts::localized("measurement_low_accuracy_warning"));
}

void MeasureRetakeView::draw(const CGRect& rect) {
    AppView::draw(rect);
    // Later draws skip the entry, so the icon doesn't jump back to half size while the screen is
    // in view.
    if (didOnce) return;
    didOnce = true;
    animateIconIn();
}

void MeasureRetakeView::animateIconIn() {
    iconImageView->setHidden(false);
    iconImageView->setAlpha(0);
    iconImageView->setTransform(CGAffineTransform::scale(0.5, 0.5));
    const auto icon = iconImageView;
    // After a 0.35 s delay the spring runs for 0.5 s. A damping of 0.55 is below 1, so the icon
    // swings past full size before it settles. It grows from 36 points, half of 72, because the
    // transform above is set outside the animation.
    UIView::animate(0.5, 0.35, 0.55, 3, UIViewAnimationOptions::curveEaseOut, [icon] {
        icon->setTransform(CGAffineTransform::identity());
        icon->setAlpha(1);
    });
}

void MeasureRetakeViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    // Read once here, so a reason assigned after loading doesn't reach the label.
    view->configure(retakeReason);
    tap(view->cancelButton).bind(closeSubject.asObserver()).disposed(disposeBag);
    // Weak, as the controller's own disposeBag holds the handler. The base type is enough, since
    // the handler needs just navigationController().
    const auto weak = std::weak_ptr<UIViewController>(
        std::static_pointer_cast<UIViewController>(shared_from_this()));
    tap(view->retakeButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Without a navigation controller the tap does nothing.
            if (const auto navigation = self->navigationController())
                navigation->popToRootViewController(true);
        })
        .disposed(disposeBag);
}

void MeasureRetakeViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    UIImpactFeedbackGenerator(UIImpactFeedbackGenerator::FeedbackStyle::heavy).impactOccurred();
}

void MeasureRetakeViewController::viewWillDisappear(bool animated) {
    AppViewController::viewWillDisappear(animated);
    // Emitted whether the screen is popped, closed or covered full screen by another, so a
    // subscriber can't tell from it which button was tapped.
    willDismissSubject.onNext({});
}
