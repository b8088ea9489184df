/*
 * Passes the engine's colour questions on to the manager, keeping an image without a bitmap
 * distinct from a black one.
 */
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"

std::optional<UIColor> ColorOpenCVHelper::calculateMeanColor(const std::shared_ptr<UIImage>& from) {
    // The manager would answer opaque black here.
    if (!from || !from->cgImage()) return std::nullopt;
    return openCVManager.calculateMeanColor(from);
}

bool ColorOpenCVHelper::isEnoughRedColorFrom(const std::shared_ptr<UIImage>& in) {
    return openCVManager.isEnoughRedColorFrom(in);
}

bool ColorOpenCVHelper::matchImage(const std::shared_ptr<UIImage>&) { return false; }
