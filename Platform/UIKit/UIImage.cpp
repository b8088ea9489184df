#include "UIKit/UIImage.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIGraphics.hpp"

#include <cassert>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

CGFloat scaleFromFileName(const std::filesystem::path& path) {
    const std::string stem = path.stem().string();
    if (stem.ends_with("@2x")) return 2;
    if (stem.ends_with("@3x")) return 3;
    return 1;
}

// Where the build draws the placeholder artwork: $VITALUNE_GENERATED_IMAGES, else the Artwork
// folder of the main bundle's resources (in the build tree and in an installation alike).
std::filesystem::path generatedImagesDirectory() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    const auto found = environment.find("VITALUNE_GENERATED_IMAGES");
    if (found != environment.end()) return found->second;
    const auto resources = Foundation::Bundle::main()->resourcePath();
    return resources.empty() ? resources : resources / "Artwork";
}

// The images `named` decoded in this process, by resource folder and name, so that a screen that
// shows an icon in every row decodes it once. A name that found no image is not remembered: a
// file that appears (or is mended) later is found on the next call. A shared instance of the
// Process; any thread.
class NamedImages {
public:
    [[nodiscard]] static std::shared_ptr<NamedImages> shared() {
        return Foundation::Process::current().shared<NamedImages>();
    }

    [[nodiscard]] std::shared_ptr<UIImage> find(const std::string& key) {
        const std::lock_guard lock(mutex_);
        const auto found = images_.find(key);
        return found == images_.end() ? nullptr : found->second;
    }
    // Keeps `image` under `key` unless another thread got there first, and returns the one kept,
    // so that every caller shares one image.
    [[nodiscard]] std::shared_ptr<UIImage> insert(const std::string& key,
                                                  std::shared_ptr<UIImage> image) {
        const std::lock_guard lock(mutex_);
        return images_.try_emplace(key, std::move(image)).first->second;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<UIImage>> images_;
};

std::shared_ptr<UIImage> decodeNamed(std::string_view name, const Foundation::Bundle& in) {
    for (const char* suffix : {"", "@2x", "@3x"}) {
        const auto path = in.path(std::string(name) + suffix, "png");
        if (!path) continue;
        if (auto image = UIImage::make(std::filesystem::path(*path))) return image;
    }
    return nullptr;
}

} // namespace

UIImage::UIImage(std::shared_ptr<CGImage> cgImage, CGFloat scale, RenderingMode renderingMode)
    : cgImage_(std::move(cgImage)), scale_(scale), renderingMode_(renderingMode) {
    assert(scale_ > 0 && "an image's scale must be positive");
}

std::shared_ptr<UIImage> UIImage::make(const std::filesystem::path& contentsOfFile) {
    std::ifstream file(contentsOfFile, std::ios::binary);
    if (!file) return nullptr;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return make(bytes, scaleFromFileName(contentsOfFile));
}

std::shared_ptr<UIImage> UIImage::named(std::string_view name) {
    if (name.empty()) return nullptr;
    // A name found before, in the main bundle or the generated artwork, is found again without
    // looking at the disk (the main bundle's folder would be searched again for every name it
    // lacks): under the main bundle's folder and the name, two separators apart.
    const auto main = Foundation::Bundle::main();
    std::string key = main->resourcePath().string();
    key += '\0';
    key += '\0';
    key += name;
    const auto images = NamedImages::shared();
    if (auto image = images->find(key)) return image;
    auto image = named(name, *main);
    if (!image) {
        const auto generated = generatedImagesDirectory();
        if (generated.empty()) return nullptr;
        const auto bundle = Foundation::Bundle::make(generated);
        if (bundle) image = named(name, *bundle);
    }
    if (!image) return nullptr;
    return images->insert(key, std::move(image));
}

std::shared_ptr<UIImage> UIImage::named(std::string_view name, const Foundation::Bundle& in) {
    if (name.empty()) return nullptr;
    // The folder and the name, apart by a character neither can hold.
    std::string key = in.resourcePath().string();
    key += '\0';
    key += name;
    const auto images = NamedImages::shared();
    if (auto image = images->find(key)) return image;
    auto image = decodeNamed(name, in);
    if (!image) return nullptr;
    return images->insert(key, std::move(image));
}

std::shared_ptr<UIImage> UIImage::make(std::span<const std::uint8_t> data, CGFloat scale) {
    auto cgImage = CGImage::makeFromPNGData(data);
    if (!cgImage) return nullptr;
    return Foundation::makeShared<UIImage>(std::move(cgImage), scale);
}

CGSize UIImage::size() const {
    if (!cgImage_) return {};
    return {static_cast<CGFloat>(cgImage_->width()) / scale_,
            static_cast<CGFloat>(cgImage_->height()) / scale_};
}

std::shared_ptr<UIImage> UIImage::withRenderingMode(RenderingMode renderingMode) const {
    return Foundation::makeShared<UIImage>(cgImage_, scale_, renderingMode);
}

std::shared_ptr<UIImage> UIImage::withTintColor(const UIColor& color) const {
    if (!cgImage_)
        return Foundation::makeShared<UIImage>(cgImage_, scale_, RenderingMode::alwaysOriginal);
    const auto context = CGContext::makeBitmap(cgImage_->width(), cgImage_->height());
    const CGRect all(0, 0, static_cast<CGFloat>(cgImage_->width()),
                     static_cast<CGFloat>(cgImage_->height()));
    context->setFillColor(color.cgColor());
    context->fill(all);
    context->setBlendMode(CGBlendMode::destinationIn);
    context->draw(*cgImage_, all);
    return Foundation::makeShared<UIImage>(context->makeImage(), scale_,
                                           RenderingMode::alwaysOriginal);
}

std::optional<std::vector<std::uint8_t>> UIImage::pngData() const {
    if (!cgImage_) return std::nullopt;
    auto bytes = cgImage_->pngData();
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

std::optional<UIColor> UIImage::pixelColor(CGPoint at) const {
    if (!cgImage_) return std::nullopt;
    const CGFloat x = std::floor(at.x * scale_);
    const CGFloat y = std::floor(at.y * scale_);
    const bool inside = x >= 0 && y >= 0 && x < static_cast<CGFloat>(cgImage_->width()) &&
                        y < static_cast<CGFloat>(cgImage_->height());
    if (!inside) return std::nullopt;
    const auto color = cgImage_->colorAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
    if (!color) return std::nullopt;
    return UIColor(*color);
}

void UIImage::draw(CGRect in) const {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context || !cgImage_) return;
    context->draw(*cgImage_, in);
}

void UIImage::draw(CGPoint at) const {
    draw(CGRect(at, size()));
}
