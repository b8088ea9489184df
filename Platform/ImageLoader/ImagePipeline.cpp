/*
 * Serves an image from memory, then from disk, then from the loader, keeping what it decodes in
 * memory. Requests that miss memory wait in a list, and one block per request on the pipeline's
 * queue picks the most urgent. Requests for an address already being fetched join that fetch and
 * share its result. The mutex guards the waiting list, while the table of running fetches is used
 * without it, by code that runs on the pipeline's queue. Results go out on each caller's own
 * queue.
 */
#include "ImageLoader/ImagePipeline.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "ImageLoader/DataCache.hpp"
#include "ImageLoader/DataLoader.hpp"
#include "ImageLoader/ImageCache.hpp"
#include "ImageLoader/ImageDecoder.hpp"
#include "ImageLoader/ImageLoaderError.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <optional>

namespace ImageLoader {

using ImageResult = Network::Result<std::shared_ptr<UIImage>>;

std::shared_ptr<ImagePipeline> ImagePipeline::shared() {
    // The block describes how to build the default pipeline: only the disk cache is set, and the
    // constructor supplies the loader and the memory cache.
    return Foundation::Process::current().shared<ImagePipeline>([] {
        Configuration configuration;
        const auto caches = Foundation::FileManager::defaultManager()->path(
            Foundation::FileManager::SearchPathDirectory::cachesDirectory);
        configuration.dataCache = Foundation::makeShared<DataCache>(caches / "ImagePipeline",
                                                                    DataCache::defaultSizeLimit);
        return Foundation::makeShared<ImagePipeline>(std::move(configuration));
    });
}

void ImagePipeline::setShared(std::shared_ptr<ImagePipeline> pipeline) {
    Foundation::Process::current().setShared(std::move(pipeline));
}

// A missing loader or memory cache is replaced by a default. A missing disk cache stays null,
// which turns disk caching off.
ImagePipeline::ImagePipeline(Configuration configuration)
    : dataLoader_(configuration.dataLoader ? std::move(configuration.dataLoader)
                                           : Foundation::makeShared<URLDataLoader>()),
      imageCache_(configuration.imageCache ? std::move(configuration.imageCache)
                                           : Foundation::makeShared<ImageCache>()),
      dataCache_(std::move(configuration.dataCache)),
      queue_("ImagePipeline", Foundation::QualityOfService::utility) {}

ImagePipeline::~ImagePipeline() = default;

std::shared_ptr<UIImage> ImagePipeline::cachedImage(const ImageRequest& request) const {
    return imageCache_->image(request.url.absoluteString());
}

std::shared_ptr<ImageTask> ImagePipeline::loadImage(ImageRequest request,
                                                    Foundation::DispatchQueue queue,
                                                    Completion completion) {
    auto task = Foundation::makeShared<ImageTask>(std::move(request));
    Job job{task, std::move(queue), std::move(completion)};
    // A memory hit skips the waiting list, but the completion is still posted to the caller's
    // queue rather than called from here.
    if (auto image = cachedImage(task->request())) {
        finish(job, ImageResult::success(std::move(image)));
        return task;
    }
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    // Each waiting job gets one block, though a block may run a different job than the one that
    // posted it. The weak pointer keeps pending blocks from extending the pipeline's life.
    queue_.async([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->runNext();
    });
    return task;
}

// Without a completion there is nobody to notify; the gain is that the caches are filled. Low
// priority lets visible requests that are waiting go first.
void ImagePipeline::prefetch(const std::vector<Foundation::URL>& urls) {
    for (const auto& url : urls)
        loadImage({url, ImageRequestPriority::low}, queue_, nullptr);
}

// Runs one job. If A (low), B (high) and C (high) are waiting, three calls take B, C and then A.
void ImagePipeline::runNext() {
    std::optional<Job> picked;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return;
        // The first of the highest priority: equal priorities keep their order.
        const auto next = std::max_element(
            waiting_.begin(), waiting_.end(), [](const Job& a, const Job& b) {
                return a.task->priority() < b.task->priority();
            });
        // The job is moved out before its slot is erased, and the lock is released before any disk
        // read or decoding, so loadImage is not held up by them.
        picked = std::move(*next);
        waiting_.erase(next);
    }
    auto job = std::move(*picked);
    // A job cancelled while waiting ends here, before any disk or network work.
    if (job.task->isCancelled()) return;
    const auto key = job.task->request().url.absoluteString();
    // Checked again because an earlier job for the same address may have filled the cache since
    // loadImage looked.
    if (auto image = imageCache_->image(key)) {
        finish(job, ImageResult::success(std::move(image)));
        return;
    }
    if (dataCache_) {
        if (const auto data = dataCache_->data(key)) {
            finish(job, decodeAndKeep(job, *data));
            return;
        }
    }
    fetch(std::move(job));
}

void ImagePipeline::fetch(Job job) {
    const auto url = job.task->request().url;
    const auto key = url.absoluteString();
    // Creates an empty list for a new address. A size of 1 after the push means that this job is
    // the first and must start the load; later ones only wait for it.
    auto& joined = inFlight_[key];
    joined.push_back(std::move(job));
    if (joined.size() > 1) return;
    dataLoader_->loadData(url, queue_,
                          [weak = weak_from_this(), key](const Network::Result<Foundation::Data>& result) {
                              if (const auto self = weak.lock()) self->fetched(key, result);
                          });
}

void ImagePipeline::fetched(const std::string& key, const Network::Result<Foundation::Data>& result) {
    const auto found = inFlight_.find(key);
    if (found == inFlight_.end()) return;
    // The jobs are taken out and the entry erased before any result goes out, so a later request
    // for the address starts a new fetch instead of joining a finished one.
    const auto jobs = std::move(found->second);
    inFlight_.erase(found);
    if (!result.isSuccess()) {
        for (const auto& job : jobs) finish(job, ImageResult::failure(result.error()));
        return;
    }
    const auto& data = result.get();
    // Decoded once for all jobs. The first one supplies the address, which is the same for each,
    // and the list is never empty because fetch adds a job before loading.
    const auto image = decodeAndKeep(jobs.front(), data);
    // Only bytes that make an image are worth keeping.
    if (image.isSuccess() && dataCache_) dataCache_->store(key, data);
    for (const auto& job : jobs) finish(job, image);
}

// Only a DecodingError becomes a failed result; other exceptions pass through to the caller. The
// memory cache is filled only after decoding succeeds.
ImageResult ImagePipeline::decodeAndKeep(const Job& job, const std::vector<std::uint8_t>& data) const {
    try {
        auto image = decodeImage(data);
        imageCache_->store(job.task->request().url.absoluteString(), image);
        return ImageResult::success(std::move(image));
    } catch (const DecodingError& error) {
        Foundation::print("Image at " + job.task->request().url.absoluteString() +
                          " could not be decoded: " + error.what());
        return ImageResult::failure(std::current_exception());
    }
}

// Cancellation is checked twice: here to avoid posting needless work, and again in the block
// because the task may be cancelled while the block waits. The block copies what it needs, so the
// job may be gone by then.
void ImagePipeline::finish(const Job& job, const ImageResult& result) const {
    if (!job.completion || job.task->isCancelled()) return;
    job.queue.async([task = job.task, completion = job.completion, result] {
        if (!task->isCancelled()) completion(result);
    });
}

} // namespace ImageLoader
