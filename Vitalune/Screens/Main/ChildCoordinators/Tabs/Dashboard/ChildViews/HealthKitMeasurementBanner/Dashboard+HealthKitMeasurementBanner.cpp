/*
 * Shows how many measurements were found and reports what the user does with the banner. A tap
 * goes out through tappedSubject; a left swipe and the end of the countdown both end in finish,
 * which sends timerFinishedSubject. The banner does not hide or remove itself, so the owner has to
 * act on these events. The countdown runs only after scheduleAutoHide is called.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/HealthKitMeasurementBanner/Dashboard+HealthKitMeasurementBanner.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {

// Text that does not fit may shrink to 0.45 of its size: a one-line label of 13 points goes down
// to 5.85 before it is cut off. With `wraps` the number of lines has no limit.
void styleBannerLabel(UILabel& label, const char* fontName, CGFloat size, bool wraps) {
    if (const auto font = UIFont::make(fontName, size)) label.setFont(*font);
    label.setMinimumScaleFactor(0.45);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setNumberOfLines(wraps ? 0 : 1);
}

} // namespace

HealthKitMeasurementBannerView::HealthKitMeasurementBannerView()
    : HealthKitMeasurementBannerView(CGRect::zero()) {}

HealthKitMeasurementBannerView::HealthKitMeasurementBannerView(const CGRect& frame)
    : AppSubView(frame), titleSubtitleView(make<TitleDescriptionView>()) {}

// The two names are tested besides the notch, so these models get the large layout whatever
// hasNotch reports. setupViews and setup both ask, and fonts and insets match because the answer
// depends only on the device.
bool HealthKitMeasurementBannerView::usesLargeLayout() {
    const auto name = Device::marketingName(Device::model());
    return name == "iPhone 14 Pro" || name == "iPhone 14 Pro Max" || Device::hasNotch();
}

void HealthKitMeasurementBannerView::setupViews() {
    const bool large = usesLargeLayout();
    setBackgroundColor(PanelText::namedColor("primary_medium_black"));
    layer()->setCornerRadius(15);
    setClipsToBounds(true);
    markerImageView->setImage(UIImage::named("Dashboard/HealthKit/ico_healthkit_banner_watch"));
    titleSubtitleView->setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    titleSubtitleView->updateAlignment();
    auto& title = *titleSubtitleView->titleLabel;
    title.setText(localized("health_kit_data_updated"));
    title.setTextColor(PanelText::namedColor("primary_medium_gray"));
    styleBannerLabel(title, "SFProDisplay-Regular", large ? 15 : 13, large);
    auto& description = *titleSubtitleView->descriptionLabel;
    description.setTextColor(UIColor::whiteColor());
    styleBannerLabel(description, "SFProDisplay-Bold", large ? 14 : 12, true);
    if (const auto image = UIImage::named("Dashboard/HealthKit/ico_healthkit_banner_arrow")) {
        arrowImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    arrowImageView->setTintColor(UIColor::whiteColor());
    addSubview(markerImageView);
    addSubview(titleSubtitleView);
    addSubview(arrowImageView);
}

void HealthKitMeasurementBannerView::setup() {
    AppSubView::setup();
    const CGFloat titleInset = usesLargeLayout() ? 5 : 10;
    markerImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(39);
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(16);
    });
    // The top and bottom limits are minimum margins of 13, so text 60 points high needs a banner
    // of at least 86. Longer text can therefore ask for more height.
    titleSubtitleView->makeConstraints([&](ConstraintMaker& make) {
        make.top().greaterThanOrEqualToSuperview().offset(13);
        make.left().equalTo(markerImageView->rightAnchor()).offset(12);
        make.right().equalTo(arrowImageView->rightAnchor()).offset(-titleInset);
        make.bottom().lessThanOrEqualToSuperview().offset(-13);
    });
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(7);
        make.height().equalTo(24);
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });

    // Both closures hold the view weakly, since the view owns disposeBag and with it the
    // subscriptions. Setup needs the view to be in a shared_ptr already.
    std::weak_ptr<HealthKitMeasurementBannerView> weak =
        std::static_pointer_cast<HealthKitMeasurementBannerView>(shared_from_this());
    auto tap = Foundation::makeShared<UITapGestureRecognizer>();
    addGestureRecognizer(tap);
    // A recognizer can report several states; only the recognized one passes, so one tap sends one
    // event.
    gestureEvents(tap)
        .filter([](const auto& recognizer) {
            return recognizer->state() == UIGestureRecognizer::recognized;
        })
        .subscribe([weak](const auto&) {
            if (const auto self = weak.lock()) self->tappedSubject.onNext({});
        })
        .disposed(disposeBag);
    auto swipe = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipe->setDirection({UISwipeGestureRecognizer::Direction::left});
    addGestureRecognizer(swipe);
    gestureEvents(swipe)
        .filter([](const auto& recognizer) {
            return recognizer->state() == UIGestureRecognizer::recognized;
        })
        .subscribe([weak](const auto&) {
            // A swipe takes the same path as the timer, so the owner cannot tell the two apart and
            // needs only one handler. It also stops a running countdown.
            if (const auto self = weak.lock()) self->finish();
        })
        .disposed(disposeBag);
}

// Counts below 2, zero included, use the singular text. The number and a space are put in front,
// so the localized text must not contain the number itself.
void HealthKitMeasurementBannerView::configure(int count) {
    const auto key = count < 2 ? "health_kit_measurement_found" : "health_kit_measurements_found";
    titleSubtitleView->descriptionLabel->setText(std::to_string(count) + " " + localized(key));
}

void HealthKitMeasurementBannerView::scheduleAutoHide() {
    // The bag doubles as the running flag: a call during a countdown neither restarts nor extends
    // it.
    if (timerDisposeBag) return;
    timerDisposeBag.emplace();
    std::weak_ptr<HealthKitMeasurementBannerView> weak =
        std::static_pointer_cast<HealthKitMeasurementBannerView>(shared_from_this());
    // The first tick comes after one second and runs on the main queue, where the views and
    // subjects are used. Dropping timerDisposeBag ends the interval.
    Rx::Observable<int>::interval(1, Rx::MainScheduler::asyncInstance())
        .subscribe([weak](const int&) {
            if (const auto self = weak.lock()) self->tick();
        })
        .disposed(*timerDisposeBag);
}

// Zero is checked before counting down, so the end comes one tick after the counter is used up:
// with secondsLeft at 3, ticks one to three bring it to 0 and the fourth calls finish.
void HealthKitMeasurementBannerView::tick() {
    if (secondsLeft > 0) {
        --secondsLeft;
        return;
    }
    finish();
}

// The timer is dropped before the event goes out, so no further tick follows and a listener may
// call scheduleAutoHide again at once. secondsLeft is not refilled here, so a new countdown goes
// on from what is left. Without a running timer the reset does nothing and the event is still
// sent.
void HealthKitMeasurementBannerView::finish() {
    timerDisposeBag.reset();
    timerFinishedSubject.onNext({});
}

} // namespace DashboardView
