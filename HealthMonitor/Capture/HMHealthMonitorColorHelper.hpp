#pragma once
// The colour questions the engine asks about each camera frame, answered by the app (which owns
// the image-processing library). Called on the engine's frame queue, one frame at a time; an
// implementation must not touch the user interface.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

#include <memory>
#include <optional>

class HMHealthMonitorColorHelper {
public:
    virtual ~HMHealthMonitorColorHelper() = default;

    // The mean colour of all pixels of the image; absent when it cannot be computed.
    virtual std::optional<UIColor> calculateMeanColor(const std::shared_ptr<UIImage>& from) = 0;
    // Whether the image is red enough to show a fingertip on the lit lens.
    virtual bool isEnoughRedColorFrom(const std::shared_ptr<UIImage>& in) = 0;
    // The app's image match test; the engine does not ask it.
    virtual bool matchImage(const std::shared_ptr<UIImage>& image) = 0;
};
