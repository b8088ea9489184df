#include "QuartzCore/CAFrameRenderer.hpp"

#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "QuartzCore/detail/LayerRenderer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cairo.h>

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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
// image) that the damage only partly covers: such a layer is drawn whole or not at all. And over
// the backdrop of every layer that blurs one the damage touches: the blur reads all of it, so all
// of it is drawn again before the blur reads it.
CGRect closed(CGRect damage, const std::vector<detail::LayerFootprint>& prints) {
    const auto grows = [&damage](const CGRect& area) {
        return !area.isEmpty() && area.intersects(damage) && !containsRect(damage, area);
    };
    for (bool grown = true; grown && !damage.isEmpty();) {
        grown = false;
        for (const auto& print : prints) {
            if (grows(print.backdrop)) {
                damage = damage.unionWith(print.backdrop);
                grown = true;
            }
            if (!print.drawnWhole || !grows(print.box)) continue;
            damage = damage.unionWith(print.box);
            grown = true;
        }
    }
    return damage;
}

using Prints = std::vector<detail::LayerFootprint>;
using Places = std::unordered_map<const CALayer*, std::size_t>;

Places placesOf(const Prints& prints) {
    Places places;
    places.reserve(prints.size());
    for (std::size_t i = 0; i < prints.size(); ++i)
        places.emplace(prints[i].layer, i);
    return places;
}

bool sameLayer(const detail::LayerFootprint& a, const detail::LayerFootprint& b) {
    return !a.alive.owner_before(b.alive) && !b.alive.owner_before(a.alive);
}

bool near(CGFloat a, CGFloat b) {
    return std::abs(a - b) < 1e-9;
}

bool sameLinearPart(const CGAffineTransform& a, const CGAffineTransform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

// A layer that clips its sublayers over a plain backdrop and whose content moved by whole
// device pixels since the frame before (a scroll): inside its clip the frame before, moved by
// as much, is this frame wherever nothing else changed.
struct Scroll {
    // The layer's place in this frame's footprints and the frame before's.
    std::size_t now = 0, was = 0;
    // The device pixels that move, and by how much.
    CGRect inside;
    CGPoint by;

    [[nodiscard]] bool under(std::size_t index) const { return index > now && index < end; }
    [[nodiscard]] bool underBefore(std::size_t index) const {
        return index > was && index < endBefore;
    }
    std::size_t end = 0, endBefore = 0;
};

// Whether what is painted under the layer at `index` inside `inside` is the same colour
// everywhere: only its superlayers' and its own backgrounds, each covering all of it, and
// nothing else drawn there before it.
bool plainUnder(const Prints& prints, std::size_t index, CGRect inside) {
    for (std::size_t i = 0; i < index; ++i) {
        const auto& print = prints[i];
        if (!print.box.intersects(inside)) continue;
        const bool superlayer = print.end > index;
        if (!superlayer) {
            if (print.drawsItself) return false;
            continue;
        }
        if (!print.plainBackdrop) return false;
        if (print.background && !containsRect(print.filled, inside)) return false;
    }
    const auto& layer = prints[index];
    return !layer.background || containsRect(layer.filled, inside);
}

std::optional<Scroll> findScroll(const Prints& before, const Prints& now, const Places& old) {
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto& layer = now[i];
        if (!layer.plainBackdrop || !layer.masksToBounds || layer.inside.isEmpty()) continue;
        const auto it = old.find(layer.layer);
        if (it == old.end()) continue;
        const auto& was = before[it->second];
        const auto& t = layer.toDevice;
        const auto& u = was.toDevice;
        if (!sameLayer(layer, was) || !was.plainBackdrop || !was.masksToBounds ||
            was.background != layer.background || was.inside != layer.inside ||
            !sameLinearPart(t, u) || t.b != 0 || t.c != 0 || layer.box != was.box ||
            layer.bounds.size != was.bounds.size)
            continue;
        const CGPoint by{t.tx - u.tx, t.ty - u.ty};
        const CGRect placed = layer.bounds.applying(t), placedBefore = was.bounds.applying(u);
        if ((by.x == 0 && by.y == 0) || std::abs(by.x - std::round(by.x)) > 1e-9 ||
            std::abs(by.y - std::round(by.y)) > 1e-9 || !near(placed.minX(), placedBefore.minX()) ||
            !near(placed.minY(), placedBefore.minY()) || std::abs(by.x) >= layer.inside.width() ||
            std::abs(by.y) >= layer.inside.height())
            continue;
        if (!plainUnder(now, i, layer.inside) || !plainUnder(before, it->second, layer.inside))
            continue;
        Scroll scroll{i, it->second, layer.inside, {std::round(by.x), std::round(by.y)}};
        scroll.end = layer.end;
        scroll.endBefore = was.end;
        return scroll;
    }
    return std::nullopt;
}

// Whether the sublayer of a scroll looks as it did, moved with the scroll.
bool movedWith(const detail::LayerFootprint& print, const detail::LayerFootprint& was,
               const Scroll& scroll, bool clockMoved) {
    const auto& t = print.toDevice;
    const auto& u = was.toDevice;
    return sameLayer(print, was) && !print.changesUnseen && !was.changesUnseen &&
           !(clockMoved && (print.animates || was.animates)) && print.version == was.version &&
           sameLinearPart(t, u) && near(t.tx, u.tx + scroll.by.x) && near(t.ty, u.ty + scroll.by.y);
}

// The damage of a frame whose scroll moves the frame before's pixels: every layer that changed
// otherwise, the sublayers that did not move with it or that its edge cuts, what is painted over
// it, its edge, and what it brings into view.
std::vector<CGRect> scrollDamage(const Prints& before, const Prints& now, Places old,
                                 const Scroll& scroll, bool clockMoved) {
    std::vector<CGRect> damage;
    const CGRect inside = scroll.inside;
    const auto moved = [&](CGRect box) {
        return box.offsetBy(scroll.by.x, scroll.by.y).intersection(inside);
    };
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto& print = now[i];
        const auto it = old.find(print.layer);
        if (it == old.end() || !sameLayer(print, before[it->second])) {
            damage.push_back(print.box);
            continue;
        }
        const std::size_t w = it->second;
        const auto& was = before[w];
        old.erase(it);
        if (i == scroll.now) continue;
        // A blur of a backdrop the move changed, unless it moved with all it reads.
        if (print.backdrop.intersects(inside) &&
            !(scroll.under(i) && scroll.underBefore(w) && movedWith(print, was, scroll, clockMoved) &&
              containsRect(inside, print.backdrop)))
            damage.push_back(print.backdrop);
        if (scroll.under(i)) {
            if (!scroll.underBefore(w) || !movedWith(print, was, scroll, clockMoved)) {
                damage.push_back(print.box);
                damage.push_back(scroll.underBefore(w) ? moved(was.box) : was.box);
            } else if (print.clipSensitive &&
                       (!containsRect(inside, print.box) || !containsRect(inside, was.box))) {
                damage.push_back(print.box);
                damage.push_back(moved(was.box));
            }
            continue;
        }
        const bool animated = clockMoved && (print.animates || was.animates);
        if (print.changesUnseen || was.changesUnseen || animated || was.version != print.version ||
            was.box != print.box || scroll.underBefore(w)) {
            damage.push_back(print.box);
            damage.push_back(was.box);
            if (scroll.underBefore(w)) damage.push_back(moved(was.box));
        }
        // Painted over the scroll (nothing before it draws there but its superlayers): the
        // move carries its pixels off, and they are needed where it is.
        if (i >= scroll.end && print.drawsItself && print.box.intersects(inside))
            damage.push_back(print.box);
        if (w >= scroll.endBefore && was.drawsItself && was.box.intersects(inside)) {
            damage.push_back(was.box);
            damage.push_back(moved(was.box));
        }
    }
    for (const auto& [layer, w] : old) {
        damage.push_back(before[w].box);
        if (scroll.underBefore(w) || w >= scroll.endBefore) damage.push_back(moved(before[w].box));
        detail::forgetKeptPixels(layer);
    }
    // The clip's edge, and what comes into view.
    const CGRect edge = now[scroll.now].box;
    damage.push_back({edge.minX(), edge.minY(), edge.width(), inside.minY() - edge.minY()});
    damage.push_back({edge.minX(), inside.maxY(), edge.width(), edge.maxY() - inside.maxY()});
    damage.push_back({edge.minX(), edge.minY(), inside.minX() - edge.minX(), edge.height()});
    damage.push_back({inside.maxX(), edge.minY(), edge.maxX() - inside.maxX(), edge.height()});
    const CGFloat dx = scroll.by.x, dy = scroll.by.y;
    if (dy > 0) damage.push_back({inside.minX(), inside.minY(), inside.width(), dy});
    if (dy < 0) damage.push_back({inside.minX(), inside.maxY() + dy, inside.width(), -dy});
    if (dx > 0) damage.push_back({inside.minX(), inside.minY(), dx, inside.height()});
    if (dx < 0) damage.push_back({inside.maxX() + dx, inside.minY(), -dx, inside.height()});
    return damage;
}

// Overlapping rectangles joined, empty ones dropped.
std::vector<CGRect> joined(std::vector<CGRect> rects) {
    std::erase_if(rects, [](const CGRect& r) { return r.isEmpty(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].intersects(rects[j])) continue;
                rects[i] = rects[i].unionWith(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
    }
    return rects;
}

// Moves the pixels of `inside` by `by` whole pixels within it.
void movePixels(CGContext& context, CGRect inside, CGPoint by) {
    cairo_surface_t* surface = cairo_get_target(detail::cairoContext(context));
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    const auto dx = static_cast<long>(by.x), dy = static_cast<long>(by.y);
    const auto x0 = static_cast<long>(inside.minX()), x1 = static_cast<long>(inside.maxX());
    const auto y0 = static_cast<long>(inside.minY()), y1 = static_cast<long>(inside.maxY());
    const long from = std::max(x0, x0 - dx), to = std::min(x1, x1 - dx);
    if (to <= from) return;
    const auto bytes = static_cast<std::size_t>(to - from) * 4;
    const auto row = [&](long y, long x) {
        return data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4;
    };
    // Rows are copied in the order that reads each before it is written over.
    if (dy > 0) {
        for (long y = y1 - 1; y - dy >= y0; --y)
            std::memmove(row(y, from + dx), row(y - dy, from), bytes);
    } else {
        for (long y = y0; y - dy < y1; ++y)
            std::memmove(row(y, from + dx), row(y - dy, from), bytes);
    }
    cairo_surface_mark_dirty(surface);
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
    unsigned contentsDrawn = 0;
};

CAFrameRenderer::CAFrameRenderer(CGFloat scale) : impl_(std::make_unique<Impl>()) {
    if (!(scale > 0) || !std::isfinite(scale))
        throw CARenderError("cannot render frames at scale " + std::to_string(scale));
    impl_->scale = scale;
}

CAFrameRenderer::~CAFrameRenderer() = default;

CAFrameRenderer::Snapshot CAFrameRenderer::snapshot(CALayer& layer) {
    assert(Foundation::isMainThread() && "layers are used on the main queue");
    detail::runPasses(layer);
    return {layer.snapshotTree(), CACurrentMediaTime()};
}

CGRect CAFrameRenderer::render(CALayer& layer) { return render(snapshot(layer)); }

CGRect CAFrameRenderer::render(const Snapshot& snapshot) {
    assert(snapshot.tree && "a snapshot of a tree");
    auto& impl = *impl_;
    const CALayer& layer = *snapshot.tree;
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
    const CFTimeInterval now = snapshot.time;
    try {
        const bool whole = !impl.context || b != impl.bounds;
        const bool clockMoved = now != impl.time;
        CGRect damage = frame;
        std::optional<Scroll> scroll;
        std::vector<CGRect> parts;
        if (whole) {
            impl.context = CGContext::makeBitmap(width, height);
            impl.bounds = b;
        } else {
            const Places old = placesOf(impl.prints);
            scroll = findScroll(impl.prints, prints, old);
            if (scroll) {
                damage = scroll->inside;
                for (CGRect part :
                     joined(scrollDamage(impl.prints, prints, old, *scroll, clockMoved)))
                    parts.push_back(
                        closed(part.intersection(frame), prints).intersection(frame).integral());
                parts = joined(std::move(parts));
                for (const CGRect& part : parts)
                    damage = damage.unionWith(part);
            } else {
                damage = closed(difference(impl.prints, prints, clockMoved), prints)
                             .intersection(frame)
                             .integral();
                parts = {damage};
            }
        }
        impl.prints = std::move(prints);
        impl.time = now;
        impl.contentsDrawn = 0;
        if (damage.isEmpty()) return {};
        const std::uint64_t contentDrawsBefore = detail::ownContentDrawCount();
        CGContext& context = *impl.context;
        if (scroll) movePixels(context, scroll->inside, scroll->by);
        context.saveGState();
        context.scaleBy(scale, scale);
        context.translateBy(-b.minX(), -b.minY());
        if (whole) {
            detail::paintTree(layer, context);
        } else {
            for (const CGRect& part : parts)
                if (!part.isEmpty()) detail::renderDamage(layer, context, part, impl.prints);
        }
        context.restoreGState();
        impl.contentsDrawn =
            static_cast<unsigned>(detail::ownContentDrawCount() - contentDrawsBefore);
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

unsigned CAFrameRenderer::contentsDrawnLastFrame() const { return impl_->contentsDrawn; }

std::size_t CAFrameRenderer::keptPixelBytes() { return detail::keptPixelBytes(); }

std::size_t CAFrameRenderer::keptPixelLimit() { return detail::keptPixelLimit(); }
