/*
 * Shows a scrolling page of a heading and two device lists, supported and unsupported, under a
 * floating close button. The constructor makes the three sections, stackView() gathers them on
 * first use, and setupViews() places the stack in the scroll view. Scrolling depends on
 * layoutSubviews(), which copies the stack's laid-out size into the content size. The controller
 * dismisses the page when the button is tapped.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/HealthKitDeviceListView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/ChildViews/HealthKitDeviceListView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/ChildViews/HealthKitDeviceListView+List.hpp"

namespace {

using DeviceItem = HealthKitDeviceListView::ListView::Item;

// Looks up the icon by asset name and pairs it with a name that is shown as given, so callers
// localize it first where needed.
DeviceItem deviceItem(const char* icon, std::string name) {
    return {UIImage::named(icon), std::move(name)};
}

} // namespace

HealthKitDeviceListView::HealthKitDeviceListView() : HealthKitDeviceListView(CGRect{}) {}

HealthKitDeviceListView::HealthKitDeviceListView(const CGRect& frame)
    : AppView(frame), headerView(make<HeaderView>()),
      list1(make<ListView>(
          localized("health_kit_devices_support_hrv"),
          std::vector<DeviceItem>{deviceItem("Dashboard/Insights/ico_appleWatch",
                                             localized("health_kit_watch3_and_newer")),
                                  deviceItem("Dashboard/Insights/ico_appleWatch", "Apple Watch SE"),
                                  deviceItem("Dashboard/Insights/ico_polar", "Polar")})),
      list2(make<ListView>(
          localized("health_kit_devices_not_supported"),
          std::vector<DeviceItem>{deviceItem("Dashboard/Insights/ico_garmin", "Garmin"),
                                  deviceItem("Dashboard/Insights/ico_fitbit", "Fitbit"),
                                  deviceItem("Dashboard/Insights/ico_oura", "Oura")})) {}

// Extra space under the last row: 30 points on devices with a notch, 15 on others.
CGFloat HealthKitDeviceListView::bottomInset() {
    return Device::hasNotch() ? 30 : 15;
}

// Creates the stack once and returns the same one afterwards, so setupViews() and layoutSubviews()
// work on one object. The sections must already exist at the first call, because they are put in
// as it is created.
const std::shared_ptr<UIStackView>& HealthKitDeviceListView::stackView() {
    if (!stackView_) {
        stackView_ = Foundation::makeShared<UIStackView>(
            std::vector<std::shared_ptr<UIView>>{headerView, list1, list2});
        stackView_->setAxis(UILayoutConstraintAxis::vertical);
        stackView_->setSpacing(15);
    }
    return stackView_;
}

void HealthKitDeviceListView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    // If the image is not found the button stays blank but can still be tapped. Original rendering
    // keeps the picture's own colours instead of the tint.
    if (const auto image = UIImage::named("Measure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("devices.close");
    scrollView->setLayoutMargins({});
    // Stops the system from adding safe-area insets, so the insets set next are the whole distance
    // from the scroll view's edges, which are also the page's edges.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset({40, 0, bottomInset(), 0});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // Lets the page bounce even when its content is shorter than the screen.
    scrollView->setAlwaysBounceVertical(true);

    addSubview(scrollView);
    // Added after the scroll view so that it lies above the content and receives its taps while
    // the page scrolls beneath it.
    addSubview(closeButton);
    scrollView->addSubview(stackView());

    const auto guide = safeAreaLayoutGuide();
    closeButton->makeConstraints([guide](ConstraintMaker& make) {
        make.top().equalTo(guide->topAnchor());
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Constraints to a scroll view bind its frame here, so the stack is pinned at the top and
    // the content size follows the stack (layoutSubviews).
    stackView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Matching the scroll view's width leaves nothing to scroll sideways and gives the labels
        // a definite width to wrap in.
        make.width().equalTo(scrollView);
    });
}

// Runs on every layout pass, so the content size follows changes in text height or screen width.
// The base layout comes first because the stack's frame is read straight after it. A stack 800
// points high gives a scrollable height of 40 + 800 + 15 = 855 with the insets, or 870 with a
// notch.
void HealthKitDeviceListView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize(stackView()->frame().size);
}

void HealthKitDeviceListViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    // The subscription sits in the controller's own disposeBag, so it captures the controller
    // weakly; a strong capture would keep it alive after dismissal.
    const auto weak = std::weak_ptr<HealthKitDeviceListViewController>(
        std::static_pointer_cast<HealthKitDeviceListViewController>(shared_from_this()));
    tap(rootView()->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}
