#pragma once
// The image loader's shared memory cache: the limits the app sets on it at launch (total cost in
// bytes, number of images). A shared instance of the Process; main queue only.

#include <cstdint>
#include <memory>

class ImageCache {
public:
    [[nodiscard]] static std::shared_ptr<ImageCache> shared();

    // 0: no limit.
    [[nodiscard]] std::uint64_t totalCostLimit() const { return totalCostLimit_; }
    void setTotalCostLimit(std::uint64_t bytes) { totalCostLimit_ = bytes; }
    [[nodiscard]] std::uint64_t countLimit() const { return countLimit_; }
    void setCountLimit(std::uint64_t images) { countLimit_ = images; }

private:
    std::uint64_t totalCostLimit_ = 0;
    std::uint64_t countLimit_ = 0;
};
