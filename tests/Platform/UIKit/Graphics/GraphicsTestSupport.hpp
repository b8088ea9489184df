#pragma once
// A fresh process per test whose main bundle is a temporary directory holding a small font map
// ("Test-Regular" and "Test-Bold" on DejaVu Sans, "Test-Missing" on a family nobody has) and
// whatever else a test writes there.

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        launch(R"({
            "Test-Regular": { "family": "DejaVu Sans" },
            "Test-Bold": { "family": "DejaVu Sans", "weight": "bold" },
            "Test-Missing": { "family": "No Such Family Anywhere" }
        })");
    }

    // A new process whose bundle holds this font map.
    void launch(const std::string& fontMap) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        bundleDir_ = Foundation::Process::current().sandboxRoot() / "Bundle";
        std::filesystem::create_directories(bundleDir_);
        write("Fonts.json", fontMap);
        Foundation::Bundle::main()->setResourcePath(bundleDir_);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    void write(const std::string& name, const std::string& contents) const {
        const auto path = bundleDir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    std::filesystem::path bundleDir_;
};

// Straight colour of a pixel of a bitmap context.
inline CGColor pixel(const CGContext& context, std::size_t x, std::size_t y) {
    return context.makeImage()->colorAt(x, y).value_or(CGColor::clear());
}
