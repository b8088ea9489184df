#include "CoreGraphics/CGImage.hpp"

#include <cassert>

CGImage::CGImage(Layout layout, std::vector<std::uint8_t> bytes)
    : layout_(layout), dataProvider_(std::make_shared<CGDataProvider>(std::move(bytes))) {
    assert(layout_.bytesPerRow * 8 >= layout_.width * layout_.bitsPerPixel &&
           "a row must hold every pixel");
    assert(dataProvider_->bytes().size() >= layout_.bytesPerRow * layout_.height &&
           "the bytes must hold every row");
}
