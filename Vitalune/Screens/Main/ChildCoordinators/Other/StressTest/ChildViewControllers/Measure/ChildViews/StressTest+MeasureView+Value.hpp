#pragma once
// The measuring screen's heart-rate number with the heart icon and the unit under it: "00" while
// no beat is found, then a calm value that changes in step with the drawn beats (one new value per
// 3 s, per second from 115 bpm, at once after a jump of 10 bpm or more), and at the end the final
// rate written by the measure view. Made with make<StressTestMeasureValueView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class StressTestMeasureValueView : public AppSubView {
public:
    // Averages from this rate on pass the one-second limit, lower ones the three-second limit.
    static constexpr std::int64_t highRate = 115;

    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "StressTestMeasureValueView"; }

    // bpm. Every assignment runs the display rule against the value it replaces.
    [[nodiscard]] std::int64_t averagedBpm() const { return averagedBpm_; }
    void setAveragedBpm(std::int64_t bpm);
    // The final rate (bpm); the measure view writes the number itself.
    std::int64_t bpm = 0;

    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> bpmLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> heartImageView = Foundation::makeShared<UIImageView>();
    Rx::PublishSubject<std::int64_t> highSubject;
    Rx::PublishSubject<std::int64_t> normalSubject;

    [[nodiscard]] const std::shared_ptr<UIStackView>& bpmStackView();
    // The last value let through by the rate limits; 0 before any.
    [[nodiscard]] const std::optional<std::int64_t>& throttledBpm() const { return _bpm; }
    // One beat of the heart icon: up to 1.2 in 0.15 s and back in 0.15 s.
    void animateHeart();

protected:
    void setupViews() override;
    void setup() override;

private:
    std::int64_t averagedBpm_ = 0;
    std::optional<std::int64_t> _bpm = 0;
    std::shared_ptr<UIStackView> bpmStackView_;
};
