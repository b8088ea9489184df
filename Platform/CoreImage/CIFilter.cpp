/*
 * Computes the average colour of an image region and hands it back as a one-pixel image. Inputs
 * are kept in a map by key and are checked only when outputImage runs, so they can be set in any
 * order and replaced between calls. outputImage settles the region, averageColour reads the pixels
 * from either kind of storage, and the result is float storage that can be rendered or filtered
 * again.
 */
#include "CoreImage/CIFilter.hpp"

#include "CoreImage/CIImage+Storage.hpp"
#include "Foundation/Shared.hpp"

#include <opencv2/core.hpp>

#include <array>
#include <cmath>

namespace {

const std::string areaAverageName = "CIAreaAverage";

// The mean red, green, blue and alpha (0..1) of `image` over `rect`, which lies inside the extent
// and has whole-pixel edges.
std::array<double, 4> averageColour(const CIImage::Storage& image, const CGRect& rect) {
    // The extent's corner is subtracted because an earlier filter's output may not start at (0,
    // 0); rows count down from the top edge, so y is flipped.
    const auto& extent = image.extent;
    const int left = static_cast<int>(rect.minX() - extent.minX());
    const int top = static_cast<int>(extent.maxY() - rect.maxY());
    const int width = static_cast<int>(rect.width());
    const int height = static_cast<int>(rect.height());
    if (image.pixelBuffer) {
        const auto& buffer = *image.pixelBuffer;
        // OpenCV only reads through this header.
        const cv::Mat frame(static_cast<int>(buffer.height()), static_cast<int>(buffer.width()),
                            CV_8UC4, const_cast<std::uint8_t*>(buffer.baseAddress()),
                            buffer.bytesPerRow());
        const cv::Scalar mean = cv::mean(frame(cv::Rect(left, top, width, height)));
        // The frame is BGRA, so indices 2 and 0 trade places to give red first; dividing by 255
        // brings bytes to 0..1.
        return {mean[2] / 255.0, mean[1] / 255.0, mean[0] / 255.0, mean[3] / 255.0};
    }
    const auto imageWidth = static_cast<std::size_t>(extent.width());
    std::array<double, 4> sums{};
    for (int row = top; row < top + height; ++row) {
        for (int column = left; column < left + width; ++column) {
            const auto base = (static_cast<std::size_t>(row) * imageWidth + column) * 4;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                sums[channel] += image.rgba[base + channel];
            }
        }
    }
    // Never zero, as outputImage turns away an empty area; a 4 x 2 region divides by 8.
    const double count = static_cast<double>(width) * height;
    for (auto& sum : sums)
        sum /= count;
    return sums;
}

} // namespace

std::shared_ptr<CIFilter> CIFilter::make(std::string_view name) {
    if (name != areaAverageName) return nullptr;
    return Foundation::makeShared<CIFilter>(std::string(name));
}

std::shared_ptr<CIFilter> CIFilter::make(std::string_view name,
                                         const std::map<std::string, Value>& parameters) {
    auto filter = make(name);
    if (!filter) return nullptr;
    for (const auto& [key, value] : parameters)
        filter->setValue(value, key);
    return filter;
}

// Setting a key again replaces its value. Unknown keys are stored but outputImage does not read
// them.
void CIFilter::setValue(const Value& value, const std::string& key) {
    inputs_.insert_or_assign(key, value);
}

std::optional<CIFilter::Value> CIFilter::value(const std::string& key) const {
    const auto found = inputs_.find(key);
    if (found == inputs_.end()) return std::nullopt;
    return found->second;
}

std::optional<CIImage> CIFilter::outputImage() const {
    const auto input = value(kCIInputImageKey);
    if (!input || !std::holds_alternative<CIImage>(*input)) return std::nullopt;
    const auto& image = std::get<CIImage>(*input);
    CGRect area = image.extent();
    if (const auto extent = value(kCIInputExtentKey)) {
        // An extent of the wrong type gives no image; it does not fall back to the whole extent.
        if (!std::holds_alternative<CIVector>(*extent)) return std::nullopt;
        area = std::get<CIVector>(*extent).cgRectValue();
    }
    // Widened to whole pixels, then clipped, as averageColour requires: (90, 90, 20, 20) on a 100
    // x 100 image at the origin becomes (90, 90, 10, 10).
    area = area.integral().intersection(image.extent());
    if (area.isEmpty()) return std::nullopt;

    const auto colour = averageColour(*image.storage(), area);
    auto storage = Foundation::makeShared<CIImage::Storage>();
    // The pixel sits at the region's lower left corner, so a render must ask for that spot, not
    // (0, 0).
    storage->extent = CGRect(area.minX(), area.minY(), 1, 1);
    storage->rgba.assign(colour.begin(), colour.end());
    return CIImage(std::shared_ptr<const CIImage::Storage>(std::move(storage)));
}
