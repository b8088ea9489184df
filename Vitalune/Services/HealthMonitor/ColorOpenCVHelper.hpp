#pragma once
// The app's answer to the engine's colour questions: forwards to one HMOpenCVManager. Created by
// the app's engine wrapper and handed to the engine, which calls it on its frame queue.

#include "Vitalune/Services/HealthMonitor/HMOpenCVManager.hpp"

#include "HealthMonitor/Capture/HMHealthMonitorColorHelper.hpp"

class ColorOpenCVHelper : public HMHealthMonitorColorHelper {
public:
    ColorOpenCVHelper() = default;

    // The manager's mean colour; absent for an image without a bitmap.
    std::optional<UIColor> calculateMeanColor(const std::shared_ptr<UIImage>& from) override;
    bool isEnoughRedColorFrom(const std::shared_ptr<UIImage>& in) override;
    // Always false; the manager is not asked.
    bool matchImage(const std::shared_ptr<UIImage>& image) override;

private:
    HMOpenCVManager openCVManager;
};
