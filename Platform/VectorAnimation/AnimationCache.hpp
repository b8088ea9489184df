#pragma once
// The shared animation cache: each file is decoded once per process and its animation shared by
// every view that shows it. A shared instance of the Process; main queue only.

#include <filesystem>
#include <map>
#include <memory>

namespace VectorAnimation {

class Animation;

class AnimationCache {
public:
    [[nodiscard]] static std::shared_ptr<AnimationCache> shared();

    // The animation in `file`, decoded on first use; null (and not remembered) when the file is
    // missing or unreadable, so a file that appears later is read then.
    [[nodiscard]] std::shared_ptr<Animation> animation(const std::filesystem::path& file);
    void clear() { animations_.clear(); }
    [[nodiscard]] std::size_t count() const { return animations_.size(); }

private:
    std::map<std::filesystem::path, std::shared_ptr<Animation>> animations_;
};

} // namespace VectorAnimation
