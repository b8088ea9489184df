// Draws the placeholder artwork of a recipe file into a directory of PNG files (see
// PlaceholderArtwork.hpp for the recipe and what each shape draws).
// Usage: placeholder-art <recipe> <output directory>. Exits 1 with a message naming the line and
// the image for a line it cannot draw (an icon the font lacks among them), 2 when a file cannot be
// written.

#include "PlaceholderArtwork.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: placeholder-art <recipe> <output directory>\n";
        return 1;
    }
    return static_cast<int>(placeholder::drawRecipe(argv[1], argv[2], std::cerr));
}
