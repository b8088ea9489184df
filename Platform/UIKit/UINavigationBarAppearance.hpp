#pragma once
// UINavigationBarAppearance: a value describing how a navigation bar looks — its background
// (colour, blur effect, image), its shadow line and the text attributes of its titles. A bar keeps
// one for each of its standard, compact and scroll-edge states.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>

class UIImage;

struct UINavigationBarAppearance {
    // No colour: the bar's own colour (or the material behind a blur).
    std::optional<UIColor> backgroundColor;
    std::optional<UIBlurEffect> backgroundEffect;
    std::shared_ptr<UIImage> backgroundImage;
    std::shared_ptr<UIImage> shadowImage;
    std::optional<UIColor> shadowColor;
    NSAttributedString::Attributes titleTextAttributes;
    NSAttributedString::Attributes largeTitleTextAttributes;

    // A translucent material with a faint shadow line (what a new appearance has).
    void configureWithDefaultBackground();
    // An opaque white background with the shadow line.
    void configureWithOpaqueBackground();
    // No background and no shadow.
    void configureWithTransparentBackground();

    UINavigationBarAppearance() { configureWithDefaultBackground(); }
};
