/*
 * Styles and positions a row of icon tile, text and arrow that the caller owns. style() sets only
 * looks and content, while layout() needs the three views to be in one superview already, because
 * it ties them to that parent and to each other.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+IconRow.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::IconRow {

void style(ImageLabelView& tile, const std::optional<UIColor>& tileColor, const char* iconName,
           const std::optional<UIColor>& iconTint, UILabel& title, const std::string& text,
           UIImageView& arrow) {
    tile.layer()->setCornerRadius(6);
    tile.layer()->setMasksToBounds(true);
    tile.setBackgroundColor(tileColor);
    tile.setImageSize(24);
    tile.imageView->setImage(UIImage::named(iconName));
    // Without a tint, the icon view keeps the one it has, so a tile that is styled again doesn't
    // lose an earlier tint.
    if (iconTint) tile.imageView->setTintColor(iconTint);
    tile.imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    // The text stands beside the tile in `title`, so the tile's own label isn't needed.
    tile.titleLabel->setHidden(true);
    title.setText(text);
    title.setTextColor(PanelText::namedColor("primary_medium_black"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 16)) title.setFont(*font);
    title.setNumberOfLines(0);
    PanelText::setTemplateImage(arrow, "Dashboard/ico_view_all_arrow", "#9BAAB8");
}

void layout(const std::shared_ptr<ImageLabelView>& tile, const std::shared_ptr<UILabel>& title,
            const std::shared_ptr<UIImageView>& arrow) {
    tile->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(48);
        // Centring alone wouldn't give the row a height. The minimum margins here and on the title
        // do: the tile asks for at least 16 + 48 + 16 = 80, and a text 100 tall pushes the row to
        // 132.
        make.top().greaterThanOrEqualToSuperview().offset(16);
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.bottom().lessThanOrEqualToSuperview().offset(-16);
    });
    title->makeConstraints([&](ConstraintMaker& make) {
        make.top().greaterThanOrEqualToSuperview().offset(16);
        make.centerY().equalToSuperview();
        make.left().equalTo(tile->rightAnchor()).offset(16);
        make.bottom().lessThanOrEqualToSuperview().offset(-16);
    });
    arrow->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.centerY().equalToSuperview();
        // Also settles the title's width, as the title has no right edge of its own. A row 343
        // wide leaves it 343 - 16 - 48 - 16 - 24 - 16 = 223, and longer text wraps there.
        make.left().equalTo(title->rightAnchor());
        make.right().equalToSuperview().offset(-16);
    });
}

} // namespace DashboardView::IconRow
