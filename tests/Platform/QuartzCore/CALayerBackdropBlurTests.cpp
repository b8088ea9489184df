// A layer that blurs its backdrop: under its bounds what was drawn before it is spread as a
// Gaussian of half its radius spreads it (a black and white edge becomes a ramp), inside its
// rounded shape and its superlayers' clips, as much as its opacity or its group's; elsewhere
// every pixel stays as it was drawn.

#include "QuartzCore/CARenderer.hpp"

#include "Foundation/Shared.hpp"
#include "LayerTestSupport.hpp"
#include "QuartzCore/CALayer.hpp"

#include "CoreGraphics/CGImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace backdrop_blur_test {

const CGColor white{1, 1, 1, 1};
const CGColor black{0, 0, 0, 1};

std::shared_ptr<CALayer> plain(CGRect frame, std::optional<CGColor> color) {
    auto layer = Foundation::makeShared<CALayer>();
    layer->setFrame(frame);
    layer->setBackgroundColor(color);
    return layer;
}

// What a Gaussian blur of standard deviation `sigma` makes of an edge from white (left of
// `edge`) to black, `x` points along.
double blurredEdge(double x, double edge, double sigma) {
    return 0.5 * std::erfc((x - edge) / (sigma * std::sqrt(2.0)));
}

// 200 × 100 points, white left of x 100 and black right of it, with `blur` (20 points: a
// Gaussian of 10) over its top half unless the case places it.
struct Edge {
    std::shared_ptr<CALayer> root = plain({0, 0, 200, 100}, white);
    std::shared_ptr<CALayer> blur = plain({0, 0, 200, 50}, std::nullopt);
    Edge() {
        root->addSublayer(plain({100, 0, 100, 100}, black));
        blur->setBackdropBlurRadius(20);
        root->addSublayer(blur);
    }
};

// The red value of the pixel under the point (x, y) at `scale`, and the point that pixel's centre
// stands for along x.
double redAt(const CGImage& image, CGFloat scale, CGFloat x, CGFloat y) {
    return image.colorAt(static_cast<std::size_t>(x * scale), static_cast<std::size_t>(y * scale))
        ->red;
}
CGFloat centreOf(CGFloat x, CGFloat scale) { return (std::floor(x * scale) + 0.5) / scale; }

class CALayerBackdropBlurTest : public LayerTest {};

TEST_F(CALayerBackdropBlurTest, AnEdgeUnderTheLayerSpreadsAsAGaussianAndStaysSharpOutsideIt) {
    // The phone's scales, and the window's usual one on a 1920 × 1080 display.
    for (const CGFloat scale : {1.0, 2.0, 3.0, 1.18}) {
        SCOPED_TRACE(std::to_string(scale) + "x");
        Edge scene;
        const auto image = CARenderer::makeImage(*scene.root, scale);
        for (const CGFloat x : {80.0, 90.0, 95.0, 100.0, 105.0, 110.0, 120.0}) {
            SCOPED_TRACE(x);
            EXPECT_NEAR(redAt(*image, scale, x, 25), blurredEdge(centreOf(x, scale), 100, 10), 0.02)
                << "under the layer";
            EXPECT_EQ(redAt(*image, scale, x, 75), x < 100 ? 1 : 0) << "below it, as drawn";
        }
        // The ramp runs over about 2.6 standard deviations between a tenth and nine tenths; the
        // edge outside has no pixel between them.
        const auto between = [&](CGFloat y) {
            int count = 0;
            for (std::size_t px = 0; px < image->width(); ++px) {
                const double red = image->colorAt(px, static_cast<std::size_t>(y * scale))->red;
                if (red > 0.1 && red < 0.9) ++count;
            }
            return count;
        };
        EXPECT_NEAR(between(25), 25.6 * scale, 3 * scale);
        EXPECT_EQ(between(75), 0);
        // The picture's own edges are not darkened: the backdrop goes on as it is there.
        for (const CGFloat y : {0.0, 49.0})
            for (const CGFloat x : {0.0, 199.6}) {
                const auto corner = image->colorAt(static_cast<std::size_t>(x * scale),
                                                   static_cast<std::size_t>(y * scale));
                EXPECT_NEAR(corner->red, x < 100 ? 1 : 0, 0.01) << x << ", " << y;
                EXPECT_NEAR(corner->alpha, 1, 0.01) << x << ", " << y;
            }
    }
}

TEST_F(CALayerBackdropBlurTest, TheBlurKeepsToItsShapeAndItsSuperlayersClips) {
    struct Probe {
        CGPoint at;
        double expected;
    };
    struct Case {
        const char* what;
        std::function<void(Edge&)> arrange;
        std::vector<Probe> probes;
    };
    const double sigma = 10;
    const Case cases[] = {
        {"a rounded corner is left as drawn",
         [](Edge& s) {
             s.blur->setFrame({90, 0, 80, 50});
             s.blur->setCornerRadius(20);
         },
         {{{90.5, 0.5}, 1},
          {{90.5, 25.5}, blurredEdge(90.5, 100, sigma)},
          {{99.5, 25.5}, blurredEdge(99.5, 100, sigma)}}},
        {"nothing spreads past a superlayer's clip",
         [](Edge& s) {
             s.blur->removeFromSuperlayer();
             const auto clip = plain({0, 0, 110, 100}, std::nullopt);
             clip->setMasksToBounds(true);
             clip->addSublayer(s.blur);
             s.root->addSublayer(clip);
         },
         {{{90.5, 25.5}, blurredEdge(90.5, 100, sigma)},
          {{105.5, 25.5}, blurredEdge(105.5, 100, sigma)},
          {{110.5, 25.5}, 0},
          {{150.5, 25.5}, 0}}},
        {"a turned layer blurs under its turned bounds",
         [](Edge& s) {
             s.blur->setFrame({60, 10, 80, 30});
             s.blur->setAffineTransform(CGAffineTransform::rotation(std::acos(-1.0) / 2));
         },
         {{{95.5, 60.5}, blurredEdge(95.5, 100, sigma)},
          {{104.5, 30.5}, blurredEdge(104.5, 100, sigma)},
          {{80.5, 50.5}, 1},
          {{120.5, 50.5}, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Edge scene;
        c.arrange(scene);
        const auto image = CARenderer::makeImage(*scene.root, 2);
        for (const auto& probe : c.probes)
            EXPECT_NEAR(redAt(*image, 2, probe.at.x, probe.at.y), probe.expected, 0.03)
                << probe.at.x << ", " << probe.at.y;
    }
}

TEST_F(CALayerBackdropBlurTest, AFadeMixesTheBlurredAndThePlainBackdrop) {
    struct Case {
        const char* what;
        std::function<void(Edge&)> fade;
    };
    const Case cases[] = {
        {"the layer at half opacity", [](Edge& s) { s.blur->setOpacity(0.5); }},
        {"its superlayer at half opacity",
         [](Edge& s) {
             s.blur->removeFromSuperlayer();
             const auto group = plain({0, 0, 200, 100}, std::nullopt);
             group->setOpacity(0.5);
             group->addSublayer(s.blur);
             s.root->addSublayer(group);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Edge scene;
        c.fade(scene);
        const auto image = CARenderer::makeImage(*scene.root, 1);
        for (const CGFloat x : {85.0, 95.0, 105.0, 115.0}) {
            const double drawn = x < 100 ? 1 : 0;
            EXPECT_NEAR(redAt(*image, 1, x, 25), (drawn + blurredEdge(x + 0.5, 100, 10)) / 2, 0.03)
                << x;
        }
    }
    Edge gone;
    gone.blur->setOpacity(0);
    const auto image = CARenderer::makeImage(*gone.root, 1);
    EXPECT_EQ(redAt(*image, 1, 99, 25), 1) << "faded out: the backdrop as drawn";
    EXPECT_EQ(redAt(*image, 1, 100, 25), 0);
}

TEST_F(CALayerBackdropBlurTest, WhatTheLayerDrawsLiesOverTheBlurAndNothingBehindStaysClear) {
    // A translucent background over the blurred edge: half white over the ramp.
    Edge scene;
    scene.blur->setBackgroundColor(CGColor{1, 1, 1, 0.5});
    const auto image = CARenderer::makeImage(*scene.root, 1);
    EXPECT_NEAR(redAt(*image, 1, 105, 25), 0.5 + 0.5 * blurredEdge(105.5, 100, 10), 0.03);
    // A radius past any screen's size blurs the picture to about one colour, the edge's middle.
    Edge wide;
    wide.blur->setBackdropBlurRadius(1e9);
    const auto even = CARenderer::makeImage(*wide.root, 1);
    for (const CGFloat x : {5.0, 100.0, 195.0})
        EXPECT_NEAR(redAt(*even, 1, x, 25), 0.5, 0.06) << x;
    // Drawn alone, over nothing: the blur of nothing is nothing.
    const auto alone = plain({0, 0, 40, 40}, std::nullopt);
    alone->setBackdropBlurRadius(20);
    const auto drawn = CARenderer::makeImage(*alone, 2);
    EXPECT_EQ(drawn->colorAt(40, 40)->alpha, 0);
}

} // namespace backdrop_blur_test
