#pragma once
// The root view of the share screen: a dim layer over the screen it was opened from and, once
// configured, the white sheet (InfoView) with the card pager, the three share buttons and the
// tag-us line. The sheet slides up on the view's first draw; the close button slides it away and
// then emits closeButtonTapped. The share buttons emit at once. Owned by its controller; main
// queue only.

#include "Foundation/Shared.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class ShareView : public AppView {
public:
    class InfoView;
    // The app-side interpretation of one parameter of a measurement.
    using Interpretation = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;
    // What a row shows without an interpretation function: empty texts in gray.
    [[nodiscard]] static HMHealthMonitor::Interpretation emptyInterpretation();

    // The sliding times of the sheet, in seconds.
    static constexpr double appearanceDuration = 0.35;
    static constexpr double closingDuration = 0.25;

    ShareView();
    explicit ShareView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ShareView"; }

    // Builds the sheet, adds the dim layer and the sheet, lays them out and binds the buttons.
    // The account handle of the tag-us line and the two addresses its tap opens come from the
    // app's settings.
    void configure(std::optional<HealthVariability> healthVariability,
                   std::vector<std::int64_t> heartScores, Interpretation interpretation,
                   bool isFromResultCard, std::string instagramAccount = {},
                   std::string instagramPage = {});

    Rx::PublishSubject<std::monostate> closeButtonTapped;
    Rx::PublishSubject<std::monostate> instagramButtonTapped;
    Rx::PublishSubject<std::monostate> facebookButtonTapped;
    Rx::PublishSubject<std::monostate> moreButtonTapped;
    const std::shared_ptr<UIView> visualEffectView = Foundation::makeShared<UIView>();
    std::shared_ptr<InfoView> infoView;
    bool didOnce = false;

    void draw(const CGRect& rect) override;

private:
    void bindButtons();
    void close();
};
