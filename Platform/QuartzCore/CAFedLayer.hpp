#pragma once
// A layer that shows what it is fed from outside its values (a player's current video frame).
// The display pass asks it before each frame what it shows now, and its content version rises
// only when that changed, so the renderer keeps its pixels while the feed shows the same thing.
// Main queue only.

#include "QuartzCore/CALayer.hpp"

#include <memory>

class CAFedLayer : public CALayer {
public:
    // Compares what the layer shows now with what it showed at the last look, and raises the
    // content version when they differ. The display pass calls it for every fed layer.
    void refreshFeed();

protected:
    // What the layer shows now, as an object that stays the same while the picture does (a
    // decoded frame); null when it shows nothing.
    [[nodiscard]] virtual std::shared_ptr<const void> currentFeed() const = 0;

private:
    std::shared_ptr<const void> shownFeed_;
};
