// Rendering a full-screen layer tree (390 × 844 points at 3x, 1170 × 2532 pixels) of about 200
// layers, the mix of a dashboard screen: rounded cards with shadows, gradients, stroked progress
// rings, text, borders and translucent overlays; then encoding it as PNG in memory. And the
// same screen as a face of a turning cube: turned 24 degrees about its right edge in perspective
// (1 / 500) over black, drawn flat and warped through the projective map at every frame.

#include "QuartzCore/QuartzCore.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <benchmark/benchmark.h>

#include <numbers>
#include <string>

namespace quartz_core_render_bench {

// Builds the tree both kinds of benchmark draw: a root with ten rows of two cards, each card
// holding eight sublayers. Later sublayers draw over earlier ones, so the order of the addSublayer
// calls decides what covers what.
std::shared_ptr<CALayer> makeScreen() {
    const CGColor background{0.96, 0.96, 0.98, 1};
    auto root = Foundation::makeShared<CALayer>();
    root->setFrame({0, 0, 390, 844});
    root->setBackgroundColor(background);
    int count = 1;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Columns start at 16 and 203; with cards 171 wide this leaves 16 points at both sides
            // and between them. The last row starts at 60 + 9 × 78 = 762 and ends at 832, inside
            // the 844 of the root.
            const CGFloat x = 16 + column * 187, y = 60 + row * 78;
            auto card = Foundation::makeShared<CALayer>();
            card->setFrame({x, y, 171, 70});
            card->setBackgroundColor(CGColor{1, 1, 1, 1});
            card->setCornerRadius(14);
            card->setShadowOpacity(0.12);
            card->setShadowRadius(6);
            card->setShadowOffset({0, 2});
            root->addSublayer(card);

            auto gradient = Foundation::makeShared<CAGradientLayer>();
            gradient->setFrame({8, 8, 54, 54});
            gradient->setCornerRadius(10);
            gradient->setColors({{1, 0.3, 0.4, 1}, {0.5, 0.2, 0.9, 1}});
            gradient->setStartPoint({0, 0});
            gradient->setEndPoint({1, 1});
            card->addSublayer(gradient);

            auto ring = Foundation::makeShared<CAShapeLayer>();
            ring->setFrame({8, 8, 54, 54});
            CGMutablePath circle;
            // A full turn from -90 to 270 degrees, so the stroke begins at the top of the circle.
            // Radius 20 plus half the line width reaches 22.5 from the centre, within the 27
            // available.
            circle.addArc({27, 27}, 20, -std::numbers::pi / 2, 1.5 * std::numbers::pi, false);
            ring->setPath(circle);
            // Without a fill colour only the stroke is drawn and the gradient beneath stays
            // visible; a shape layer's default fill is opaque black.
            ring->setFillColor(std::nullopt);
            ring->setStrokeColor(CGColor{1, 1, 1, 0.9});
            ring->setLineWidth(5);
            ring->setLineCap(CAShapeLayerLineCap::round);
            // The rings grow down the screen, from 0.1 of the circle in the first row to 0.46 in
            // the last.
            ring->setStrokeEnd(0.1 + 0.04 * row);
            card->addSublayer(ring);

            auto title = Foundation::makeShared<CATextLayer>();
            title->setFrame({72, 12, 92, 20});
            title->setString("Heart rate " + std::to_string(60 + row));
            title->setFontSize(13);
            title->setForegroundColor(CGColor{0.1, 0.1, 0.15, 1});
            card->addSublayer(title);

            auto value = Foundation::makeShared<CATextLayer>();
            value->setFrame({72, 34, 92, 26});
            value->setString(std::to_string(50 + 3 * row) + " ms");
            value->setFontSize(20);
            value->setForegroundColor(CGColor{0.3, 0.3, 0.35, 1});
            card->addSublayer(value);

            auto badge = Foundation::makeShared<CALayer>();
            badge->setFrame({150, 6, 14, 14});
            // Half the side of 14, which makes the border a circle.
            badge->setCornerRadius(7);
            badge->setBorderWidth(2);
            badge->setBorderColor(CGColor{0.2, 0.7, 0.4, 1});
            badge->setOpacity(0.8);
            card->addSublayer(badge);

            auto overlay = Foundation::makeShared<CALayer>();
            // Covers the card's lowest 20 points. Being added after the gradient, ring and texts,
            // it is blended over the parts of them that reach below 50.
            overlay->setFrame({0, 50, 171, 20});
            overlay->setBackgroundColor(CGColor{0, 0, 0, 0.03});
            card->addSublayer(overlay);

            auto divider = Foundation::makeShared<CALayer>();
            // One point high, in the gap between the title, which ends at 32, and the value, which
            // starts at 34.
            divider->setFrame({72, 33, 92, 1});
            divider->setBackgroundColor(CGColor{0.9, 0.9, 0.92, 1});
            card->addSublayer(divider);

            auto icon = Foundation::makeShared<CAShapeLayer>();
            icon->setFrame({150, 44, 14, 14});
            icon->setPath(CGPath::makeEllipse({0, 0, 14, 14}));
            icon->setFillColor(CGColor{0.9, 0.3, 0.3, 1});
            card->addSublayer(icon);
            // The card and its eight sublayers; over 20 cards the total comes to 1 + 20 × 9 = 181
            // layers.
            count += 9;
        }
    }
    benchmark::DoNotOptimize(count);
    return root;
}

// The tree is built once before the loop, so an iteration times drawing and encoding but not
// construction. BM_RenderScreenOnly draws the same tree without the encoding, so the difference
// between the two is the cost of the PNG.
void BM_RenderScreenToPNG(benchmark::State& state) {
    Foundation::Process::launch();
    const auto screen = makeScreen();
    for (auto _ : state) {
        const auto image = CARenderer::makeImage(*screen, 3);
        auto png = image->pngData();
        benchmark::DoNotOptimize(png.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Foundation::Process::terminate();
}
BENCHMARK(BM_RenderScreenToPNG)->Unit(benchmark::kMillisecond);

// Renders `root` at 3x on every iteration, counting frames per second.
void renderFrames(benchmark::State& state, CALayer& root) {
    for (auto _ : state) {
        const auto image = CARenderer::makeImage(root, 3);
        benchmark::DoNotOptimize(image.get());
    }
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RenderScreenOnly(benchmark::State& state) {
    Foundation::Process::launch();
    // The temporary pointer from makeScreen() lives until the call returns, which keeps the
    // referenced layer alive for the whole loop.
    renderFrames(state, *makeScreen());
    Foundation::Process::terminate();
}
BENCHMARK(BM_RenderScreenOnly)->Unit(benchmark::kMillisecond);

void BM_RenderScreenTurnedInPerspective(benchmark::State& state) {
    Foundation::Process::launch();
    auto root = Foundation::makeShared<CALayer>();
    root->setFrame({0, 0, 390, 844});
    root->setBackgroundColor(CGColor{0, 0, 0, 1});
    const auto face = makeScreen();
    // Transforms act about the anchor point, so this puts the turning axis on the right edge at
    // half height. The position has to move with it: 390 - 1 × 390 = 0 and 422 - 0.5 × 844 = 0
    // keep the untransformed face exactly over the root.
    face->setAnchorPoint({1, 0.5});
    face->setPosition({390, 422});
    CATransform3D perspective = CATransform3DIdentity;
    // Set before the rotation is added, because CATransform3DRotate applies the turn first and the
    // given transform after it; the perspective therefore divides by the depth the turn has
    // produced.
    perspective.m34 = -1.0 / 500;
    // The left edge, 390 from the axis, moves back by 390 × sin 24° ≈ 159, so its divisor is 1 +
    // 159 / 500 ≈ 1.32. It lands about 356 / 1.32 ≈ 270 left of the axis, near x = 120, and the
    // black root shows beside it.
    face->setTransform(CATransform3DRotate(perspective, -24 * std::numbers::pi / 180, 0, 1, 0));
    root->addSublayer(face);
    renderFrames(state, *root);
    Foundation::Process::terminate();
}
BENCHMARK(BM_RenderScreenTurnedInPerspective)->Unit(benchmark::kMillisecond);

} // namespace quartz_core_render_bench
