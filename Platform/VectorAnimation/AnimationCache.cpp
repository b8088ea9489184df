/*
 * Looks a file up by its path and decodes it on a miss, keeping successes only. Paths are compared
 * as written, so two spellings of one file are decoded separately.
 */
#include "VectorAnimation/AnimationCache.hpp"

#include "Foundation/Process.hpp"
#include "VectorAnimation/Animation.hpp"

namespace VectorAnimation {

std::shared_ptr<AnimationCache> AnimationCache::shared() {
    return Foundation::Process::current().shared<AnimationCache>();
}

std::shared_ptr<Animation> AnimationCache::animation(const std::filesystem::path& file) {
    if (const auto found = animations_.find(file); found != animations_.end()) return found->second;
    auto animation = Animation::make(file);
    if (animation) animations_.emplace(file, animation);
    return animation;
}

} // namespace VectorAnimation
