#include "QuartzCore/CAFrameRenderer.hpp"

#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "QuartzCore/detail/LayerRenderer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cassert>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

bool containsRect(const CGRect& outer, const CGRect& inner) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() &&
           inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

// Where two frames' footprints differ: the old and the new place of every layer that came, went,
// moved or changed, of every layer that may change unseen, and (when the clock moved) of every
// layer that animates.
CGRect difference(const std::vector<detail::LayerFootprint>& before,
                  const std::vector<detail::LayerFootprint>& now, bool clockMoved) {
    std::unordered_map<const CALayer*, const detail::LayerFootprint*> old;
    old.reserve(before.size());
    for (const auto& print : before)
        old.emplace(print.layer, &print);
    CGRect damage;
    for (const auto& print : now) {
        const auto it = old.find(print.layer);
        if (it == old.end() || it->second->alive.owner_before(print.alive) ||
            print.alive.owner_before(it->second->alive)) {
            damage = damage.unionWith(print.box);
            continue;
        }
        const auto& was = *it->second;
        // An animation shows the same at the same time: only a moved clock changes it.
        const bool animated = clockMoved && (print.animates || was.animates);
        if (print.changesUnseen || was.changesUnseen || animated || was.version != print.version ||
            was.box != print.box) {
            damage = damage.unionWith(print.box);
            damage = damage.unionWith(was.box);
        }
        old.erase(it);
    }
    for (const auto& [layer, was] : old) {
        damage = damage.unionWith(was->box);
        // It left the picture: what was kept for it goes.
        detail::forgetKeptPixels(layer);
    }
    return damage;
}

// The damage grown over every layer drawn through a filter (a shadow of its content, a scaled
// image) that the damage only partly covers: such a layer is drawn whole or not at all.
CGRect closed(CGRect damage, const std::vector<detail::LayerFootprint>& prints) {
    for (bool grown = true; grown && !damage.isEmpty();) {
        grown = false;
        for (const auto& print : prints) {
            if (!print.drawnWhole || !print.box.intersects(damage) ||
                containsRect(damage, print.box))
                continue;
            damage = damage.unionWith(print.box);
            grown = true;
        }
    }
    return damage;
}

} // namespace

struct CAFrameRenderer::Impl {
    CGFloat scale = 1;
    std::shared_ptr<CGContext> context;
    CGRect bounds;
    std::vector<detail::LayerFootprint> prints;
    CFTimeInterval time = 0;
    unsigned frames = 0;
    unsigned wholeFrames = 0;
};

CAFrameRenderer::CAFrameRenderer(CGFloat scale) : impl_(std::make_unique<Impl>()) {
    if (!(scale > 0) || !std::isfinite(scale))
        throw CARenderError("cannot render frames at scale " + std::to_string(scale));
    impl_->scale = scale;
}

CAFrameRenderer::~CAFrameRenderer() = default;

CGRect CAFrameRenderer::render(CALayer& layer) {
    assert(Foundation::isMainThread() && "layers are used on the main queue");
    auto& impl = *impl_;
    detail::runPasses(layer);
    const CGRect b = layer.bounds();
    const CGFloat scale = impl.scale;
    if (b.isEmpty())
        throw CARenderError("cannot render a layer of " + std::to_string(b.width()) + " x " +
                            std::to_string(b.height()) + " points at scale " +
                            std::to_string(scale));
    const auto width = static_cast<std::size_t>(std::ceil(b.width() * scale));
    const auto height = static_cast<std::size_t>(std::ceil(b.height() * scale));
    const CGRect frame{0, 0, CGFloat(width), CGFloat(height)};
    const auto toDevice = CGAffineTransform::translation(-b.minX(), -b.minY())
                              .concatenating(CGAffineTransform::scale(scale, scale));
    auto prints = detail::footprints(layer, toDevice, frame);
    const CFTimeInterval now = CACurrentMediaTime();
    try {
        const bool whole = !impl.context || b != impl.bounds;
        CGRect damage = frame;
        if (whole) {
            impl.context = CGContext::makeBitmap(width, height);
            impl.bounds = b;
        } else {
            damage = closed(difference(impl.prints, prints, now != impl.time), prints)
                         .intersection(frame)
                         .integral();
        }
        impl.prints = std::move(prints);
        impl.time = now;
        if (damage.isEmpty()) return {};
        CGContext& context = *impl.context;
        context.saveGState();
        context.scaleBy(scale, scale);
        context.translateBy(-b.minX(), -b.minY());
        if (whole)
            detail::paintTree(layer, context);
        else
            detail::renderDamage(layer, context, damage, impl.prints);
        context.restoreGState();
        ++impl.frames;
        if (whole || damage == frame) ++impl.wholeFrames;
        return damage;
    } catch (const CGContextError& error) {
        impl.context.reset();
        throw CARenderError(std::string("cannot render the layer: ") + error.what());
    }
}

CGFloat CAFrameRenderer::scale() const { return impl_->scale; }

std::size_t CAFrameRenderer::width() const {
    return impl_->context ? impl_->context->width() : 0;
}

std::size_t CAFrameRenderer::height() const {
    return impl_->context ? impl_->context->height() : 0;
}

const std::uint8_t* CAFrameRenderer::pixels() const {
    return impl_->context ? impl_->context->bytes().data : nullptr;
}

std::size_t CAFrameRenderer::stride() const {
    return impl_->context ? impl_->context->bytes().bytesPerRow : 0;
}

std::shared_ptr<CGImage> CAFrameRenderer::makeImage() const {
    if (!impl_->context) return nullptr;
    return impl_->context->makeImage();
}

unsigned CAFrameRenderer::framesDrawn() const { return impl_->frames; }

unsigned CAFrameRenderer::wholeFramesDrawn() const { return impl_->wholeFrames; }

std::size_t CAFrameRenderer::keptPixelBytes() { return detail::keptPixelBytes(); }

std::size_t CAFrameRenderer::keptPixelLimit() { return detail::keptPixelLimit(); }
