#pragma once
// A fresh simulated process per test, and a main-loop driver for layer and animation tests.

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void runUntilIdle() { Foundation::RunLoop::main().runUntilIdle(); }
};
