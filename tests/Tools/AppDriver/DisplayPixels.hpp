#pragma once
// The pixels of the X display in a rectangle, as 0xRRGGBB, row after row; empty when the display
// cannot be read. Kept apart from the tests: the X headers define names that clash with others.

#include <cstdint>
#include <vector>

[[nodiscard]] std::vector<std::uint32_t> displayPixels(int x, int y, int width, int height);
// Asks the X window `window` to close, as a window manager's close button does (the
// WM_DELETE_WINDOW message); false when the display cannot be reached.
bool askWindowToClose(unsigned long window);
