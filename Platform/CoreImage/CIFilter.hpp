#pragma once
// An image filter by name, with keyed inputs and one output image. The one filter here is
// "CIAreaAverage": a 1 x 1 image whose colour is the mean of the input over `inputExtent`.
// Made and used on one thread at a time.

#include "CoreImage/CIImage.hpp"
#include "CoreImage/CIVector.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

inline const std::string kCIInputImageKey = "inputImage";
inline const std::string kCIInputExtentKey = "inputExtent";

class CIFilter {
public:
    using Value = std::variant<CIImage, CIVector>;

    // The filter of that name, or null when there is none.
    [[nodiscard]] static std::shared_ptr<CIFilter> make(std::string_view name);
    // The filter of that name with its inputs set, or null when there is none.
    [[nodiscard]] static std::shared_ptr<CIFilter>
    make(std::string_view name, const std::map<std::string, Value>& parameters);

    explicit CIFilter(std::string name) : name_(std::move(name)) {}
    CIFilter(const CIFilter&) = delete;
    CIFilter& operator=(const CIFilter&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setValue(const Value& value, const std::string& key);
    [[nodiscard]] std::optional<Value> value(const std::string& key) const;

    // The filtered image; none without an input image, or when the extent misses the image.
    // A missing `inputExtent` means the input's whole extent.
    [[nodiscard]] std::optional<CIImage> outputImage() const;

private:
    std::string name_;
    std::map<std::string, Value> inputs_;
};
