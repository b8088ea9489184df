/*
 * Carries byte-range requests to an asset's delegate and hands them back with whatever it gave.
 * load() builds the request, runs the delegate on its queue and waits, so the caller can read the
 * collected bytes straight after it returns.
 */
#include "AVFoundation/AVAssetResourceLoader.hpp"

#include "Foundation/Shared.hpp"

#include <limits>

void AVAssetResourceLoadingDataRequest::respond(const Foundation::Data& data) {
    responded_.insert(responded_.end(), data.begin(), data.end());
    // Advances with the bytes given: a request from 100 that receives 50 stands at 150.
    currentOffset_ += static_cast<std::int64_t>(data.size());
}

void AVAssetResourceLoader::setDelegate(
    const std::shared_ptr<AVAssetResourceLoaderDelegate>& delegate,
    Foundation::DispatchQueue queue) {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
    queue_ = std::move(queue);
}

std::shared_ptr<AVAssetResourceLoaderDelegate> AVAssetResourceLoader::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

std::shared_ptr<AVAssetResourceLoadingRequest>
AVAssetResourceLoader::load(bool information, std::int64_t offset,
                            std::optional<std::int64_t> length) {
    std::shared_ptr<AVAssetResourceLoaderDelegate> delegate;
    std::optional<Foundation::DispatchQueue> queue;
    {
        // Copied under the lock and used after it, so the delegate can call back into this loader
        // without blocking, and the strong pointer keeps it alive during the call.
        std::lock_guard lock(mutex_);
        delegate = delegate_.lock();
        queue = queue_;
    }
    if (!delegate || !queue) return nullptr;
    std::shared_ptr<AVAssetResourceLoadingDataRequest> data;
    if (!length)
        data = Foundation::makeShared<AVAssetResourceLoadingDataRequest>(
            offset, std::numeric_limits<std::int64_t>::max(), true);
    else if (*length > 0)
        data = Foundation::makeShared<AVAssetResourceLoadingDataRequest>(offset, *length, false);
    const auto request = Foundation::makeShared<AVAssetResourceLoadingRequest>(
        information ? Foundation::makeShared<AVAssetResourceLoadingContentInformationRequest>()
                    : nullptr,
        std::move(data));
    // Capturing `this` is sound because the call is finished before load() returns. The delegate's
    // yes or no is ignored.
    const auto ask = [this, delegate, request] { (void)delegate->resourceLoader(*this, request); };
    // The delegate's queue may be the caller's own (the main queue, read from the main thread).
    if (queue->isCurrent() || (queue->isMain() && Foundation::isMainThread()))
        ask();
    else
        queue->sync(ask);
    return request;
}
