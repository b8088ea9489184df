/*
 * Serves a media asset from a memory buffer through the platform's resource loading. make() builds
 * the address, fills a delegate with the bytes and the type, and attaches it to the asset before
 * the item is created. Each loading request then joins a pending list, and the delegate goes
 * through the whole list, answering from the buffer and removing what is complete.
 */
#include "Vitalune/Reusable/MediaPlayer/AVLocalPlayerItem.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"

#include <algorithm>
#include <limits>

namespace {

// offset + length, held at the largest whole number instead of overflowing.
std::int64_t saturatedEnd(std::int64_t offset, std::int64_t length) {
    // Compares by subtraction, because the sum itself could overflow. The offset must not be
    // negative, or the subtraction would overflow instead.
    if (length > std::numeric_limits<std::int64_t>::max() - offset)
        return std::numeric_limits<std::int64_t>::max();
    return offset + length;
}

} // namespace

std::shared_ptr<AVLocalPlayerItem> AVLocalPlayerItem::make(Foundation::Data data,
                                                           std::optional<std::string> mimeType,
                                                           const std::string& fileExtension) {
    auto delegate = Foundation::makeShared<ResourceLoaderDelegate>();
    const auto url = Foundation::URL::make(std::string(cachingPlayerItemScheme) +
                                           "://whatever/file." + fileExtension);
    if (!url) return nullptr;
    // The buffer and type are in place before the delegate is attached, so the first request
    // already finds them.
    delegate->mediaData = std::move(data);
    delegate->mimeType = std::move(mimeType);
    auto asset = Foundation::makeShared<AVURLAsset>(*url);
    asset->resourceLoader().setDelegate(delegate, Foundation::DispatchQueue::main());
    return Foundation::makeShared<AVLocalPlayerItem>(std::move(asset), std::move(delegate));
}

AVLocalPlayerItem::AVLocalPlayerItem(std::shared_ptr<AVURLAsset> asset,
                                     std::shared_ptr<ResourceLoaderDelegate> delegate)
    : AVPlayerItem(std::move(asset)), resourceLoaderDelegate(std::move(delegate)) {}

bool AVLocalPlayerItem::ResourceLoaderDelegate::resourceLoader(
    AVAssetResourceLoader&, const std::shared_ptr<AVAssetResourceLoadingRequest>& request) {
    pendingRequests.push_back(request);
    const auto length = static_cast<std::int64_t>(mediaData ? mediaData->size() : 0);
    // Finished requests are gathered here and erased after the loop, since erasing during it would
    // invalidate the iteration.
    std::vector<std::shared_ptr<AVAssetResourceLoadingRequest>> done;
    for (const auto& pending : pendingRequests) {
        if (const auto& information = pending->contentInformationRequest) {
            information->contentType = mimeType;
            information->contentLength = length;
            information->isByteRangeAccessSupported = true;
        }
        // A request without a data part needs no bytes and counts as complete.
        const bool complete = pending->dataRequest ? answer(*pending->dataRequest) : true;
        if (!complete) continue;
        pending->finishLoading();
        done.push_back(pending);
    }
    std::erase_if(pendingRequests, [&](const auto& pending) {
        return std::find(done.begin(), done.end(), pending) != done.end();
    });
    // True tells the loader that the delegate has taken the request, even if it is still pending.
    return true;
}

bool AVLocalPlayerItem::ResourceLoaderDelegate::answer(
    AVAssetResourceLoadingDataRequest& request) const {
    const auto length = static_cast<std::int64_t>(mediaData ? mediaData->size() : 0);
    // Starts at the current offset, not the requested one, so a request served again gets only the
    // bytes it has not had.
    const auto current = request.currentOffset();
    // All data to the end ends at the buffer's end.
    const auto end = request.requestsAllDataToEndOfResource
                         ? length
                         : saturatedEnd(request.requestedOffset, request.requestedLength);
    if (current < length && current >= 0) {
        // With 1000 bytes held, a request for 300 at offset 200 ends at 500: the first pass gives
        // min(500, 1000) - 200 = 300 bytes. Once the current offset is 500 the count is 0 and
        // nothing more is sent.
        const auto count = std::min(end, length) - current;
        if (count > 0) {
            const auto from = mediaData->begin() + current;
            request.respond(Foundation::Data(from, from + count));
        }
    }
    // Completeness is judged by whether the buffer reaches the requested end, not by the bytes
    // given in this pass.
    return length >= end;
}
