#pragma once
// Turns fetched bytes into an image: PNG and JPEG (baseline and progressive, grey or colour),
// told apart by their first bytes. Safe from any thread.

#include "Foundation/Data.hpp"

#include <memory>

class UIImage;

namespace ImageLoader {

// Throws DecodingError for bytes that are neither, or that do not decode.
[[nodiscard]] std::shared_ptr<UIImage> decodeImage(const Foundation::Data& data);

} // namespace ImageLoader
