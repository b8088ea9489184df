#pragma once
// The short-lived dark banner at the top of the dashboard after the health store brought in new
// measurements: a watch icon, "data updated", the number found and an arrow. A tap emits on
// `tappedSubject`; after scheduleAutoHide() it counts down and emits once on
// `timerFinishedSubject` 6 seconds later; a left swipe stops the countdown and emits at once (and
// again on every further left swipe). The owner places, animates and removes it. Made with
// make<HealthKitMeasurementBannerView>(); main queue only.
//
// States: created (no countdown) -> counting (timerDisposeBag present) -> finished (countdown
// gone, timerFinishedSubject fired). secondsLeft is never restored.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace DashboardView {

class HealthKitMeasurementBannerView : public AppSubView {
public:
    HealthKitMeasurementBannerView();
    explicit HealthKitMeasurementBannerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "HealthKitMeasurementBannerView";
    }

    Rx::PublishSubject<std::monostate> tappedSubject;
    Rx::PublishSubject<std::monostate> timerFinishedSubject;
    const std::shared_ptr<UIImageView> markerImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<TitleDescriptionView> titleSubtitleView;
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    // Present while the countdown runs; dropping it stops the countdown.
    std::optional<Rx::DisposeBag> timerDisposeBag;
    // Seconds the countdown still waits; counted down once a second.
    int secondsLeft = 5;

    // The count, a space and the singular text below 2, the plural text from 2.
    void configure(int count);
    // Starts the 1-second countdown unless one runs (a running one is neither restarted nor
    // extended).
    void scheduleAutoHide();

    // The large layout (taller, wrapping title) on the two 14 Pro models and notched devices.
    [[nodiscard]] static bool usesLargeLayout();

protected:
    void setupViews() override;
    void setup() override;

private:
    void tick();
    void finish();
};

} // namespace DashboardView
