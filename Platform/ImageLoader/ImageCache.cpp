/*
 * Pairs a list ordered by use with a map from key to list position, so lookup, reordering and
 * removal need no search through the list. Each change updates the list, the map and the total
 * cost together under the mutex. Storing an image or changing a limit ends in a trim from the back
 * of the list.
 */
#include "ImageLoader/ImageCache.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIImage.hpp"

namespace ImageLoader {

std::size_t ImageCache::cost(const UIImage& image) {
    // A 100 by 50 bitmap costs 20000 bytes. An image without a bitmap costs 0 and is held back
    // only by the count limit.
    const auto& bitmap = image.cgImage();
    return bitmap ? bitmap->width() * bitmap->height() * 4 : 0;
}

std::shared_ptr<UIImage> ImageCache::image(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // splice relinks the node without copying it, so the iterator kept in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->image;
}

void ImageCache::store(const std::string& key, std::shared_ptr<UIImage> image) {
    if (!image) return;
    const auto bytes = cost(*image);
    std::lock_guard lock(mutex_);
    // The old entry goes before the size check, so a replacement too large to keep does not leave
    // the outdated image behind.
    if (const auto found = index_.find(key); found != index_.end()) {
        totalCost_ -= found->second->cost;
        entries_.erase(found->second);
        index_.erase(found);
    }
    if (bytes > costLimit_) return;
    entries_.push_front({key, std::move(image), bytes});
    index_[key] = entries_.begin();
    totalCost_ += bytes;
    trim();
}

void ImageCache::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    totalCost_ -= found->second->cost;
    entries_.erase(found->second);
    index_.erase(found);
}

void ImageCache::removeAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    totalCost_ = 0;
}

// The caller holds the mutex. Both limits must be met before the loop ends, and a count limit of 0
// empties the cache.
void ImageCache::trim() {
    while (!entries_.empty() && (totalCost_ > costLimit_ || entries_.size() > countLimit_)) {
        totalCost_ -= entries_.back().cost;
        // The key lives in the entry, so the map is updated before the entry is popped.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

std::size_t ImageCache::costLimit() const {
    std::lock_guard lock(mutex_);
    return costLimit_;
}

void ImageCache::setCostLimit(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    costLimit_ = bytes;
    trim();
}

std::size_t ImageCache::countLimit() const {
    std::lock_guard lock(mutex_);
    return countLimit_;
}

void ImageCache::setCountLimit(std::size_t count) {
    std::lock_guard lock(mutex_);
    countLimit_ = count;
    trim();
}

std::size_t ImageCache::totalCost() const {
    std::lock_guard lock(mutex_);
    return totalCost_;
}

std::size_t ImageCache::count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace ImageLoader
