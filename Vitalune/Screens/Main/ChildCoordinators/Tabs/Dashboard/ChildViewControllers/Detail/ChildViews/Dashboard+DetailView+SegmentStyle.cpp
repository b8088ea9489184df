/*
 * Gives a segmented control its fixed look; a local builder makes the title attributes, so the
 * three control states differ in their font alone.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+SegmentStyle.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UISegmentedControl.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::namedColor;

void styleSegmentedControl(UISegmentedControl& control) {
    control.setBackgroundColor(namedColor("secondary_bg_gray"));
    const auto attributes = [](const char* font) {
        NSAttributedString::Attributes result;
        result.insert_or_assign(NSAttributedString::Key::foregroundColor,
                                namedColor("primary_medium_black"));
        // If the font cannot be made the key is left out, and the attributes carry only the
        // colour.
        if (const auto f = UIFont::make(font, 15))
            result.insert_or_assign(NSAttributedString::Key::font, *f);
        return result;
    };
    control.setTitleTextAttributes(attributes("SFProDisplay-Regular"), UIControlState::normal);
    control.setTitleTextAttributes(attributes("SFProDisplay-Semibold"),
                                   UIControlState::highlighted);
    control.setTitleTextAttributes(attributes("SFProDisplay-Semibold"), UIControlState::selected);
    control.setSelectedSegmentTintColor(UIColor::whiteColor());
    control.setTintColor(UIColor::whiteColor());
    // Pins the control to light traits, so colours with a dark variant resolve to their light one
    // in dark mode too.
    control.setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
}

} // namespace DashboardView::DetailView
