#pragma once
// The resource loader of an asset whose address has a scheme the platform does not load itself:
// every range of bytes the player needs becomes a loading request handed to the loader's
// delegate on the delegate's queue (the main queue for every caller). A request may carry a
// content-information request (type, length, byte ranges) and a data request (an offset and a
// length, the bytes given so far advancing `currentOffset`); the delegate finishes it when it is
// answered. The bytes a player reads come from what the delegate has given when its call
// returns. Any thread may issue a request; the delegate is called on its queue.

#include "Foundation/Data.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class AVAssetResourceLoader;

class AVAssetResourceLoadingContentInformationRequest {
public:
    std::optional<std::string> contentType;
    std::int64_t contentLength = 0;
    bool isByteRangeAccessSupported = false;
};

class AVAssetResourceLoadingDataRequest {
public:
    AVAssetResourceLoadingDataRequest(std::int64_t requestedOffset, std::int64_t requestedLength,
                                      bool requestsAllDataToEndOfResource)
        : requestedOffset(requestedOffset), requestedLength(requestedLength),
          requestsAllDataToEndOfResource(requestsAllDataToEndOfResource),
          currentOffset_(requestedOffset) {}

    const std::int64_t requestedOffset;
    // With `requestsAllDataToEndOfResource` the largest whole number: everything to the end.
    const std::int64_t requestedLength;
    const bool requestsAllDataToEndOfResource;
    // Where the next bytes given would start.
    [[nodiscard]] std::int64_t currentOffset() const { return currentOffset_; }
    // Gives the next bytes of the range.
    void respond(const Foundation::Data& data);
    // Everything given so far, in order.
    [[nodiscard]] const Foundation::Data& responded() const { return responded_; }

private:
    std::int64_t currentOffset_;
    Foundation::Data responded_;
};

class AVAssetResourceLoadingRequest {
public:
    AVAssetResourceLoadingRequest(
        std::shared_ptr<AVAssetResourceLoadingContentInformationRequest> contentInformationRequest,
        std::shared_ptr<AVAssetResourceLoadingDataRequest> dataRequest)
        : contentInformationRequest(std::move(contentInformationRequest)),
          dataRequest(std::move(dataRequest)) {}

    // Either may be absent.
    const std::shared_ptr<AVAssetResourceLoadingContentInformationRequest>
        contentInformationRequest;
    const std::shared_ptr<AVAssetResourceLoadingDataRequest> dataRequest;

    void finishLoading() { finished_ = true; }
    [[nodiscard]] bool isFinished() const { return finished_; }

private:
    bool finished_ = false;
};

class AVAssetResourceLoaderDelegate {
public:
    virtual ~AVAssetResourceLoaderDelegate() = default;
    // True: the delegate takes the request over.
    virtual bool resourceLoader(AVAssetResourceLoader& loader,
                                const std::shared_ptr<AVAssetResourceLoadingRequest>&
                                    shouldWaitForLoadingOfRequestedResource) = 0;
};

class AVAssetResourceLoader {
public:
    AVAssetResourceLoader() = default;
    AVAssetResourceLoader(const AVAssetResourceLoader&) = delete;
    AVAssetResourceLoader& operator=(const AVAssetResourceLoader&) = delete;

    // Held weakly, as the platform holds it; the owner keeps it alive.
    void setDelegate(const std::shared_ptr<AVAssetResourceLoaderDelegate>& delegate,
                     Foundation::DispatchQueue queue);
    [[nodiscard]] std::shared_ptr<AVAssetResourceLoaderDelegate> delegate() const;

    // Issues one request and returns it once the delegate has been asked (none without a
    // delegate): with a content-information request when `information`, and a data request of
    // `length` bytes from `offset` unless `length` is 0 (none: all data to the end).
    std::shared_ptr<AVAssetResourceLoadingRequest> load(bool information, std::int64_t offset,
                                                        std::optional<std::int64_t> length);

private:
    mutable std::mutex mutex_; // guards the delegate and its queue
    std::weak_ptr<AVAssetResourceLoaderDelegate> delegate_;
    std::optional<Foundation::DispatchQueue> queue_;
};
