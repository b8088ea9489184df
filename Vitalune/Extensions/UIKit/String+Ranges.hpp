#pragma once
// Finding every occurrence of a piece of text, as ranges for attributed text.

#include "UIKit/NSRange.hpp"

#include <string_view>
#include <vector>

// `String.ranges(of:)`: every occurrence of `of` in `text`, compared literally and
// case-sensitively, searched from the start and each time from the end of the last match (so they
// never overlap), as UTF-16 ranges in reading order. An empty `of` occurs nowhere.
[[nodiscard]] std::vector<NSRange> ranges(std::string_view text, std::string_view of);
