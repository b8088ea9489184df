// The session's preview layer: where a frame lies for each video gravity, and that a render shows
// the latest frame delivered, clipped to the layer.

#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"
#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "AVFoundation/AVCaptureInput.hpp"
#include "AVFoundation/AVCaptureOutput.hpp"
#include "AVFoundation/AVCaptureSession.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

namespace {

// Counts deliveries and ignores their content, so the drawing test can tell that the last frame
// has come through before it looks at the picture.
class Sink : public AVCaptureVideoDataOutputSampleBufferDelegate {
public:
    void captureOutput(const std::shared_ptr<AVCaptureOutput>&, const CMSampleBuffer&,
                       const std::shared_ptr<AVCaptureConnection>&) override {
        ++frames;
    }
    int frames = 0;
};

TEST(AVCaptureVideoPreviewLayerGeometry, PlacesAFrameByItsGravity) {
    const CGRect square{0, 0, 100, 100};
    // Twice as wide as high in a square layer, so each gravity gives a different rectangle.
    const CGSize landscape{200, 100};
    // Fitting takes the smaller scale, 100/200 = 0.5: the frame becomes 100 × 50 and half of the
    // 50 left over puts it at y 25. Filling takes the larger, 100/100 = 1: it stays 200 × 100 and
    // starts at x (100 − 200) / 2 = −50.
    const struct {
        const char* name;
        AVLayerVideoGravity gravity;
        CGRect expected;
    } cases[] = {
        {"stretched", AVLayerVideoGravity::resize, {0, 0, 100, 100}},
        {"fitted, bands above and below", AVLayerVideoGravity::resizeAspect, {0, 25, 100, 50}},
        {"filling, cut at the sides", AVLayerVideoGravity::resizeAspectFill, {-50, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AVCaptureVideoPreviewLayer::videoRect(square, landscape, c.gravity), c.expected);
    }
}

TEST(AVCaptureVideoPreviewLayerDrawing, ShowsTheLatestFrameInsideTheLayer) {
    // There is no fixture here, so the test launches the process itself and terminates it on its
    // last line.
    Foundation::Process::launch();
    // Frame i: red on its left half, blue (i × 10 in green) on its right half.
    const auto source = Foundation::makeShared<AVCaptureGeneratorSource>(
        [](std::size_t index) -> std::optional<AVCaptureFrame> {
            if (index >= 3) return std::nullopt;
            auto pixels = Foundation::makeShared<CVPixelBuffer>(4, 2);
            auto bytes = pixels->mutableBytes();
            for (std::size_t y = 0; y < 2; ++y)
                for (std::size_t x = 0; x < 4; ++x) {
                    // Rows are stepped by bytesPerRow() and not by 4 pixels of 4 bytes, since a
                    // row can have padding at its end.
                    auto* p = bytes.data() + y * pixels->bytesPerRow() + x * 4;
                    const bool left = x < 2;
                    // The bytes run blue, green, red, alpha, so 0 here and 255 in the third byte
                    // make the left half red.
                    p[0] = left ? 0 : 255;
                    p[1] = static_cast<std::uint8_t>(index * 10);
                    p[2] = left ? 255 : 0;
                    p[3] = 255;
                }
            return AVCaptureFrame{pixels, static_cast<double>(index) / 30.0};
        },
        1.0 / 30);
    AVCaptureDevice::setFrameSourceForDevices(source);
    const auto session = Foundation::makeShared<AVCaptureSession>();
    session->addInput(Foundation::makeShared<AVCaptureDeviceInput>(
        AVCaptureDevice::defaultDevice(AVMediaType::video)));
    const auto output = Foundation::makeShared<AVCaptureVideoDataOutput>();
    session->addOutput(output);
    const Foundation::DispatchQueue queue{"test.preview"};
    const auto sink = Foundation::makeShared<Sink>();
    output->setSampleBufferDelegate(sink, queue);

    const auto root = Foundation::makeShared<CALayer>();
    root->setFrame({0, 0, 60, 60});
    const auto preview = Foundation::makeShared<AVCaptureVideoPreviewLayer>(session);
    // Covers x 10 … 50 and y 20 … 60 of the root, leaving bare root at the left for the clipping
    // check.
    preview->setFrame({10, 20, 40, 40});
    preview->setVideoGravity(AVLayerVideoGravity::resizeAspect);
    root->addSublayer(preview);
    // Each call draws into a new bitmap, so nothing from an earlier render can show in a later
    // one.
    const auto render = [&] {
        const auto context = CGContext::makeBitmap(60, 60);
        root->render(*context);
        return context->makeImage();
    };
    EXPECT_EQ(render()->colorAt(20, 40)->alpha, 0) << "nothing before the first frame";

    session->startRunning();
    // Well past the last frame, which is due at 2/30 s.
    Foundation::RunLoop::main().advance(1);
    session->stopRunning();
    // With fewer frames the layer would show an earlier one, and the green value below would be 0
    // or 10.
    ASSERT_EQ(sink->frames, 3);
    const auto image = render();
    // A 4 × 2 frame fitted into 40 × 40 lies at y 30 … 50, left half red, right half blue, with
    // the last frame's green 20.
    const auto left = image->colorAt(20, 40);
    // The halves meet at x 30, the middle of the layer. Sampling at 20 and 40 stays 10 away from
    // that edge, where scaling could blend the colours.
    const auto right = image->colorAt(40, 40);
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->red, 1, 0.01);
    EXPECT_NEAR(left->blue, 0, 0.01);
    EXPECT_NEAR(left->green, 20 / 255.0, 0.01);
    EXPECT_NEAR(right->blue, 1, 0.01);
    EXPECT_NEAR(right->red, 0, 0.01);
    // y 25 is inside the layer, which starts at 20, but above the frame, which starts at 30: the
    // bands are left transparent, not painted black.
    EXPECT_EQ(image->colorAt(20, 25)->alpha, 0) << "the band above the fitted frame";
    EXPECT_EQ(image->colorAt(5, 40)->alpha, 0) << "outside the layer";
    Foundation::Process::terminate();
}

} // namespace
