// What every test program includes: the standard headers, the JSON library and GoogleTest/GoogleMock.
#pragma once

#include "Json.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
