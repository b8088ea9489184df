/*
 * Sizes the legend row by the taller of text and form.
 */
#include "Charts/Legend.hpp"

#include <algorithm>

double Legend::neededHeight() const {
    if (entries.empty()) return 0;
    return std::max(font.lineHeight(), form == Form::none ? 0.0 : formSize);
}
