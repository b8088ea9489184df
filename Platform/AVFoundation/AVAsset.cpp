/*
 * Finds the media behind an asset's address and answers duration, rotation and tracks from it.
 * Each of those goes through media(), which asks the shared registry for files and web addresses
 * and loaded() for other schemes. loaded() opens the media once over a byte source that turns each
 * read into a request to the resource loader's delegate, then keeps it under the mutex.
 */
#include "AVFoundation/AVAsset.hpp"

#include "AVFoundation/detail/ByteSource.hpp"
#include "AVFoundation/detail/MediaSource.hpp"
#include "AVFoundation/detail/VideoFileDecoder.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cstring>

namespace {

// The bytes of a custom-scheme asset, asked of its loader's delegate range by range.
class LoaderByteSource : public AVFoundationDetail::ByteSource {
public:
    // Shares ownership of the loader, so the loader lives as long as this source even if the asset
    // is gone.
    explicit LoaderByteSource(std::shared_ptr<AVAssetResourceLoader> loader)
        : loader_(std::move(loader)) {}

    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        if (into.empty()) return 0;
        const auto request = loader_->load(false, static_cast<std::int64_t>(offset),
                                           static_cast<std::int64_t>(into.size()));
        if (!request || !request->dataRequest)
            throw AVFoundationDetail::ByteSourceError("no loader");
        const auto& given = request->dataRequest->responded();
        // A delegate may give more or fewer bytes than asked: the surplus is cut so it cannot
        // overrun the buffer, and a shortfall is reported as a short count.
        const auto count = std::min(given.size(), into.size());
        std::memcpy(into.data(), given.data(), count);
        return count;
    }
    // The first probe, as a player's: the content information and bytes 0 to 1.
    std::optional<std::uint64_t> length() override {
        // Only a successful probe is remembered; after a failed one the next call asks the
        // delegate again.
        if (length_) return length_;
        const auto request = loader_->load(true, 0, 2);
        if (!request || !request->contentInformationRequest) return std::nullopt;
        length_ = static_cast<std::uint64_t>(request->contentInformationRequest->contentLength);
        return length_;
    }

private:
    const std::shared_ptr<AVAssetResourceLoader> loader_;
    std::optional<std::uint64_t> length_;
};

} // namespace

AVAsset::AVAsset(Foundation::URL url) : url_(std::move(url)) {}

std::shared_ptr<const AVMediaInfo> AVAsset::media() const {
    // Files are known by their path, web addresses by their whole text. Other schemes are never
    // handed to the decoder, which would otherwise read them as its own protocols.
    if (!url_.isFileURL()) {
        const auto& scheme = url_.scheme();
        if (!scheme) return nullptr;
        if (*scheme != "http" && *scheme != "https") return loaded();
    }
    return AVMediaRegistry::info(url_.isFileURL() ? url_.path() : url_.absoluteString());
}

CMTime AVAsset::duration() const {
    const auto info = media();
    if (!info) return kCMTimeInvalid;
    // 600 ticks to the second: 2.5 s becomes 1500/600.
    return CMTimeMakeWithSeconds(info->duration, 600);
}

CGAffineTransform AVAsset::preferredTransform() const {
    const auto info = media();
    // Unreadable media gives the identity, so unlike the duration this result does not reveal the
    // failure.
    return info ? info->preferredTransform : CGAffineTransform::identity();
}

std::vector<AVAssetTrack> AVAsset::tracks(AVMediaType withMediaType) const {
    const auto info = media();
    if (!info || withMediaType != AVMediaType::video || info->frameCount() == 0) return {};
    return {AVAssetTrack{AVMediaType::video,
                         CMTimeRange{kCMTimeZero, CMTimeMakeWithSeconds(info->duration, 600)}}};
}

std::shared_ptr<const AVMediaInfo> AVAsset::loaded() const {
    // Held through the whole opening, so callers arriving together wait and share one result. The
    // delegate must therefore not ask this same asset for its media while it answers.
    std::lock_guard lock(mutex_);
    // Media already opened is still returned after the delegate has gone.
    if (loaded_ || !resourceLoader_->delegate()) return loaded_;
    try {
        auto bytes = Foundation::makeShared<LoaderByteSource>(resourceLoader_);
        if (!bytes->length()) return nullptr;
        auto info = Foundation::makeShared<AVMediaInfo>();
        info->source = Foundation::makeShared<AVFoundationDetail::MediaSource>(std::move(bytes));
        info->duration = info->source->duration();
        // Stored only once the duration has been read, so a failure on the way leaves nothing
        // behind and the next call tries again.
        loaded_ = std::move(info);
    } catch (const AVFoundationDetail::ByteSourceError&) {
        return nullptr;
    } catch (const AVFoundationDetail::VideoFileOpenError&) {
        return nullptr;
    }
    return loaded_;
}
