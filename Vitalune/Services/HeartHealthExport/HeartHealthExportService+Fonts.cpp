/*
 * Looks up the report's fonts and colours by name, size or hex text and falls back to a system
 * font or black, so callers always get a usable value.
 */
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Fonts.hpp"

namespace HeartHealthReport {

UIFont regularFont(CGFloat size) {
    return UIFont::make("SFProDisplay-Regular", size).value_or(UIFont::systemFont(size));
}

UIFont boldFont(CGFloat size) {
    return UIFont::make("SFProDisplay-Bold", size)
        .value_or(UIFont::systemFont(size, UIFont::Weight::bold));
}

UIColor namedColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

UIColor hexColor(const char* hex) {
    return UIColor::make(hex).value_or(UIColor::blackColor());
}

} // namespace HeartHealthReport
