#pragma once
// Loads images by address through a memory cache, an optional disk cache and a transport, and
// hands each result to the queue the caller names, always in a later turn (a memory hit too).
// cachedImage() looks in memory synchronously. Loads wait on the pipeline's serial queue,
// highest priority first; a cancelled task delivers nothing. Loads of one address join while its
// fetch is in flight: the address is fetched and decoded once and every load gets the result.
// The process's pipeline is shared(), with its disk cache in the sandbox's caches folder.
//
// Threads: callers use any thread. The waiting loads are guarded by the pipeline's mutex; the
// caches guard themselves; transfers, decoding and the loads in flight live on the pipeline's
// queue.

#include "Foundation/Data.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/URL.hpp"
#include "Network/Result.hpp"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class UIImage;

namespace ImageLoader {

class DataCache;
class DataLoader;
class ImageCache;

enum class ImageRequestPriority { veryLow, low, normal, high, veryHigh };

struct ImageRequest {
    Foundation::URL url;
    ImageRequestPriority priority = ImageRequestPriority::normal;
};

// One load; shared by its caller and the pipeline.
class ImageTask {
public:
    explicit ImageTask(ImageRequest request) : request_(std::move(request)), priority_(request_.priority) {}
    ImageTask(const ImageTask&) = delete;
    ImageTask& operator=(const ImageTask&) = delete;

    [[nodiscard]] const ImageRequest& request() const { return request_; }
    // From then on the task delivers nothing.
    void cancel() { cancelled_ = true; }
    [[nodiscard]] bool isCancelled() const { return cancelled_; }
    [[nodiscard]] ImageRequestPriority priority() const { return priority_; }
    // Takes effect while the load still waits.
    void setPriority(ImageRequestPriority priority) { priority_ = priority; }

private:
    const ImageRequest request_;
    std::atomic<ImageRequestPriority> priority_;
    std::atomic<bool> cancelled_{false};
};

class ImagePipeline : public std::enable_shared_from_this<ImagePipeline> {
public:
    struct Configuration {
        // Null: a URLDataLoader.
        std::shared_ptr<DataLoader> dataLoader;
        // Null: a fresh ImageCache with the default limits.
        std::shared_ptr<ImageCache> imageCache;
        // Null: no disk cache.
        std::shared_ptr<DataCache> dataCache;
    };
    using Completion = std::function<void(const Network::Result<std::shared_ptr<UIImage>>&)>;

    // The process's pipeline, made on first use with the default transport and memory cache and a
    // disk cache of `defaultDiskCacheLimit` bytes in "Library/Caches/ImagePipeline" of the sandbox.
    [[nodiscard]] static std::shared_ptr<ImagePipeline> shared();
    static void setShared(std::shared_ptr<ImagePipeline> pipeline);

    ImagePipeline() : ImagePipeline(Configuration{}) {}
    explicit ImagePipeline(Configuration configuration);
    ImagePipeline(const ImagePipeline&) = delete;
    ImagePipeline& operator=(const ImagePipeline&) = delete;
    ~ImagePipeline();

    [[nodiscard]] const std::shared_ptr<ImageCache>& imageCache() const { return imageCache_; }
    [[nodiscard]] const std::shared_ptr<DataCache>& dataCache() const { return dataCache_; }

    // The image in the memory cache; null when it is not there.
    [[nodiscard]] std::shared_ptr<UIImage> cachedImage(const ImageRequest& request) const;
    // Calls `completion` once on `queue` with the image or the error (DataLoadingError,
    // DecodingError), unless the task is cancelled first.
    std::shared_ptr<ImageTask> loadImage(ImageRequest request, Foundation::DispatchQueue queue,
                                         Completion completion);
    // Loads each address into the caches at low priority.
    void prefetch(const std::vector<Foundation::URL>& urls);

private:
    struct Job {
        std::shared_ptr<ImageTask> task;
        Foundation::DispatchQueue queue;
        Completion completion;
    };
    void runNext();
    void fetch(Job job);
    void fetched(const std::string& key, const Network::Result<Foundation::Data>& result);
    void finish(const Job& job, const Network::Result<std::shared_ptr<UIImage>>& result) const;
    [[nodiscard]] Network::Result<std::shared_ptr<UIImage>> decodeAndKeep(const Job& job,
                                                                         const std::vector<std::uint8_t>& data) const;

    std::shared_ptr<DataLoader> dataLoader_;
    std::shared_ptr<ImageCache> imageCache_;
    std::shared_ptr<DataCache> dataCache_;
    Foundation::DispatchQueue queue_;
    std::mutex mutex_; // guards waiting_
    std::vector<Job> waiting_;
    // The loads joined on each address whose fetch is in flight; confined to `queue_`.
    std::map<std::string, std::vector<Job>> inFlight_;
};

} // namespace ImageLoader
