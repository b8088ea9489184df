#include "Messages.hpp"

#include <cstdio>

namespace Tools {

std::string counted(std::size_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

std::string counted(std::size_t count, std::string_view singular) {
    return counted(count, singular, std::string(singular) + 's');
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, and its code point; 0 when
// the bytes there form none (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a value past U+10FFFF).
std::size_t decodeUTF8(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, point = lead & 0x1f, least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, point = lead & 0x0f, least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = (point << 6) | (byte(i) & 0x3f);
    }
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

// Whether a terminal would act on `point` rather than show it: a C0 control but the line break,
// DEL, a C1 control (U+009B alone starts an escape sequence), or a mark that reorders the text
// around it (the bidirectional embeddings, overrides and isolates, and the directional marks).
bool drivesTheTerminal(char32_t point) {
    return (point < 0x20 && point != '\n') || (point >= 0x7f && point <= 0x9f) ||
           point == 0x061c || point == 0x200e || point == 0x200f ||
           (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

} // namespace

std::string printable(std::string_view text, std::size_t limit) {
    const auto whole = text.size();
    if (whole > limit) {
        // Cut where a character starts, so that the prefix ends on no half character.
        auto cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80 && limit - cut < 3) --cut;
        text = text.substr(0, cut);
    }
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        char32_t point = 0;
        const auto length = decodeUTF8(text, point);
        char escaped[12];
        if (length == 0) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[0]));
            shown += escaped;
            text.remove_prefix(1);
            continue;
        }
        if (!drivesTheTerminal(point)) {
            shown.append(text.substr(0, length));
        } else if (point < 0x80) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(point));
            shown += escaped;
        } else {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(point));
            shown += escaped;
        }
        text.remove_prefix(length);
    }
    if (whole > limit) shown += "\u2026 (" + counted(whole, "byte") + " in all)";
    return shown;
}

std::string quotedInput(std::string_view text, std::size_t limit) {
    auto shown = '"' + printable(text, limit);
    const auto tail = shown.rfind("\u2026 (");
    if (text.size() > limit && tail != std::string::npos) {
        // The ellipsis stays inside the quotes, the length after them.
        shown.insert(tail + std::string_view("\u2026").size(), "\"");
        return shown;
    }
    return shown + '"';
}

} // namespace Tools
