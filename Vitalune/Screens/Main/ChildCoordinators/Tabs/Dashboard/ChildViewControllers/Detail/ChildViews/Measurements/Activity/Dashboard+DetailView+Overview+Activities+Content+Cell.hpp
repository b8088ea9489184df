#pragma once
// One row of the activity history: the dashboard's sleep or workout card 15 points in from the
// row's sides (the workout's when the entry holds both; nothing for an entry holding neither), on
// a cell that swipes to the left to uncover its delete action. Made by the list's collection
// view; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities+Content.hpp"

#include <optional>

namespace DashboardView::DetailView {

class ActivitiesContentView::Cell : public SwipeCollectionViewCell {
public:
    Cell();
    explicit Cell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Cell"; }

    std::optional<HKActivityItem> item;

    // Keeps the entry and puts a new card for it in place of the old one.
    void configure(const HKActivityItem& entry);
    void prepareForReuse() override;
};

} // namespace DashboardView::DetailView
