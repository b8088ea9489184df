/*
 * Reads media time straight from Foundation's clock, holding no state.
 */
#include "QuartzCore/CABase.hpp"

#include "Foundation/Clock.hpp"

CFTimeInterval CACurrentMediaTime() {
    return Foundation::currentMediaTime();
}
