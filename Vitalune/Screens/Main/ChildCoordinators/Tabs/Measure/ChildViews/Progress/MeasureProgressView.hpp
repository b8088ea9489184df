#pragma once
// The lower part of the measure screen during a measurement: the heart-rate number, the progress
// slider and the ECG trace with the spinner / check-mark overlay over it. It forwards the trace's
// beats to the number and, at the end, waits for the running beat before it swaps the trace for
// the spinner or shows the check mark. Made with make<ProgressView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressCompletedView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressEcgView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressSliderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressValueView.hpp"

#include "UIKit/UIImageView.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace MeasureProgress {

class ProgressView : public AppSubView {
public:
    // The panel starts this far below the top, under the small camera circle.
    static constexpr CGFloat panelTop = 48;

    ProgressView();
    explicit ProgressView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ProgressView"; }

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<ValueView> valueView = make<ValueView>();
    const std::shared_ptr<SliderView> sliderView = make<SliderView>();
    const std::shared_ptr<EcgView> ecgView = make<EcgView>();
    const std::shared_ptr<CompletedView> completedView = make<CompletedView>();
    // The rate of the latest beat; the number takes it on the trace's next peak event.
    std::int64_t averagedBpm = 0;

    // The final rate, the analysing texts, then the spinner in place of the trace once the
    // running beat has ended.
    void finish(std::int64_t bpm);
    // The completed texts and 100 %; on success also the check mark once the beat has ended.
    void setAnalysisCompleted(bool success);

protected:
    void setupViews() override;
    void setup() override;

private:
    // Runs `then` now when no beat is running, else on the end of the running one.
    void afterPeak(std::function<void(ProgressView&)> then);
};

} // namespace MeasureProgress
