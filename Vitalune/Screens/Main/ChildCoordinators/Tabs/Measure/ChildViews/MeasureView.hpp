#pragma once
// The measure screen's root view: a title line with a close button over a container that stacks
// the prepare part (in front while no finger lies on the lens) on the progress part, a hidden
// developer button, and the processing overlays laid over everything while a result is prepared.
// It keeps no measurement data; it only changes what is visible. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Prepare/MeasurePrepareView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Processing/MeasureProcessingView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class MeasureView : public AppView {
public:
    using PrepareView = MeasurePrepare::PrepareView;
    using ProgressView = MeasureProgress::ProgressView;
    using ProcessingView = MeasureProcessingView;

    static constexpr Foundation::TimeInterval closeFadeDuration = 0.25;

    using AppView::AppView;

    [[nodiscard]] std::string className() const override { return "MeasureView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<BouncingButton> fakeMeasurementButton =
        Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<PrepareView> prepareView = make<PrepareView>();
    const std::shared_ptr<ProgressView> progressView = make<ProgressView>();
    // The camera circle's preview container and permission icon.
    const std::shared_ptr<UIImageView> previewImageView = prepareView->signalView->previewImageView;
    const std::shared_ptr<UIImageView> cameraPermissionImageView =
        prepareView->signalView->cameraPermissionImageView;
    // Each tap of the developer button, after the view stopped taking touches.
    Rx::PublishSubject<std::monostate> fakeMeasurementTap;
    // Interval texts for the trace's label.
    Rx::PublishSubject<std::string> rrIntervalSubject;

    // `noFinger` brings the prepare part back and shows the close button; any other state moves
    // the prepare part away, hides the close button and may move the slider's captions on.
    void configure(const HealthMonitor::MeasureState& state);
    void configure(const MeasuringEkgState& ekgState);
    void updateTitle(const HealthMonitor::MeasureState& state);
    // Fades the close button in or out in 0.25 s, from wherever a running fade has got to.
    void setCloseButtonVisible(bool visible);
    // The slider's percentage (shown at most 99).
    void setProgress(std::int64_t percent);
    void setAnalysisCompleted(bool completed);
    // Lays a new processing overlay over the whole view: fading in over 0.5 s, or opaque at once.
    void showProcessingView(bool animated);
    // Stops and removes the earliest processing overlay still shown; nothing without one.
    void removeProcessingView();

    [[nodiscard]] const std::optional<HealthMonitor::MeasureState>& state() const { return state_; }
    [[nodiscard]] const std::optional<MeasuringEkgState>& ekgState() const { return ekgState_; }
    [[nodiscard]] std::int64_t progress() const { return progress_; }
    [[nodiscard]] std::optional<bool> analysisCompleted() const { return analysisCompleted_; }
    // The earliest processing overlay shown, if any.
    [[nodiscard]] std::shared_ptr<ProcessingView> processingView() const;
    [[nodiscard]] const std::shared_ptr<UIViewPropertyAnimator>& closeAlphaAnimator() const {
        return closeAlphaAnimator_;
    }

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UIViewPropertyAnimator> closeAlphaAnimator_;
    std::optional<HealthMonitor::MeasureState> state_;
    std::optional<MeasuringEkgState> ekgState_;
    std::int64_t progress_ = 0;
    std::optional<bool> analysisCompleted_;
};
