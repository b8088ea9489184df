#pragma once
// `UIApplication.keyWindowSafeAreaInsets`: the safe-area insets of the key window of the
// application's first connected scene, for screens that place controls above the home indicator
// without a window of their own at hand. Main queue.

#include "UIKit/UIGeometry.hpp"

class UIApplication;

// The insets of the first window of the first connected scene that is the key window; zero when
// the first scene is not a window scene, none is connected, or none of its windows is key.
[[nodiscard]] UIEdgeInsets keyWindowSafeAreaInsets(const UIApplication& application);
