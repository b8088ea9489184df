#pragma once
// The memory cache of decoded images: least recently used first out, kept within a total cost
// (bytes of pixels) and a count. Thread-safe: guarded by its own mutex, so a view can look up
// synchronously on the main queue while the pipeline stores from its queue.

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class UIImage;

namespace ImageLoader {

class ImageCache {
public:
    // Defaults: 300 MiB and 300 images, as the app sets them at launch.
    static constexpr std::size_t defaultCostLimit = 300u * 1024 * 1024;
    static constexpr std::size_t defaultCountLimit = 300;

    // The bytes an image takes: 4 per pixel.
    [[nodiscard]] static std::size_t cost(const UIImage& image);

    [[nodiscard]] std::shared_ptr<UIImage> image(const std::string& key);
    // An image costlier than the whole limit is not kept.
    void store(const std::string& key, std::shared_ptr<UIImage> image);
    void remove(const std::string& key);
    void removeAll();

    [[nodiscard]] std::size_t costLimit() const;
    void setCostLimit(std::size_t bytes);
    [[nodiscard]] std::size_t countLimit() const;
    void setCountLimit(std::size_t count);
    [[nodiscard]] std::size_t totalCost() const;
    [[nodiscard]] std::size_t count() const;

private:
    struct Entry {
        std::string key;
        std::shared_ptr<UIImage> image;
        std::size_t cost = 0;
    };
    void trim();

    mutable std::mutex mutex_; // guards everything below
    std::list<Entry> entries_; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t costLimit_ = defaultCostLimit;
    std::size_t countLimit_ = defaultCountLimit;
    std::size_t totalCost_ = 0;
};

} // namespace ImageLoader
