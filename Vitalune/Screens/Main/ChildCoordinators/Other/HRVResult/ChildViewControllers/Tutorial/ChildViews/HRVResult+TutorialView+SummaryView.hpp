#pragma once
// The light tutorial's summary page: a copy of the result screen's summary tile filled with the
// user's measurement, taking no touches, and under it the card with its title and the three
// paragraphs on stress, tension and energy, each paragraph's first word in bold. The pager fills
// the tile and shows the card's buttons. Made with make<SummaryView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+CardPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"

#include <string>
#include <vector>

namespace HRVResult {

class TutorialView::SummaryView : public CardPageView {
public:
    SummaryView();

    [[nodiscard]] std::string className() const override { return "SummaryView"; }

    // The paragraphs joined by a blank line, and the words set in bold: each paragraph's text
    // before its first space (all of it when it has none).
    [[nodiscard]] static std::string explanation(const std::vector<std::string>& paragraphs);
    [[nodiscard]] static std::vector<std::string>
    boldWords(const std::vector<std::string>& paragraphs);

    const std::shared_ptr<SummaryTileView> summaryTileView =
        make<SummaryTileView>(HealthMonitor::InterpretationType::summary);
    const std::shared_ptr<UILabel> contentDescriptionLabel = Foundation::makeShared<UILabel>();

protected:
    [[nodiscard]] std::shared_ptr<UIView> blockView() const override { return summaryTileView; }
    void setupViews() override;
};

} // namespace HRVResult
