#pragma once
// A predicate over texts, made from a format and its argument. The one format read is
// "SELF MATCHES %@": the whole evaluated text must match the argument, a regular expression in the
// ICU syntax (NSRegularExpression). A pattern that does not compile matches nothing.

#include "Foundation/NSRegularExpression.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace Foundation {

class NSPredicate {
public:
    // Throws std::invalid_argument for a format other than "SELF MATCHES %@".
    NSPredicate(const std::string& format, const std::string& argument);

    [[nodiscard]] bool evaluate(const std::string& text) const;

private:
    std::shared_ptr<const NSRegularExpression> expression_; // absent: the pattern did not compile
};

} // namespace Foundation
