#pragma once
// The measure screen's root view as far as the screen's controller drives it: the state it shows
// (title, close button while no finger is on the lens), the ECG state, the progress percentage,
// the analysis outcome, the camera preview's container with the permission icon, and the
// processing overlay. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class MeasureView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIButton> closeButton = std::make_shared<UIButton>();
    const std::shared_ptr<UIButton> fakeMeasurementButton = std::make_shared<UIButton>();
    // Holds the camera preview.
    const std::shared_ptr<UIImageView> previewImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> cameraPermissionImageView = std::make_shared<UIImageView>();
    Rx::PublishSubject<std::monostate> fakeMeasurementTap;
    Rx::PublishSubject<std::string> rrIntervalSubject;

    void configure(const HealthMonitor::MeasureState& state);
    void configure(const MeasuringEkgState& ekgState);
    void updateTitle(const HealthMonitor::MeasureState& state);
    // The slider's percentage (shown at most 99).
    void setProgress(std::int64_t percent);
    void setAnalysisCompleted(bool completed);
    // The processing overlay over the whole view: fading in over 0.5 s, or opaque at once.
    void showProcessingView(bool animated);
    void removeProcessingView();

    [[nodiscard]] const std::optional<HealthMonitor::MeasureState>& state() const { return state_; }
    [[nodiscard]] const std::optional<MeasuringEkgState>& ekgState() const { return ekgState_; }
    [[nodiscard]] std::int64_t progress() const { return progress_; }
    [[nodiscard]] std::optional<bool> analysisCompleted() const { return analysisCompleted_; }
    [[nodiscard]] const std::shared_ptr<UIView>& processingView() const { return processingView_; }

protected:
    void setupViews() override;

private:
    std::optional<HealthMonitor::MeasureState> state_;
    std::optional<MeasuringEkgState> ekgState_;
    std::int64_t progress_ = 0;
    std::optional<bool> analysisCompleted_;
    std::shared_ptr<UIView> processingView_;
};
