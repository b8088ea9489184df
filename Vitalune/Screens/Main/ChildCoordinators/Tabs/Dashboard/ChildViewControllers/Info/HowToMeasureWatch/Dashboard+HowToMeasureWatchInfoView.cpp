/*
 * Builds the fixed sheet about measuring with a watch and connects its close button. The default
 * constructor forwards to the one taking a frame, which creates the content blocks in its
 * initialiser list. The base sheet gets them through the header() and blocks() overrides, and the
 * controller adds the dismissal once its view has loaded.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/HowToMeasureWatch/Dashboard+HowToMeasureWatchInfoView.hpp"

#include "Foundation/Console.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Localized.hpp"

namespace DashboardView {

namespace {

// Shared by the subtitle under the title and by the closing text, which passes it as its main
// style with no second style, so a change here alters both.
const InfoSheetTextBlock::LabelStyle subtitleStyle{"#597086", "SFProDisplay-Regular", 17};

} // namespace

HowToMeasureWatchInfoView::HowToMeasureWatchInfoView()
    : HowToMeasureWatchInfoView(CGRect::zero()) {}

// The title and closing blocks receive text that is already localized, while the steps block is
// given bare keys. The second list of a step holds further keys and may be empty, as in the third
// step.
HowToMeasureWatchInfoView::HowToMeasureWatchInfoView(const CGRect& frame)
    : InfoSheetView(frame), headerView(make<HeaderView>()),
      titleView(make<TitleView>(
          localized("health_kit_how_measure"),
          localized("health_kit_automatically_takes_hrv_measurements"),
          InfoSheetTextBlock::Style{{"#293F53", "SFProDisplay-Bold", 28}, subtitleStyle, 15, 10})),
      imageView(make<ImageView>(
          UIImage::named("Dashboard/Insights/img_appleWatch_sync"),
          InfoSheetImageBlock::Style{333, 12, UIViewContentMode::scaleAspectFit, 10})),
      howToMeasureView(make<HowToMeasureView>(
          "health_kit_how_measure_manually",
          std::vector<HowToMeasureView::Step>{
              {"health_kit_open_app_on_watch", {"health_kit_mindfulness_app"}},
              {"health_kit_tap_breathe_and_sure_timer",
               {"health_kit_breathe", "health_kit_1_minute"}},
              {"health_kit_sit_and_breathe", {}}},
          5)),
      textView(make<TextView>(localized("health_kit_measurement_appear_couple_min"), std::string(),
                              InfoSheetTextBlock::Style{subtitleStyle, std::nullopt, 15, 20})) {}

// The order here is the order on the sheet. The members are created after the base constructor has
// run, so this must not be called from that constructor.
std::vector<std::shared_ptr<UIView>> HowToMeasureWatchInfoView::blocks() const {
    return {titleView, imageView, howToMeasureView, textView};
}

HowToMeasureWatchInfoViewController::~HowToMeasureWatchInfoViewController() {
    Foundation::print("Deinit DashboardView.HowToMeasureWatchInfoView ViewController");
}

void HowToMeasureWatchInfoViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    // A strong capture would make the controller own itself through its disposeBag, and its
    // destructor would not run after dismissal.
    const std::weak_ptr<HowToMeasureWatchInfoViewController> weak =
        std::static_pointer_cast<HowToMeasureWatchInfoViewController>(shared_from_this());
    tap(rootView()->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

} // namespace DashboardView
