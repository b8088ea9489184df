/*
 * Free-function access to a format description's fields, and a printed form for its dimensions.
 */
#include "CoreMedia/CMFormatDescription.hpp"

#include <ostream>

CMVideoDimensions CMVideoFormatDescriptionGetDimensions(const CMFormatDescription& description) {
    return description.dimensions;
}

FourCharCode CMFormatDescriptionGetMediaSubType(const CMFormatDescription& description) {
    return description.mediaSubType;
}

// A width of 1920 and a height of 1080 print as 1920x1080.
std::ostream& operator<<(std::ostream& out, const CMVideoDimensions& dimensions) {
    return out << dimensions.width << "x" << dimensions.height;
}
