#pragma once
// The build-time artwork: draws every image of a recipe file into a directory of PNG files,
// deterministically (the same recipe and icon font give the same bytes). Icons are glyphs of the
// installed icon font ("Material Icons", found through fontconfig); illustrations are composed of
// gradients, the image's palette and a small icon.
//
// Recipe lines (a '#' line is a comment):
//   <name> <width> <height> <shape> <#rrggbb> <glyph>
// <name> may end in a series "{a..b}" (frames a to b, the shape moving with the frame); <glyph>
// is an icon name of the font, several joined by ',' for a row of icons, or '-' for none.

#include <filesystem>
#include <iosfwd>

namespace placeholder {

// Exit codes of the generator: drawn, a line the recipe cannot hold (a glyph the font lacks, an
// unknown shape, a missing icon font), a file that cannot be written.
enum class Outcome { drawn = 0, badRecipe = 1, unwritable = 2 };

// Draws the recipe's images under `output` (folders made as needed); writes one line naming the
// recipe line and the image to `errors` for the first failure and stops there.
Outcome drawRecipe(const std::filesystem::path& recipe, const std::filesystem::path& output,
                   std::ostream& errors);

} // namespace placeholder
