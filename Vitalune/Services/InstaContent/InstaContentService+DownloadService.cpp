/*
 * Turns the answer of a cache look-up into either an immediate report or a download followed by a
 * cache write. A miss queues an operation that fetches the file over HTTP, reads it into memory
 * and hands the bytes to `store`, which reports the video once the cache confirms the write. Queue
 * and cache are created lazily under one mutex. The callbacks hold the service weakly, so work
 * that outlives it ends without a report.
 */
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Network/HTTPClient.hpp"

#include <fstream>
#include <iterator>

namespace {

// A story's video is taken up to this size (bytes), well past any clip of a story.
constexpr std::size_t maximumVideoSize = 512u << 20;
// A download of that size at a slow connection's 1 MB a second, with room to spare (seconds).
constexpr double maximumVideoDuration = 900;

} // namespace

namespace {

void log(const Foundation::URL& url, const std::string& what) {
    Foundation::Console::shared().print("Slide video " + url.absoluteString() + what);
}

} // namespace

// One download: asynchronous, so it ends itself when its transfer has answered.
class InstaContentService::DownloadService::DownloadItem : public Foundation::Operation {
public:
    explicit DownloadItem(Foundation::URL videoUrl) : videoUrl(std::move(videoUrl)) {}

    const Foundation::URL videoUrl;
    std::function<void(const Foundation::Data&, const Foundation::URL&)> downloadHandler;

    [[nodiscard]] bool isAsynchronous() const override { return true; }
    [[nodiscard]] bool isExecuting() const override {
        std::lock_guard lock(mutex_);
        return _executing;
    }
    [[nodiscard]] bool isFinished() const override {
        std::lock_guard lock(mutex_);
        return _finished;
    }

    void main() override {
        // Cancellation is looked at once, before the transfer starts. A cancelled operation still
        // has to become finished, because an operation queue holds on to an operation until then.
        if (isCancelled()) {
            setFinished(true);
            return;
        }
        setExecuting(true);
        std::weak_ptr<DownloadItem> weak =
            std::static_pointer_cast<DownloadItem>(shared_from_this());
        Network::Request request(videoUrl);
        request.maximumBodySize = maximumVideoSize;
        // The size limit is 512 * 1,048,576 = 536,870,912 bytes, about 537 seconds at 1 MB a
        // second, so 900 seconds leaves some 360 to spare.
        request.maximumDuration = maximumVideoDuration;
        (void)Network::HTTPClient::shared()->download(
            std::move(request),
            Foundation::DispatchQueue::global(Foundation::QualityOfService::userInteractive),
            [weak](const Network::Result<Network::HTTPClient::Download>& result) {
                const auto self = weak.lock();
                if (!self) return;
                // Delivery comes before the flags change, so the handler has returned by the time
                // the queue sees the operation finish. The flags are set after a failed transfer
                // too; otherwise the operation would stay in the queue.
                self->deliver(result);
                self->setFinished(true);
                self->setExecuting(false);
            });
    }

private:
    // Only a file of a successful answer is a video: an error page is not stored.
    void deliver(const Network::Result<Network::HTTPClient::Download>& result) const {
        if (!result.isSuccess() || !downloadHandler) return;
        const auto& download = result.get();
        const auto status = download.response.statusCode;
        if (status < 200 || status > 299) return;
        std::ifstream file(download.location, std::ios::binary);
        if (!file) return;
        // The whole file is held in memory at once, so a single video can take as many bytes as
        // the size limit allows.
        const Foundation::Data bytes((std::istreambuf_iterator<char>(file)), {});
        if (file.bad()) return;
        downloadHandler(bytes, videoUrl);
    }
    // The notifications bracket the change, and the lock covers just the assignment. An observer
    // may read `isExecuting` from within `didChangeValue`, and that getter takes the same
    // non-recursive mutex, so notifying under the lock could deadlock. `setFinished` follows the
    // same pattern.
    void setExecuting(bool executing) {
        willChangeValue("isExecuting");
        {
            std::lock_guard lock(mutex_);
            _executing = executing;
        }
        didChangeValue("isExecuting");
    }
    void setFinished(bool finished) {
        willChangeValue("isFinished");
        {
            std::lock_guard lock(mutex_);
            _finished = finished;
        }
        didChangeValue("isFinished");
    }

    mutable std::mutex mutex_; // guards the two flags
    bool _executing = false;
    bool _finished = false;
};

std::shared_ptr<KeyValueCache::Storage> InstaContentService::DownloadService::storage() {
    std::lock_guard lock(mutex_);
    if (storageTried_) return storage_;
    // The flag tells "not built yet" from "could not be built", as `storage_` is null in both
    // cases. After a failure, later calls return null at the check above.
    storageTried_ = true;
    try {
        storage_ = KeyValueCache::Storage::make(diskConfig, memoryConfig);
    } catch (const KeyValueCache::StorageError&) {
        storage_.reset();
    }
    return storage_;
}

std::shared_ptr<Foundation::OperationQueue> InstaContentService::DownloadService::downloadQueue() {
    std::lock_guard lock(mutex_);
    if (downloadQueue_) return downloadQueue_;
    downloadQueue_ = Foundation::makeShared<Foundation::OperationQueue>();
    // The name is put together once, so `queueNamePrefix` has to be set before the first download.
    downloadQueue_->name = queueNamePrefix + ".downloadqueue";
    downloadQueue_->qualityOfService = Foundation::QualityOfService::userInteractive;
    return downloadQueue_;
}

void InstaContentService::DownloadService::cacheLookupFinished(const LookupResult& result,
                                                               const Foundation::URL& url) {
    if (!result) {
        download(url);
        return;
    }
    if (completionHandler) completionHandler(url);
    log(url, " alrerady downloaded");
}

void InstaContentService::DownloadService::download(const Foundation::URL& url) {
    const auto item = Foundation::makeShared<DownloadItem>(url);
    item->setQueuePriority(Foundation::Operation::QueuePriority::veryHigh);
    // The service owns the queue, the queue holds the item and the item holds this handler. A
    // strong reference to the service would close a cycle for as long as the item is queued.
    item->downloadHandler = [weak = weak_from_this()](const Foundation::Data& bytes,
                                                      const Foundation::URL& video) {
        if (const auto self = weak.lock()) self->store(bytes, video);
    };
    log(url, " started downloading.");
    downloadQueue()->addOperation(item);
}

void InstaContentService::DownloadService::store(const Foundation::Data& bytes,
                                                 const Foundation::URL& url) {
    const auto cache = storage();
    if (!cache) return;
    cache->setObject(bytes, url.absoluteString(), [weak = weak_from_this(), url](bool stored) {
        if (!stored) {
            log(url, " could not be stored.");
            return;
        }
        log(url, " has been downloaded successfully.");
        const auto self = weak.lock();
        if (self && self->completionHandler) self->completionHandler(url);
    });
}
