#pragma once
// Reading a written PDF file back the way a person's tools do: poppler's text extraction with
// word boxes and fonts (poppler-cpp, in process), `pdfinfo`, `pdftotext -raw` and `pdftoppm`
// pictures at 72 dpi (one pixel per point). For tests only; programs that link this link
// poppler-cpp.

#include <poppler-document.h>
#include <poppler-page.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace PDFReader {

struct Word {
    std::string text;
    double x = 0, y = 0, width = 0, height = 0; // points from the page's top-left
    std::string fontName;
    double fontSize = 0;
};

struct Page {
    double width = 0, height = 0;
    std::vector<Word> words;
};

// Every page with its words; empty when the file does not open.
inline std::vector<Page> pages(const std::filesystem::path& file) {
    std::vector<Page> result;
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(file.string()));
    if (!document) return result;
    for (int i = 0; i < document->pages(); ++i) {
        std::unique_ptr<poppler::page> page(document->create_page(i));
        Page read;
        const auto box = page->page_rect();
        read.width = box.width();
        read.height = box.height();
        for (const auto& box : page->text_list(poppler::page::text_list_include_font)) {
            const auto utf8 = box.text().to_utf8();
            Word word;
            word.text.assign(utf8.begin(), utf8.end());
            const auto rect = box.bbox();
            word.x = rect.x();
            word.y = rect.y();
            word.width = rect.width();
            word.height = rect.height();
            word.fontName = box.get_font_name();
            word.fontSize = box.get_font_size();
            read.words.push_back(std::move(word));
        }
        result.push_back(std::move(read));
    }
    return result;
}

// What a command prints on its standard output.
inline std::string output(const std::string& command) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return text;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        text.append(buffer.data(), read);
    return text;
}

inline std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

inline std::string info(const std::filesystem::path& file) {
    return output("pdfinfo " + quoted(file) + " 2>&1");
}

// The value of one of `pdfinfo`'s fields ("Pages" gives "2", "Page size" "580 x 820 pts").
inline std::string infoField(const std::filesystem::path& file, const std::string& field) {
    const auto text = info(file);
    const auto at = text.find(field + ":");
    if (at == std::string::npos) return {};
    auto start = text.find_first_not_of(' ', at + field.size() + 1);
    const auto end = text.find('\n', start);
    return text.substr(start, end - start);
}

// The text in drawing order (`pdftotext -raw`), of one page (from 1) or of all (0).
inline std::string rawText(const std::filesystem::path& file, int page = 0) {
    const std::string range =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return output("pdftotext -raw" + range + " " + quoted(file) + " - 2>/dev/null");
}

// How often `needle` occurs in `text`.
inline int occurrences(const std::string& text, const std::string& needle) {
    int count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

// A page (from 1) drawn at 72 dpi, as red, green, blue bytes row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    [[nodiscard]] std::array<int, 3> pixel(int x, int y) const {
        const auto at = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

inline Picture picture(const std::filesystem::path& file, int page,
                       const std::filesystem::path& folder) {
    const auto stem = folder / ("page-" + std::to_string(page));
    output("pdftoppm -r 72 -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) +
           " " + quoted(file) + " " + quoted(stem) + " 2>&1");
    Picture picture;
    std::ifstream in(stem.string() + ".ppm", std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> picture.width >> picture.height >> maximum;
    in.get();
    if (magic != "P6" || picture.width <= 0 || picture.height <= 0) return {};
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    in.read(reinterpret_cast<char*>(picture.rgb.data()),
            static_cast<std::streamsize>(picture.rgb.size()));
    return picture;
}

} // namespace PDFReader
