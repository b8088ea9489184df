#pragma once
// Frame animations of image views from numbered image resources. Main queue only.

#include "Foundation/Date.hpp"

#include <memory>
#include <string>
#include <vector>

class UIImage;
class UIImageView;

// The images "<prefix>0" to "<prefix><count - 1>" in order; names without an image are left out.
// Decoded on the first call for the bundle's resource directory, shared by later calls.
[[nodiscard]] std::vector<std::shared_ptr<UIImage>> numberedImages(const std::string& prefix,
                                                                   int count);
// Gives `view` those frames, the first as its still image, the duration per cycle and aspect-fit
// scaling; it does not start the animation.
void setFrameAnimation(UIImageView& view, const std::string& prefix, int count,
                       Foundation::TimeInterval duration);
// The beating heart shown while a result is being worked out: the 38 frames
// "HRVResult/Processing/img_heart_loading_0" to "..._37", 2 s per cycle, repeated without end,
// aspect fit. It does not start the animation.
void setHeartLoadingAnimation(UIImageView& view);
