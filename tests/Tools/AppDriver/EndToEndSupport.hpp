#pragma once
// Support for the tests that drive the whole app: the remote settings document it fetches, steps
// run from a text, and the window's picture as an image.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "HealthKit/HKHealthDatabase.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Writes `folder`/remote.json: the built-in settings with `organic` laid over their "organic"
// record and `topLevel` over the document's own keys; returns its path.
inline std::filesystem::path writeRemoteDocument(const std::filesystem::path& folder,
                                                 const nlohmann::json& organic,
                                                 const nlohmann::json& topLevel = nlohmann::json::object()) {
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    document["organic"].update(organic);
    document.update(topLevel);
    const auto path = folder / "remote.json";
    std::ofstream(path) << document.dump();
    return path;
}

// Runs the steps of `steps`, one a line, in order; `print` writes to `out`.
inline void runSteps(AppDriver& driver, const std::string& steps, std::ostream& out) {
    std::istringstream in(steps);
    for (const auto& step : parseAppScript(in)) {
        SCOPED_TRACE(step.line);
        driver.run(step, out);
    }
}

// Writes the window's picture to `png` and reads it back: none when it does not decode.
inline std::shared_ptr<CGImage> shoot(AppDriver& driver, const std::filesystem::path& png) {
    driver.screenshot(png);
    std::ifstream file(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    return CGImage::makeFromPNGData(bytes);
}

// A health-store sample of `type` from `from` to `to`, recorded by a watch.
inline HKSample watchSample(HKObjectType type, Foundation::Date from, Foundation::Date to) {
    HKSample made;
    made.sampleType = std::move(type);
    made.startDate = from;
    made.endDate = to;
    made.sourceRevision.source = {"Watch", "com.apple.health"};
    made.sourceRevision.productType = "Watch6,1";
    return made;
}

// The lines the text layout logged for characters no font draws (each character once per launch).
inline int missingGlyphLines() {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        count += line.find("Text: no font draws") != std::string::npos;
    return count;
}
