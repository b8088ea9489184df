#pragma once
// The sleep screen's two rating cards side by side: efficiency (the share of the night spent
// asleep) and recovery (restorative sleep against its aim), each a half-ring gauge, the percentage
// and its level word. Configured once; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <cstdint>
#include <memory>
#include <string>

class HKSleepHeartRate;
struct HKSleepRange;
class UIImage;

namespace ActivitySleepView {

// The night's efficiency and recovery in percent, rounded; recovery capped at 97 with watch
// stages and 93 without.
struct SleepRatings {
    std::int64_t efficiency = 0;
    std::int64_t recovery = 0;

    bool operator==(const SleepRatings&) const = default;
};
[[nodiscard]] SleepRatings sleepRatings(const HKSleepRange& range);

class EfficiencyRecoveryView : public AppSubView {
public:
    // One white card: icon and title, the gauge, the percentage and the level word.
    class ItemView : public AppSubView {
    public:
        ItemView();
        [[nodiscard]] std::string className() const override {
            return "EfficiencyRecoveryView.ItemView";
        }

        const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIView> lineView = Foundation::makeShared<UIView>();
        const std::shared_ptr<UIView> progressContentView = Foundation::makeShared<UIView>();
        const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();

        // Shows `percent` limited to 0...97 and a gauge arc of that share of the half ring (at
        // least 3 %); the level word and colour are taken as given. Each call adds a gauge.
        void configure(const std::string& title, const std::shared_ptr<UIImage>& icon,
                       std::int64_t percent, const UIColor& color, const std::string& stateText);

    protected:
        void setup() override;
    };

    EfficiencyRecoveryView();
    [[nodiscard]] std::string className() const override { return "EfficiencyRecoveryView"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    std::shared_ptr<ItemView> efficiencyContentView;
    std::shared_ptr<ItemView> recoveryContentView;

    void configure(const HKSleepHeartRate& range);

protected:
    void setup() override;
};

} // namespace ActivitySleepView
