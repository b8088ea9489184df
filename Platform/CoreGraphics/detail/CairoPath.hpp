#pragma once
// Paths onto cairo contexts, for this kit and the kits that draw with cairo directly.

struct CGRect;
class CGPath;
typedef struct _cairo cairo_t;

namespace detail {

// Appends the path to cairo's current path as CGContext::addPath does (a path with a point that
// is not finite adds nothing).
void appendPath(cairo_t* cr, const CGPath& path);
// Narrows the clip to `rect` (device pixels) and clears what is there to transparent; the
// transform and the operator stay as they were.
void clipAndClear(cairo_t* cr, const CGRect& rect);

} // namespace detail
