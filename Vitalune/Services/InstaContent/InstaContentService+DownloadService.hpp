#pragma once
// Fetches story videos that are not on the device yet into the key-value cache "DiskCache" (the
// video's bytes under its address's absolute text) and reports each video that is there, found
// or newly written, through `completionHandler`. One per content service, for the whole process.
// The download queue and the cache are made on first use (from the prefetch, on the main
// thread) and kept; both are guarded by the service's mutex. `completionHandler` is called on
// the cache's or the download's background queue.

#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Foundation/Data.hpp"
#include "Foundation/OperationQueue.hpp"
#include "Foundation/URL.hpp"
#include "KeyValueCache/Storage.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class InstaContentService::DownloadService
    : public std::enable_shared_from_this<InstaContentService::DownloadService> {
public:
    // The bytes a cache look-up found, none when there is no entry.
    using LookupResult = std::optional<Foundation::Data>;

    DownloadService() = default;
    DownloadService(const DownloadService&) = delete;
    DownloadService& operator=(const DownloadService&) = delete;

    // Called with each video that is in the cache; set once by the content service.
    std::function<void(const Foundation::URL&)> completionHandler;
    // The app's reverse-domain prefix, a setting; the queue is named by it and ".downloadqueue".
    std::string queueNamePrefix;
    // The settings of the story-video store; whoever reads the videos opens it with these.
    static inline const KeyValueCache::DiskConfig videoStoreDiskConfig{
        "DiskCache", KeyValueCache::Expiry::never, 0, std::nullopt,
        KeyValueCache::FileProtectionType::none};
    static inline const KeyValueCache::MemoryConfig videoStoreMemoryConfig{
        KeyValueCache::Expiry::never, 1, 1};
    const KeyValueCache::DiskConfig diskConfig = videoStoreDiskConfig;
    const KeyValueCache::MemoryConfig memoryConfig = videoStoreMemoryConfig;

    // The cache, built on the first read; none when it cannot be built (not tried again).
    [[nodiscard]] std::shared_ptr<KeyValueCache::Storage> storage();
    // The queue the downloads run on, made on the first download.
    [[nodiscard]] std::shared_ptr<Foundation::OperationQueue> downloadQueue();

    // A miss downloads the video; a hit reports it and logs that it is there already.
    void cacheLookupFinished(const LookupResult& result, const Foundation::URL& url);
    // Queues one download of `url` at the highest queue priority.
    void download(const Foundation::URL& url);
    // Writes the bytes into the cache; once written, logs it and reports the video. A failed
    // write is logged and reports nothing, so the video counts as never downloaded.
    void store(const Foundation::Data& bytes, const Foundation::URL& url);

private:
    class DownloadItem;

    std::mutex mutex_; // guards the three below
    std::shared_ptr<Foundation::OperationQueue> downloadQueue_;
    std::shared_ptr<KeyValueCache::Storage> storage_;
    bool storageTried_ = false;
};
