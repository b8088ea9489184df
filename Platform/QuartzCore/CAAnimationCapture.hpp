#pragma once
// A scope that records the animations added to layers while it lives: every add under a key, on
// any layer of the current process, appends the layer, the key and a copy of the animation as
// added (its delegate and completion cleared), then adds the animation as usual. Keyless adds are
// not recorded. One capture at a time per process (they do not nest); made and ended on the main
// queue, as the layers it watches.

#include <memory>
#include <string>
#include <vector>

class CAAnimation;
class CALayer;

class CAAnimationCapture {
public:
    struct Captured {
        std::shared_ptr<CALayer> layer;
        std::string key;
        std::shared_ptr<CAAnimation> animation;
    };

    CAAnimationCapture();
    ~CAAnimationCapture();
    CAAnimationCapture(const CAAnimationCapture&) = delete;
    CAAnimationCapture& operator=(const CAAnimationCapture&) = delete;

    // What was recorded so far, in the order of adding; the list starts empty again.
    [[nodiscard]] std::vector<Captured> take();

    // Called by CALayer::add for a keyed add: records it when a capture is active.
    static void record(CALayer& layer, const std::string& key, const CAAnimation& added);

private:
    std::vector<Captured> captured_;
};
