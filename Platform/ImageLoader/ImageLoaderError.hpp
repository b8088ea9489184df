#pragma once
// What stops an image load: the address cannot be fetched (with the reason and the address), the
// server answers with an error status, or the bytes are not a PNG or JPEG image.

#include <stdexcept>
#include <string>

namespace ImageLoader {

class ImageLoaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataLoadingError : public ImageLoaderError {
public:
    using ImageLoaderError::ImageLoaderError;
};

class DecodingError : public ImageLoaderError {
public:
    using ImageLoaderError::ImageLoaderError;
};

} // namespace ImageLoader
