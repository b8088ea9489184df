#pragma once
// The sleep screen's heart-rate card: the night's lowest and highest heart rate in two tiles side
// by side. Placed and configured by the screen only for a night with at least four samples; main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HKSleepHeartRate;

namespace ActivitySleepView {

class HeartRateView : public AppSubView {
public:
    // One tile: a grey title over a figure in bpm; shown whatever the figure, 0 included.
    class ItemView : public AppSubView {
    public:
        ItemView();
        [[nodiscard]] std::string className() const override { return "HeartRateView.ItemView"; }

        const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();

        // `value` in bpm, the unit set in Semibold 17; a tile that hides zero hides for 0.
        void configure(const std::string& title, std::int64_t value);

        bool hidesZero = false;

    protected:
        void setup() override;
    };

    HeartRateView();
    [[nodiscard]] std::string className() const override { return "HeartRateView"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> lineView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    std::shared_ptr<ItemView> minHrView;
    std::shared_ptr<ItemView> maxHrView;

    // "Min HR" and "Max HR" of the night's samples, rounded (0 for none); nothing without a
    // heart-rate record.
    void configure(const HKSleepHeartRate& item);
    // "Min HR" and "Max HR" of `samples` (bpm), rounded; 0 for none.
    void show(const std::vector<double>& samples);

protected:
    // The workout's card: its icon 12 pt from the top and tiles that hide at 0.
    HeartRateView(CGFloat iconTop, bool hidesZero);
    void setup() override;

private:
    CGFloat iconTop_ = 16;
    bool hidesZero_ = false;
};

} // namespace ActivitySleepView
