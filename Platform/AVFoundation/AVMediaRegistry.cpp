#include "AVFoundation/AVMediaRegistry.hpp"

#include "AVFoundation/detail/VideoFileDecoder.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace {

struct Registry {
    std::mutex mutex; // guards media and transforms
    std::map<std::string, std::shared_ptr<const AVMediaInfo>> media;
    std::map<std::string, CGAffineTransform> transforms;
};

std::shared_ptr<Registry> registry() { return Foundation::Process::current().shared<Registry>(); }

std::shared_ptr<CGImage> rgbaImage(const CVPixelBuffer& buffer) {
    const auto width = buffer.width();
    const auto height = buffer.height();
    std::vector<std::uint8_t> bytes(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        const auto* row = buffer.baseAddress() + y * buffer.bytesPerRow();
        for (std::size_t x = 0; x < width; ++x) {
            const auto* bgra = row + 4 * x;
            auto* rgba = bytes.data() + 4 * (y * width + x);
            rgba[0] = bgra[2];
            rgba[1] = bgra[1];
            rgba[2] = bgra[0];
            rgba[3] = bgra[3];
        }
    }
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    layout.bytesPerRow = width * 4;
    return std::make_shared<CGImage>(layout, std::move(bytes));
}

std::shared_ptr<const AVMediaInfo> decode(const std::string& path) {
    try {
        AVFoundationDetail::VideoFileDecoder decoder(path, 1);
        auto info = std::make_shared<AVMediaInfo>();
        double last = 0;
        while (const auto frame = decoder.next()) {
            info->frames.push_back(rgbaImage(*frame->buffer));
            if (std::isfinite(frame->time)) last = frame->time;
        }
        if (info->frames.empty()) return nullptr;
        const double rate = decoder.framesPerSecond();
        info->duration = rate > 0 ? static_cast<double>(info->frames.size()) / rate
                                  : last + 1.0 / 30;
        return info;
    } catch (const AVFoundationDetail::VideoFileOpenError&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<CGImage> AVMediaInfo::frame(double seconds) const {
    if (frames.empty()) return nullptr;
    if (!(duration > 0) || !std::isfinite(seconds)) return frames.front();
    const double share = std::clamp(seconds / duration, 0.0, 1.0);
    const auto index = std::min(frames.size() - 1,
                                static_cast<std::size_t>(share * static_cast<double>(frames.size())));
    return frames[index];
}

void AVMediaRegistry::registerMedia(const std::string& path, AVMediaInfo info) {
    const auto r = registry();
    std::lock_guard lock(r->mutex);
    r->media[path] = std::make_shared<const AVMediaInfo>(std::move(info));
}

void AVMediaRegistry::setPreferredTransform(const std::string& path,
                                            const CGAffineTransform& transform) {
    const auto r = registry();
    std::lock_guard lock(r->mutex);
    r->transforms[path] = transform;
}

std::shared_ptr<const AVMediaInfo> AVMediaRegistry::info(const std::string& path) {
    const auto r = registry();
    std::shared_ptr<const AVMediaInfo> found;
    std::optional<CGAffineTransform> transform;
    {
        std::lock_guard lock(r->mutex);
        if (const auto it = r->media.find(path); it != r->media.end()) found = it->second;
        if (const auto it = r->transforms.find(path); it != r->transforms.end()) transform = it->second;
    }
    if (!found) {
        found = decode(path);
        if (!found) return nullptr;
        std::lock_guard lock(r->mutex);
        found = r->media.emplace(path, found).first->second;
    }
    if (!transform) return found;
    auto turned = std::make_shared<AVMediaInfo>(*found);
    turned->preferredTransform = *transform;
    return turned;
}
