#pragma once
// The result banner: a square card that sums a measurement up in three counting numbers (mean
// heart rate, health score, HRV score) over a looping frame animation of the score's band, with
// the title, a HealthKit marker, the date line, the band's verdict, how many intervals were left
// out and a share button. The owner
// starts the animation and observes the share button. Made with make<BannerView>(); main queue
// only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/ChildViews/HRVResult+Banner+Columns.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace HRVResult {

class BannerView : public AppSubView {
public:
    using PulseView = BannerColumns::PulseView;
    using ScoreView = BannerColumns::ScoreView;
    using HrvView = BannerColumns::HrvView;

    // The score's band: its frames' name prefix and the verdict's key.
    struct Band {
        const char* framePrefix;
        const char* verdictKey;
    };
    [[nodiscard]] static Band band(std::int64_t score);
    // The 40 frames of a band and the first once more.
    [[nodiscard]] static std::vector<std::string> frameNames(const Band& band);

    BannerView();

    [[nodiscard]] std::string className() const override { return "BannerView"; }

    // Fills every part anew and restarts the counts from 0; leaves the animation as it is.
    void configure(const HealthVariability& healthVariability);
    // The tutorial's form: no share button, 279 pt high, the verdict down to the bottom.
    void makeCompact();

    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> healthKitMarkerImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> topLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<PulseView> pulseView = make<PulseView>();
    const std::shared_ptr<ScoreView> scoreView = make<ScoreView>();
    const std::shared_ptr<HrvView> hrvView = make<HrvView>();
    const std::shared_ptr<UIImageView> bottomLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    // How many of the collected intervals the figures left out, above the share button; empty
    // (and no height) when none were or the count is not known.
    const std::shared_ptr<UILabel> leftOutLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> shareButton = Foundation::makeShared<UIButton>();

protected:
    void setupViews() override;
    void setup() override;

private:
    // The left-out line between the verdict and the share button, 12 points above the button;
    // none high when it is not shown.
    void placeLeftOutLabel(bool shown);
};

} // namespace HRVResult
