/*
 * Makes, copies, compares and prints paragraph styles. A setting added to NSParagraphStyle has to
 * be added to mutableCopy and isEqual as well, or a copy would lose it and two differing styles
 * would compare equal.
 */
#include "UIKit/NSParagraphStyle.hpp"

#include "Foundation/Shared.hpp"

#include <ostream>

// The constructor is public for makeShared, but its Passkey type is protected, so outside code
// cannot name it.
std::shared_ptr<NSParagraphStyle> NSParagraphStyle::defaultStyle() {
    return Foundation::makeShared<NSParagraphStyle>(Passkey{});
}

// The copy is a separate object, so setters called on it leave the strings that hold this style
// unchanged.
std::shared_ptr<NSMutableParagraphStyle> NSParagraphStyle::mutableCopy() const {
    auto copy = NSMutableParagraphStyle::make();
    copy->alignment_ = alignment_;
    copy->lineBreakMode_ = lineBreakMode_;
    copy->lineBreakStrategy_ = lineBreakStrategy_;
    copy->lineSpacing_ = lineSpacing_;
    copy->minimumLineHeight_ = minimumLineHeight_;
    copy->maximumLineHeight_ = maximumLineHeight_;
    copy->lineHeightMultiple_ = lineHeightMultiple_;
    copy->firstLineHeadIndent_ = firstLineHeadIndent_;
    return copy;
}

// Numbers are compared exactly, with no tolerance.
bool NSParagraphStyle::isEqual(const NSParagraphStyle& other) const {
    return alignment_ == other.alignment_ && lineBreakMode_ == other.lineBreakMode_ &&
           lineBreakStrategy_ == other.lineBreakStrategy_ && lineSpacing_ == other.lineSpacing_ &&
           minimumLineHeight_ == other.minimumLineHeight_ &&
           maximumLineHeight_ == other.maximumLineHeight_ &&
           lineHeightMultiple_ == other.lineHeightMultiple_ &&
           firstLineHeadIndent_ == other.firstLineHeadIndent_;
}

std::shared_ptr<NSMutableParagraphStyle> NSMutableParagraphStyle::make() {
    return Foundation::makeShared<NSMutableParagraphStyle>(Passkey{});
}

// The line-break strategy is not printed, so two unequal styles can print alike.
std::ostream& operator<<(std::ostream& out, const NSParagraphStyle& style) {
    return out << "NSParagraphStyle(alignment " << static_cast<int>(style.alignment())
               << ", lineBreakMode " << static_cast<int>(style.lineBreakMode()) << ", lineSpacing "
               << style.lineSpacing() << ", lineHeight " << style.minimumLineHeight() << "..."
               << style.maximumLineHeight() << ", lineHeightMultiple "
               << style.lineHeightMultiple() << ", firstLineHeadIndent "
               << style.firstLineHeadIndent() << ")";
}
