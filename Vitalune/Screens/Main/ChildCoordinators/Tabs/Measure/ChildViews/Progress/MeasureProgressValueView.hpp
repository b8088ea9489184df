#pragma once
// The progress part's heart-rate number with its heart icon and unit. During a measurement it
// shows a rate-limited value that follows the trace's beats (one new value every 3 s, every 1 s at
// 115 bpm and above, at once when the average jumps by 10 bpm or more); "00" while there is none.
// Made with make<ValueView>(); main queue only.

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

namespace MeasureProgress {

class ValueView : public AppSubView {
public:
    // Averages from this rate on are let through once a second, lower ones once every 3 s.
    static constexpr std::int64_t highRate = 115;

    ValueView();
    explicit ValueView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ValueView"; }

    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> bpmLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> heartImageView = Foundation::makeShared<UIImageView>();
    Rx::PublishSubject<std::int64_t> highSubject;
    Rx::PublishSubject<std::int64_t> normalSubject;

    // Every write refreshes the number, also when the value is unchanged.
    void setAveragedBpm(std::int64_t bpm);
    [[nodiscard]] std::int64_t averagedBpm() const { return averagedBpm_; }
    // The final rate: shown with a short fade.
    void setCompletedBpm(std::int64_t bpm);
    [[nodiscard]] std::int64_t completedBpm() const { return completedBpm_; }
    // The heart icon grows to 1.2 and back, 0.15 s each way.
    void animateHeart();
    // beat() of `heart`, held weakly, so an unfinished pulse does not keep it alive.
    static void beat(const std::shared_ptr<UIImageView>& heart);
    // The number shown for the average `bpm` after `previous`: the last value let through the
    // rate limits (`bpm` when none), or `bpm` itself when that lies 10 or more from `previous`.
    [[nodiscard]] static std::int64_t shownBpm(std::int64_t bpm, std::int64_t previous,
                                               const std::optional<std::int64_t>& passed);
    [[nodiscard]] const std::optional<std::int64_t>& throttledBpm() const { return bpm_; }
    [[nodiscard]] const std::shared_ptr<UIStackView>& bpmStackView();

protected:
    void setupViews() override;
    void setup() override;

private:
    std::int64_t averagedBpm_ = 0;
    std::int64_t completedBpm_ = 0;
    std::optional<std::int64_t> bpm_;
    std::shared_ptr<UIStackView> bpmStackView_;
};

} // namespace MeasureProgress
