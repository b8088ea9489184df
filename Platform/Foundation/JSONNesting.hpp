#pragma once
// The nesting check that every reader of outside JSON (fetched settings, server and coach replies,
// seed documents, imports) runs on the raw text before it parses it: serialising or decoding a
// parsed value walks it recursively, so a value nested a few hundred thousand levels deep would
// run the stack out. Plain functions, safe on any thread.

#include "Foundation/Data.hpp"

#include <cstddef>
#include <string_view>

namespace Foundation {

// The deepest nesting of arrays and objects a reader of outside JSON accepts.
inline constexpr std::size_t maximumJSONNesting = 256;

// Whether no array or object in `text` lies more than `limit` levels deep. Counts the brackets
// outside string literals in one pass without recursion; says nothing about whether `text` is
// otherwise valid JSON.
[[nodiscard]] bool isJSONNestingWithin(std::string_view text,
                                       std::size_t limit = maximumJSONNesting);
// The same for bytes (a reply body).
[[nodiscard]] bool isJSONNestingWithin(const Data& bytes, std::size_t limit = maximumJSONNesting);

} // namespace Foundation
