#pragma once
// The faces and colours of the heart-health report: SF Pro Display Regular and Bold at a size (the
// system font of that weight where the resource is missing), named colours of the app's catalogue
// and colours from hex texts. Main thread.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

namespace HeartHealthReport {

[[nodiscard]] UIFont regularFont(CGFloat size);
[[nodiscard]] UIFont boldFont(CGFloat size);
// Black where the catalogue lacks the name (a resource test rules that out).
[[nodiscard]] UIColor namedColor(const char* name);
// `hex` is one of the report's fixed "#rrggbb" texts.
[[nodiscard]] UIColor hexColor(const char* hex);

} // namespace HeartHealthReport
