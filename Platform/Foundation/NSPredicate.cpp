/*
 * Compiles the argument once at construction, so that evaluate() only runs the finished expression
 * against the whole text.
 */
#include "Foundation/NSPredicate.hpp"

#include "Foundation/Shared.hpp"

namespace Foundation {

NSPredicate::NSPredicate(const std::string& format, const std::string& argument) {
    if (format != "SELF MATCHES %@")
        throw std::invalid_argument("Unable to parse the format string \"" + format + "\"");
    // Only the pattern error is absorbed; other exceptions still leave the constructor.
    try {
        expression_ = Foundation::makeShared<const NSRegularExpression>(argument);
    } catch (const NSRegularExpression::Error&) {
        expression_ = nullptr;
    }
}

bool NSPredicate::evaluate(const std::string& text) const {
    return expression_ && expression_->matchesWhole(text);
}

} // namespace Foundation
