#pragma once
// The measurement card of the share pager: a banner picked by the measurement's health-balance
// score under the title and date, three value blocks (pulse, health score, HRV) between two
// rules, the interpretation sentence of the score's band and a footer bar with the logo. Filled
// by configure(with:); until then it shows only its fixed texts. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"

#include "Foundation/Date.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ShareView::InfoView::CardView : public AppSubView {
public:
    // One value block: an icon, a title, a value and (for pulse and HRV) a unit.
    class ValueView;
    class PulseView;
    class ScoreView;
    class HrvView;

    // The banner and the interpretation of a rounded health-balance score.
    struct ShareBand {
        std::string bannerPrefix;
        std::string interpretationKey;
        bool operator==(const ShareBand&) const = default;
    };
    // 24 or less, 25 to 50, 51 to 75, 76 or more.
    [[nodiscard]] static ShareBand shareBand(std::int64_t health);
    // The banner's frames: the band's prefix with 0 ... 39, then frame 0 again.
    static constexpr int bannerFrameCount = 40;
    // Day and month upper-cased, then the time of day as the phone's clock writes it ("5 MAR,
    // 14:07" on a 24-hour clock, "5 MAR, 2:07 pm" on a 12-hour one), as the result writes it.
    [[nodiscard]] static std::string cardDateText(Foundation::Date date);

    CardView();
    explicit CardView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "CardView"; }

    void configure(const HealthVariability& with);

    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> topLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<PulseView> pulseView;
    const std::shared_ptr<ScoreView> scoreView;
    const std::shared_ptr<HrvView> hrvView;
    const std::shared_ptr<UIImageView> bottomLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    std::optional<HealthVariability> item;

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void layoutParts();
};

class ShareView::InfoView::CardView::ValueView : public AppSubView {
public:
    // The icon image, the title key and the unit key (none for the score block).
    ValueView(std::string icon, std::string titleKey, std::optional<std::string> unitKey);

    [[nodiscard]] std::string className() const override { return "ValueView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<CountingLabel> valueLabel = Foundation::makeShared<CountingLabel>();
    const std::shared_ptr<UILabel> unitLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;

private:
    const bool hasUnit_;
};

class ShareView::InfoView::CardView::PulseView : public ValueView {
public:
    PulseView();
    [[nodiscard]] std::string className() const override { return "PulseView"; }
};

class ShareView::InfoView::CardView::HrvView : public ValueView {
public:
    HrvView();
    [[nodiscard]] std::string className() const override { return "HrvView"; }
};

// The middle block: the health score in per cent between two short vertical rules.
class ShareView::InfoView::CardView::ScoreView : public ValueView {
public:
    ScoreView();
    [[nodiscard]] std::string className() const override { return "ScoreView"; }

    const std::shared_ptr<UIImageView> leftLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> rightLineImageView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;
};
