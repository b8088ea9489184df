#pragma once
// The one-row invitation the dashboard's white cards share: a 48-pt rounded tile with a 24-pt
// icon, a wrapping semibold-16 text and the grey view-all arrow, all centred on the row, which is
// as tall as the taller of tile and text plus 16 above and below. Main queue only.

#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>
#include <string>

class ImageLabelView;
class UIImageView;
class UILabel;

namespace DashboardView::IconRow {

// Styles the three parts: the tile's colour and icon (tinted when `iconTint` is given), the text
// and the arrow.
void style(ImageLabelView& tile, const std::optional<UIColor>& tileColor, const char* iconName,
           const std::optional<UIColor>& iconTint, UILabel& title, const std::string& text,
           UIImageView& arrow);
// Lays the three out in their common superview.
void layout(const std::shared_ptr<ImageLabelView>& tile, const std::shared_ptr<UILabel>& title,
            const std::shared_ptr<UIImageView>& arrow);

} // namespace DashboardView::IconRow
