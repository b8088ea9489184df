/*
 * Keeps one process-wide table of media by address and answers lookups from it, opening an address
 * through a byte source the first time it is asked for. Registered media, registered bytes and
 * transforms live in separate maps under one mutex and are combined only in info(), so they can be
 * set in any order. Frames come either from the opened source or from the registered list,
 * whichever the entry holds.
 */
#include "AVFoundation/AVMediaRegistry.hpp"

#include "AVFoundation/detail/ByteSource.hpp"
#include "AVFoundation/detail/MediaSource.hpp"
#include "AVFoundation/detail/VideoFileDecoder.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace {

struct Registry {
    std::mutex mutex; // guards the three maps
    std::map<std::string, std::shared_ptr<const AVMediaInfo>> media;
    std::map<std::string, CGAffineTransform> transforms;
    std::map<std::string, std::shared_ptr<AVFoundationDetail::ByteSource>> bytes;
};

std::shared_ptr<Registry> registry() { return Foundation::Process::current().shared<Registry>(); }

// Web addresses are known by their whole text, files by their path.
bool isWebAddress(const std::string& address) { return address.find("://") != std::string::npos; }

// Registered bytes take precedence; without them the address decides between a web and a file
// source. Both kinds of open error become null, while other exceptions pass through to the caller.
std::shared_ptr<const AVMediaInfo> open(const std::string& address,
                                        std::shared_ptr<AVFoundationDetail::ByteSource> bytes) {
    using namespace AVFoundationDetail;
    try {
        if (!bytes)
            bytes = isWebAddress(address) ? openWebByteSource(address) : openFileByteSource(address);
        auto info = Foundation::makeShared<AVMediaInfo>();
        info->source = Foundation::makeShared<MediaSource>(std::move(bytes));
        info->duration = info->source->duration();
        return info;
    } catch (const ByteSourceError&) {
        return nullptr;
    } catch (const VideoFileOpenError&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<CGImage> AVMediaInfo::frame(double seconds) const {
    if (source) return source->frame(seconds);
    if (frames.empty()) return nullptr;
    // The negated test also catches a NaN duration, and a non-finite time falls back to the first
    // frame, so the index below is computed from finite numbers.
    if (!(duration > 0) || !std::isfinite(seconds)) return frames.front();
    const double share = std::clamp(seconds / duration, 0.0, 1.0);
    // With 4 frames over 2 seconds, 1.0 s gives share 0.5 and index 2; 2.0 s gives 4, which the
    // minimum brings back to the last index, 3.
    const auto index = std::min(frames.size() - 1,
                                static_cast<std::size_t>(share * static_cast<double>(frames.size())));
    return frames[index];
}

std::size_t AVMediaInfo::frameCount() const {
    return source ? source->frameCount() : frames.size();
}

void AVMediaRegistry::registerBytes(const std::string& address,
                                    std::shared_ptr<AVFoundationDetail::ByteSource> bytes) {
    const auto r = registry();
    std::lock_guard lock(r->mutex);
    // info() looks in media first, so an entry left here would hide the new bytes. Infos already
    // handed out keep their old source.
    r->media.erase(address);
    r->bytes[address] = std::move(bytes);
}

void AVMediaRegistry::registerMedia(const std::string& path, AVMediaInfo info) {
    const auto r = registry();
    std::lock_guard lock(r->mutex);
    r->media[path] = Foundation::makeShared<const AVMediaInfo>(std::move(info));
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
    std::shared_ptr<AVFoundationDetail::ByteSource> bytes;
    {
        // Only the lookups hold the lock; opening, which may read a file or the network, happens
        // after it is released so other addresses aren't held up.
        std::lock_guard lock(r->mutex);
        if (const auto it = r->media.find(path); it != r->media.end()) found = it->second;
        if (const auto it = r->transforms.find(path); it != r->transforms.end()) transform = it->second;
        if (const auto it = r->bytes.find(path); it != r->bytes.end()) bytes = it->second;
    }
    if (!found) {
        found = open(path, std::move(bytes));
        if (!found) return nullptr;
        std::lock_guard lock(r->mutex);
        // If two threads opened the same address, emplace keeps the entry stored first and both
        // return it. A failed open is not stored, so the next call tries again.
        found = r->media.emplace(path, found).first->second;
    }
    if (!transform) return found;
    // The stored entry is shared and const, so the transform goes on a copy, which still shares
    // the same source and frame images.
    auto turned = Foundation::makeShared<AVMediaInfo>(*found);
    turned->preferredTransform = *transform;
    return turned;
}
