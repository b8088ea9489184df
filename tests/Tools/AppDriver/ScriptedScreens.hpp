#pragma once
// For the tests that reach a screen through the app scripts: a script's steps up to a line, steps
// run without their output, a view found in the window's tree, a picture's pixels and how sharp
// its edges are, and the options of a fresh sandbox on remote settings. Test support.

#include "AppDriver/AppDriver.hpp"
#include "EndToEndSupport.hpp"
#include "Support/TestPaths.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace scripted_screens {

// The steps of the app script `name`, from its first line up to and including the first line
// that is `last` (all of them when none is), without its screenshots and prints.
inline std::string scriptUpTo(const std::string& name, const std::string& last) {
    std::ifstream in(TestPaths::fromBuildFolder(VITALUNE_APP_SCRIPTS) / name);
    std::string steps;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screenshot", 0) == 0 || line.rfind("print", 0) == 0) continue;
        steps += line + '\n';
        if (line == last) break;
    }
    return steps;
}

inline void run(AppDriver& driver, const std::string& steps) {
    std::ostringstream ignored;
    runSteps(driver, steps, ignored);
}

// The first shown view of type T in the tree of `view`, depth first.
template <class T> std::shared_ptr<T> findView(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden()) return nullptr;
    if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
    for (const auto& subview : view->subviews())
        if (auto found = findView<T>(subview)) return found;
    return nullptr;
}

// The pixel at `point` (points) of the picture, each channel 0..1 (-1 outside it).
struct Pixel {
    double red = -1, green = -1, blue = -1;
    [[nodiscard]] double brightness() const { return (red + green + blue) / 3; }
};
inline Pixel pixelAt(const CGImage& image, double scale, CGPoint point) {
    const auto colour = image.colorAt(static_cast<std::size_t>(point.x * scale),
                                      static_cast<std::size_t>(point.y * scale));
    if (!colour) return {};
    return {colour->red, colour->green, colour->blue};
}

// How far apart two pixels are: the largest difference of a channel, 0..1.
inline double apart(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// The sharpest step between two neighbouring pixels (across or down) inside `area` (points): a
// drawn edge steps by most of its contrast from one pixel to the next, a blurred one hardly.
inline double sharpestStep(const CGImage& image, double scale, CGRect area) {
    double sharpest = 0;
    const CGFloat pixel = 1 / scale;
    for (CGFloat y = area.minY(); y + pixel < area.maxY(); y += pixel)
        for (CGFloat x = area.minX(); x + pixel < area.maxX(); x += pixel) {
            const auto here = pixelAt(image, scale, {x, y});
            sharpest = std::max({sharpest, apart(here, pixelAt(image, scale, {x + pixel, y})),
                                 apart(here, pixelAt(image, scale, {x, y + pixel}))});
        }
    return sharpest;
}

// A fresh sandbox in `folder` on the built-in settings with `organic` over them; the prompts
// wait for an answer and the camera sees the bundled sample.
inline AppDriverOptions scriptOptions(const std::filesystem::path& folder,
                                      const nlohmann::json& organic) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = writeRemoteDocument(folder, organic);
    options.promptsWaitForAnswer = true;
    options.cameraRecording = Foundation::Bundle::mainResourcePath() / "sample-recording.mkv";
    return options;
}

} // namespace scripted_screens
