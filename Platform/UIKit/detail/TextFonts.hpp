#pragma once
// The process's fonts: a pango font map and context set up for point-exact layout (72 dpi, no
// hinting, unrounded glyph positions), the resource-name map of the main bundle, the metrics of
// each face used, and the icon font whose glyphs stand for the app font's symbols. A Process
// shared instance, used on the main thread only.

#include "UIKit/UIFont.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace detail {

struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* description) const noexcept;
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionDeleter>;

class TextFonts {
public:
    TextFonts();
    ~TextFonts();
    TextFonts(const TextFonts&) = delete;
    TextFonts& operator=(const TextFonts&) = delete;

    [[nodiscard]] static TextFonts& shared();

    [[nodiscard]] PangoContext* context() const { return context_; }

    [[nodiscard]] std::optional<UIFont> font(std::string_view name, CGFloat size);
    [[nodiscard]] UIFont systemFont(CGFloat size, UIFont::Weight weight, bool italic);
    // The font's face at its size times `scale`.
    [[nodiscard]] static FontDescriptionPtr description(const UIFont& font, CGFloat scale = 1);

    // The family of the icon font (installed by scripts/install-deps).
    static constexpr const char* iconFamily = "Material Icons";
    // The character the icon font draws the named icon with ("warning"); nothing when the font is
    // not installed or has no such icon. Looked up once per name.
    [[nodiscard]] std::optional<char32_t> iconCharacter(const std::string& iconName);
    // True the first time a character is reported as drawn by no font in this process.
    [[nodiscard]] bool isFirstReportOfMissing(char32_t character) {
        return missingReported_.insert(character).second;
    }

private:
    struct Mapping {
        std::string family;
        UIFont::Weight weight = UIFont::Weight::regular;
        bool italic = false;
    };

    void loadNameMap();
    [[nodiscard]] bool isInstalled(const std::string& family) const;
    [[nodiscard]] const UIFont::FaceMetrics& metrics(const std::string& family,
                                                     UIFont::Weight weight, bool italic);

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::map<std::string, Mapping, std::less<>> names_;
    std::string systemFamily_;
    std::map<std::tuple<std::string, UIFont::Weight, bool>, UIFont::FaceMetrics> metrics_;
    std::map<std::string, std::optional<char32_t>, std::less<>> icons_;
    std::set<char32_t> missingReported_;
};

} // namespace detail
