#include "Vitalune/Services/HealthMonitor/HMOpenCVManager.hpp"

#include "Foundation/Shared.hpp"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const cv::Scalar redBandLower(0, 133, 77, 0);
const cv::Scalar redBandUpper(255, 173, 127, 0);

// The image as a matrix: RGB gives 8-bit 4 channels in red, green, blue, x order; grey gives one
// channel. An image without a usable bitmap gives an empty matrix. The matrix may share the
// image's bytes (read only: every use below writes to new matrices); the image outlives it.
cv::Mat imageToMat(const std::shared_ptr<UIImage>& image) {
    if (!image || !image->cgImage()) return {};
    const auto& cg = *image->cgImage();
    const auto rows = static_cast<int>(cg.height());
    const auto cols = static_cast<int>(cg.width());
    if (rows == 0 || cols == 0) return {};
    const auto& bytes = cg.dataProvider()->bytes();
    if (bytes.size() < cg.bytesPerRow() * cg.height()) return {};
    auto* data = const_cast<std::uint8_t*>(bytes.data());
    if (cg.colorSpaceModel() == CGColorSpaceModel::monochrome && cg.bitsPerPixel() == 8) {
        return cv::Mat(rows, cols, CV_8UC1, data, cg.bytesPerRow());
    }
    if (cg.colorSpaceModel() != CGColorSpaceModel::rgb) return {};
    if (cg.bitsPerPixel() == 24) {
        cv::Mat rgba;
        cv::cvtColor(cv::Mat(rows, cols, CV_8UC3, data, cg.bytesPerRow()), rgba, cv::COLOR_RGB2RGBA);
        return rgba;
    }
    if (cg.bitsPerPixel() != 32) return {};
    cv::Mat rgba(rows, cols, CV_8UC4, data, cg.bytesPerRow());
    const auto alpha = cg.alphaInfo();
    if (alpha == CGImageAlphaInfo::first || alpha == CGImageAlphaInfo::premultipliedFirst ||
        alpha == CGImageAlphaInfo::noneSkipFirst) {
        // x, red, green, blue in memory: move the first byte last.
        const int fromTo[] = {1, 0, 2, 1, 3, 2, 0, 3};
        cv::Mat reordered(rows, cols, CV_8UC4);
        cv::mixChannels(&rgba, 1, &reordered, 1, fromTo, 4);
        return reordered;
    }
    return rgba;
}

// 255 where a pixel lies in the red band, 0 elsewhere; empty when the image is not RGB.
cv::Mat redBandMask(const std::shared_ptr<UIImage>& image) {
    const cv::Mat mat = imageToMat(image);
    if (mat.empty() || mat.channels() != 4) return {};
    cv::Mat bgr;
    cv::cvtColor(mat, bgr, cv::COLOR_RGB2BGR);
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::Mat mask;
    cv::inRange(hsv, redBandLower, redBandUpper, mask);
    return mask;
}

// OpenCV's 8-bit saturation, s = 255 (v - min) / v in its fixed-point form: (diff x table[v] +
// 2^11) >> 12 with table[v] = round(255 x 2^12 / v), so the band test matches cvtColor bit for bit.
constexpr int saturationShift = 12;

const std::array<int, 256>& saturationTable() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        for (int v = 1; v < 256; ++v)
            t[static_cast<std::size_t>(v)] = static_cast<int>(
                std::lround(static_cast<double>(255 << saturationShift) / v));
        return t;
    }();
    return table;
}

// Whether a pixel lies in the red band (value 77..127, saturation 133..173; every hue).
bool inRedBand(int red, int green, int blue, const std::array<int, 256>& table) {
    const int v = std::max({red, green, blue});
    if (v < 77 || v > 127) return false;
    const int diff = v - std::min({red, green, blue});
    const int s = (diff * table[static_cast<std::size_t>(v)] + (1 << (saturationShift - 1))) >>
                  saturationShift;
    return s >= 133 && s <= 173;
}

// Whether a run of 4-byte pixels may hold one in the band: a value of at most 127 needs the top
// bit of all three colour bytes clear, which rules out every pixel of a lit fingertip at once.
bool mayHoldBandPixel(const std::uint8_t* pixels, std::size_t count, std::uint32_t topBits) {
    std::uint32_t candidates = 0;
    for (std::size_t x = 0; x < count; ++x) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixels + 4 * x, 4);
        candidates |= (word & topBits) == 0 ? 1u : 0u;
    }
    return candidates != 0;
}

// Whether any pixel of an 8-bit RGB bitmap (24 or 32 bits a pixel, red at byte `redOffset` of
// each) lies in the red band. One pass over the rows, ending at the first such pixel; runs of
// pixels are screened first, which rules out most pixels of a lit fingertip.
bool anyPixelInRedBand(const std::uint8_t* data, std::size_t width, std::size_t height,
                       std::size_t bytesPerRow, std::size_t pixelBytes, std::size_t redOffset) {
    const auto& table = saturationTable();
    constexpr std::size_t run = 64;
    const std::uint32_t topBits = 0x808080u << (8 * redOffset);
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* pixels = data + row * bytesPerRow;
        const std::uint8_t* line = pixels + redOffset;
        for (std::size_t start = 0; start < width; start += run) {
            const std::size_t end = std::min(width, start + run);
            if (pixelBytes == 4 && !mayHoldBandPixel(pixels + 4 * start, end - start, topBits))
                continue;
            for (std::size_t x = start; x < end; ++x) {
                const std::uint8_t* p = line + x * pixelBytes;
                if (inRedBand(p[0], p[1], p[2], table)) return true;
            }
        }
    }
    return false;
}

std::shared_ptr<UIImage> maskToImage(const cv::Mat& mask) {
    CGImage::Layout layout;
    layout.width = static_cast<std::size_t>(mask.cols);
    layout.height = static_cast<std::size_t>(mask.rows);
    layout.bitsPerComponent = 8;
    layout.bitsPerPixel = 8;
    layout.bytesPerRow = mask.step[0];
    layout.colorSpaceModel = CGColorSpaceModel::monochrome;
    layout.alphaInfo = CGImageAlphaInfo::none;
    std::vector<std::uint8_t> bytes(mask.datastart, mask.dataend);
    bytes.resize(layout.bytesPerRow * layout.height, 0);
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::move(bytes)));
}

} // namespace

UIColor HMOpenCVManager::calculateMeanColor(const std::shared_ptr<UIImage>& image) const {
    const cv::Mat mat = imageToMat(image);
    if (mat.empty()) return UIColor::colorWithRed(0, 0, 0, 1.0);
    const cv::Scalar mean = cv::mean(mat);
    return UIColor::colorWithRed(mean[0] / 255.0, mean[1] / 255.0, mean[2] / 255.0, 1.0);
}

bool HMOpenCVManager::isEnoughRedColorFrom(const std::shared_ptr<UIImage>& image) const {
    // The same pixels imageToMat would read, without converting or copying them.
    if (!image || !image->cgImage()) return false;
    const auto& cg = *image->cgImage();
    if (cg.width() == 0 || cg.height() == 0) return false;
    if (cg.colorSpaceModel() != CGColorSpaceModel::rgb) return false;
    const auto& bytes = cg.dataProvider()->bytes();
    if (bytes.size() < cg.bytesPerRow() * cg.height()) return false;
    std::size_t pixelBytes = 0, redOffset = 0;
    if (cg.bitsPerPixel() == 24) {
        pixelBytes = 3;
    } else if (cg.bitsPerPixel() == 32) {
        pixelBytes = 4;
        const auto alpha = cg.alphaInfo();
        if (alpha == CGImageAlphaInfo::first || alpha == CGImageAlphaInfo::premultipliedFirst ||
            alpha == CGImageAlphaInfo::noneSkipFirst)
            redOffset = 1;
    } else {
        return false;
    }
    return !anyPixelInRedBand(bytes.data(), cg.width(), cg.height(), cg.bytesPerRow(), pixelBytes,
                              redOffset);
}

bool HMOpenCVManager::matchImage(const std::shared_ptr<UIImage>& image) {
    const cv::Mat mask = redBandMask(image);
    if (mask.empty()) return false;
    double red = 0, green = 0, blue = 0;
    getDominantColor(maskToImage(mask), &red, &green, &blue);
    return red == 0.0 && green == 0.0 && blue == 0.0;
}

void HMOpenCVManager::getDominantColor(const std::shared_ptr<UIImage>& image, double* red,
                                       double* green, double* blue) {
    const UIColor color = vtlAverageColorPrecise(image);
    CGFloat r = 0, g = 0, b = 0, a = 0;
    color.getRed(&r, &g, &b, &a);
    if (red) *red = r * 255.0;
    if (green) *green = g * 255.0;
    if (blue) *blue = b * 255.0;
}

UIColor HMOpenCVManager::vtlAverageColorPrecise(const std::shared_ptr<UIImage>& image) {
    if (!image || !image->cgImage()) return UIColor::colorWithRed(0, 0, 0, 1.0);
    const auto& cg = *image->cgImage();
    const std::vector<std::uint8_t> data = cg.dataProvider()->copyData();
    const std::size_t h = cg.height();
    const std::size_t w = cg.width();
    const std::size_t pixelStride = cg.bitsPerPixel() / 8;
    const std::size_t rowStride = cg.bytesPerRow();
    // 64-bit sums: 32 bits overflow from about 16.8 million pixels on.
    std::uint64_t blueSum = 0, greenSum = 0, redSum = 0;
    for (std::size_t row = 0; row < h; ++row) {
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t offset = row * rowStride + x * pixelStride;
            if (offset < data.size()) blueSum += data[offset];
            if (offset + 1 < data.size()) greenSum += data[offset + 1];
            if (offset + 2 < data.size()) redSum += data[offset + 2];
        }
    }
    const float scale = 1.0f / ((static_cast<float>(w) * 255.0f) * static_cast<float>(h));
    const double k = static_cast<double>(scale);
    return UIColor::colorWithRed(static_cast<double>(redSum) * k, static_cast<double>(greenSum) * k,
                                 static_cast<double>(blueSum) * k, 1.0);
}
