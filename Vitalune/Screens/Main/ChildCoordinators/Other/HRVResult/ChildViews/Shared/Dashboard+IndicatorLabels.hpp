#pragma once
// The two label factories of the indicator columns (the dashboard's measurement card and the
// result screen's summary block): a white indicator value that shrinks to half size to fit, 20 pt
// on four-inch phones and tablets and 24 pt elsewhere, and the HRV caption, "hrv_title"
// upper-cased in "6C6C6C" medium 13. Main queue only.

#include <memory>

class UILabel;

[[nodiscard]] std::shared_ptr<UILabel> makeIndicatorValueLabel();
[[nodiscard]] std::shared_ptr<UILabel> makeIndicatorUnitLabel();
// The grey medium-13 caption of the other indicator columns, with the key's text.
void styleIndicatorCaption(UILabel& label, const char* key);
