/*
 * Fills the shared information sheet with the measuring-device content. The constructor makes
 * every block with its texts, header() and blocks() hand them to the InfoSheetView base, and the
 * two scroll overrides settle how the content meets the screen's edges. The scroll view's own
 * safe-area handling is switched off, so layoutSubviews() has to supply the bottom inset itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/Dashboard+MeasuringDeviceInfoView.hpp"

#include "Vitalune/Extensions/Localized.hpp"

namespace DashboardView {

namespace {

// The title and subtitle blocks differ only in title font, title size and the last value; the
// colours and the 17-point body text are common to both.
InfoSheetTextBlock::Style blockStyle(const char* titleFont, CGFloat titleSize, CGFloat bottom) {
    return {
        {"#293F53", titleFont, titleSize}, {{"#597086", "SFProDisplay-Regular", 17}}, 15, bottom};
}

} // namespace

MesuringDeviceInfoView::MesuringDeviceInfoView() : MesuringDeviceInfoView(CGRect::zero()) {}

// The two text blocks receive localized text, whereas the steps block receives bare keys. Each
// step pairs its own key with a list of further keys: one for the first step, two for the second,
// none for the third.
MesuringDeviceInfoView::MesuringDeviceInfoView(const CGRect& frame)
    : InfoSheetView(frame), headerView(make<HeaderView>()),
      titleView(make<TitleView>(localized("health_kit_measuring_with_device"),
                                localized("health_kit_can_connect_hrv_device"),
                                blockStyle("SFProDisplay-Bold", 28, 10))),
      subtitleView(make<SubtitleView>(localized("health_kit_what_devices_supported"),
                                      localized("health_kit_work_with_following_devices"),
                                      blockStyle("SFProDisplay-Semibold", 20, 15))),
      supportedDeviceList(make<ListView>()),
      howToConnectView(make<HowToConnectView>(
          "health_kit_how_connect_device",
          std::vector<HowToConnectView::Step>{{"health_kit_tap_connect", {"health_kit_connect"}},
                                              {"health_kit_tap_turn_on_all_and_allow",
                                               {"health_kit_turn_on_all", "health_kit_allow"}},
                                              {"health_kit_data_will_be_synced", {}}},
          10)),
      connectView(make<ConnectView>()) {}

// The order here is the order on the sheet. The views exist only once the constructor has run, so
// this must not be relied on during base construction.
std::vector<std::shared_ptr<UIView>> MesuringDeviceInfoView::blocks() const {
    return {titleView, subtitleView, supportedDeviceList, howToConnectView, connectView};
}

void MesuringDeviceInfoView::styleScrollView() {
    scrollView->setLayoutMargins({});
    // Automatic adjustment would add the safe area a second time, on top of the inset set in
    // layoutSubviews().
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
}

void MesuringDeviceInfoView::layoutSubviews() {
    InfoSheetView::layoutSubviews();
    auto insets = scrollView->contentInset();
    // Assigned rather than added, so repeated layout passes do not pile up: a safe area of 34
    // gives 54 each time, and none gives 20. The other three insets are kept.
    insets.bottom = safeAreaInsets().bottom + 20;
    scrollView->setContentInset(insets);
}

} // namespace DashboardView
