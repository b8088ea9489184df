/*
 * Keeps one slot per process pointing at the living capture. The constructor fills it and the
 * destructor empties it. In between, record() finds the capture there and appends to its list.
 */
#include "QuartzCore/CAAnimationCapture.hpp"

#include "Foundation/Process.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"

#include <cassert>
#include <utility>

namespace {

// The process's active capture, if any.
struct ActiveCapture {
    CAAnimationCapture* capture = nullptr;
};

ActiveCapture& active() { return *Foundation::Process::current().shared<ActiveCapture>(); }

} // namespace

CAAnimationCapture::CAAnimationCapture() {
    auto& slot = active();
    assert(!slot.capture && "animation captures do not nest");
    slot.capture = this;
}

CAAnimationCapture::~CAAnimationCapture() {
    auto& slot = active();
    // Where asserts are compiled out, a later capture can take the slot; ending the earlier one
    // then leaves it alone.
    if (slot.capture == this) slot.capture = nullptr;
}

std::vector<CAAnimationCapture::Captured> CAAnimationCapture::take() {
    return std::exchange(captured_, {});
}

void CAAnimationCapture::record(CALayer& layer, const std::string& key, const CAAnimation& added) {
    if (key.empty()) return;
    auto* capture = active().capture;
    if (!capture) return;
    auto copy = added.copy();
    // Clearing happens on the copy, so the added animation keeps its callbacks.
    copy->setDelegate({});
    copy->setCompletion({});
    capture->captured_.push_back(
        {std::static_pointer_cast<CALayer>(layer.shared_from_this()), key, std::move(copy)});
}
