#pragma once
// Checks that the images, colours and text keys a screen names load from the app's resources:
// each one that does not fails the test with its name. The names come as an array, a vector or a
// braced list.

#include "Foundation/Bundle.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

template <typename Names = std::initializer_list<const char*>>
void expectImagesLoad(const Names& names) {
    for (const auto& name : names) EXPECT_TRUE(UIImage::named(name)) << name;
}

template <typename Names = std::initializer_list<const char*>>
void expectColoursLoad(const Names& names) {
    for (const auto& name : names) EXPECT_TRUE(UIColor::named(name)) << name;
}

// A key without a text of its own comes back from the "Localization" table as the key itself.
template <typename Keys = std::initializer_list<const char*>>
void expectKeysHaveTexts(const Keys& keys) {
    const auto bundle = Foundation::Bundle::main();
    for (const auto& key : keys)
        EXPECT_NE(bundle->localizedString(key, "", "Localization"), key) << key;
}
