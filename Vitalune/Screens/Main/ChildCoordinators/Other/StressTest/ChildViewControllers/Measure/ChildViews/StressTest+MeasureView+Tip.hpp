#pragma once
// The measuring screen's tip: one or two lines of advice for the measurement state, rotating every
// 4 s through the state's list (round and round for a lifted finger or a movement, otherwise
// stopping at the last tip). A new tip fades in while the old one folds away upwards; a list equal
// to the current one changes nothing. Made with make<StressTestMeasureTipView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class StressTestMeasureTipView : public AppSubView {
public:
    // The tips and whether the rotation goes round.
    using Tips = std::pair<std::vector<std::string>, bool>;
    static constexpr double rotationPeriod = 4; // seconds

    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "StressTestMeasureTipView"; }

    const std::shared_ptr<UILabel> currentInstructionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> prevInstructionLabel = Foundation::makeShared<UILabel>();
    Rx::PublishSubject<Tips> statusSubject;

    // The state's tips; none: one empty tip.
    void configure(const std::optional<HealthMonitor::MeasureState>& state);

    [[nodiscard]] std::size_t index() const { return index_; }
    [[nodiscard]] bool isRotating() const { return progressTimerDisposeBag_ != nullptr; }

protected:
    void setupViews() override;
    void setup() override;

private:
    void apply(const Tips& tips);
    void showText(const std::string& text);
    void styleLabels();

    std::size_t index_ = 0;
    std::unique_ptr<Rx::DisposeBag> progressTimerDisposeBag_;
};
