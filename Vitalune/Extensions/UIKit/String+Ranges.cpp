#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include "UIKit/NSStringDrawing.hpp"

std::vector<NSRange> ranges(std::string_view text, std::string_view of) {
    std::vector<NSRange> found;
    if (of.empty()) return found;
    const std::size_t length = NSString::length(of);
    // UTF-8 is self-synchronising: a byte match of valid text starts and ends on characters.
    for (std::size_t at = text.find(of); at != std::string_view::npos;
         at = text.find(of, at + of.size())) {
        found.push_back({NSString::utf16Offset(text, at), length});
    }
    return found;
}
