#pragma once
// The insight sheet's header picture with, for a sheet opened for a story, a favourites button in
// its top left corner. The header keeps the working copy of the favourite story ids while the
// sheet is open: each tap flips the button, reports "Insights_insta_favorites_tapped" ("save" or
// "unsave") and adds the story at the end or removes its first occurrence. Beside it, the tap
// test for a stretch of a label's text that the share sheet and the challenge cells use. Main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/NSRange.hpp"
#include "UIKit/UIButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InfoSheet.hpp"

#include <memory>
#include <string>
#include <vector>

class UILabel;
class UITapGestureRecognizer;

// `UITapGestureRecognizer.didTapAttributedText(in:range:)`: whether the character under the
// recogniser's touch lies inside `range` (UTF-16 units of the label's text). The label's text is
// laid out as the label draws it, in a container of the label's size, line-break mode and line
// count without padding, and taken to sit centred in the label; a touch beside or past the text
// takes the nearest character. False for a label without text and for an empty range.
[[nodiscard]] bool didTapAttributedText(const UITapGestureRecognizer& gesture, const UILabel& in,
                                        NSRange range);

namespace DashboardView::InsightsInfoViewParts {

class HeaderView : public InfoSheetHeaderView {
public:
    HeaderView();

    const std::shared_ptr<UIButton> favoritesButton = Foundation::makeShared<UIButton>();
    std::string storyId;
    std::vector<std::string> favorites;

    void favoritesTapped();

protected:
    void setup() override;
};

} // namespace DashboardView::InsightsInfoViewParts
