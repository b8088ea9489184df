#pragma once
// The app's frame colour checks over OpenCV: the mean colour of a camera frame and the test whether
// a frame is red enough to show a fingertip pressed on the lit lens. No state, so calls from any
// thread may overlap; the engine calls it from its frame queue through ColorOpenCVHelper.
//
// Images are RGB bitmaps with 8 bits a channel (4 bytes a pixel), or grey masks (1 byte a pixel).

#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

#include <memory>

class HMOpenCVManager {
public:
    HMOpenCVManager() = default;

    // The mean of each channel over all pixels, on 0..1, alpha 1. A grey image gives the mean
    // grey as red and 0 as green and blue; an image without pixels gives black.
    [[nodiscard]] UIColor calculateMeanColor(const std::shared_ptr<UIImage>& image) const;
    // True when no pixel has a value (its brightest channel) of 77..127 together with a
    // saturation of 133..173 (OpenCV's 8-bit HSV). An image that is not a 4-channel RGB bitmap
    // answers false.
    [[nodiscard]] bool isEnoughRedColorFrom(const std::shared_ptr<UIImage>& image) const;

    // The same answer as isEnoughRedColorFrom, through a grey mask image.
    [[nodiscard]] static bool matchImage(const std::shared_ptr<UIImage>& image);
    // The image's average colour on 0..255 (from vtlAverageColorPrecise).
    static void getDominantColor(const std::shared_ptr<UIImage>& image, double* red, double* green,
                                 double* blue);
    // The byte-level average: bytes 0, 1, 2 of each pixel read as blue, green, red.
    [[nodiscard]] static UIColor vtlAverageColorPrecise(const std::shared_ptr<UIImage>& image);
};
