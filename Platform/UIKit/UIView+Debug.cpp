/*
 * Walks the view tree depth first and writes each view before its subviews. The whole recursion
 * appends to one stream, so the lines follow the order of the subviews.
 */
#include "UIKit/UIView+Debug.hpp"

#include "UIKit/UILabel.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UIView.hpp"

#include <sstream>

namespace {

void describe(const UIView& view, int depth, std::ostringstream& out) {
    const CGRect f = view.frame();
    // Two spaces for each level: a view at depth 3 starts after six.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << view.className() << " ("
        << f.minX() << ", " << f.minY() << ", " << f.width() << ", " << f.height() << ')';
    if (view.isHidden()) out << " hidden";
    if (view.alpha() != 1) out << " alpha=" << view.alpha();
    if (!view.accessibilityIdentifier().empty())
        out << " id=\"" << view.accessibilityIdentifier() << '"';
    if (const auto* label = dynamic_cast<const UILabel*>(&view))
        out << " text=\"" << label->text() << '"';
    out << '\n';
    // Items are read from the bar itself, not found in the walk, so they come before the bar's
    // subviews and at the same indent.
    if (const auto* bar = dynamic_cast<const UITabBar*>(&view)) {
        for (const auto& item : bar->items()) {
            // An item without a title is still listed, with empty quotes.
            out << std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') << "item \""
                << item->title().value_or("") << '"';
            if (!item->accessibilityIdentifier().empty())
                out << " id=\"" << item->accessibilityIdentifier() << '"';
            if (bar->selectedItem() == item) out << " selected";
            out << '\n';
        }
    }
    for (const auto& subview : view.subviews())
        describe(*subview, depth + 1, out);
}

} // namespace

std::string viewTreeDescription(const UIView& root) {
    std::ostringstream out;
    describe(root, 0, out);
    return out.str();
}
