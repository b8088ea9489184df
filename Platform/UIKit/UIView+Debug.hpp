#pragma once
// A text picture of a view tree for tests and tools: one line per view, indented by depth, with
// its class, frame, visibility, alpha and identifier, and a label's text. Main queue only.

#include <string>

class UIView;

// Lines like `  UILabel (10, 20, 100, 17) alpha=0.5 text="Heart rate"`; "hidden" marks hidden
// views, alpha is shown when it is not 1 and `id="..."` when the view has an identifier. A tab
// bar's items follow it, one line each: `item "Feed" id="tab.feed" selected`.
[[nodiscard]] std::string viewTreeDescription(const UIView& root);
