/*
 * Finds the ImageCache that the current Process shares among its callers.
 */
#include "UIKit/ImageCache.hpp"

#include "Foundation/Process.hpp"

std::shared_ptr<ImageCache> ImageCache::shared() {
    return Foundation::Process::current().shared<ImageCache>();
}
