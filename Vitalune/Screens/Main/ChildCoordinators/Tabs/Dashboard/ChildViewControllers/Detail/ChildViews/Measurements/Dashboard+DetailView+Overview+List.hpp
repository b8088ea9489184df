#pragma once
// The overview's plain list: one white row per entry with its date and one line of text, newest
// first as given, and an empty view in its place without entries. Selections go out on
// `selected` (the entry's position); a left swipe's delete on `deleteIndex`. Made with
// make<OverviewList>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+Detail+MeasurementEmptyView.hpp"

#include "Rx/Observable.hpp"
#include "UIKit/UICollectionView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace DashboardView::DetailView {

class OverviewList : public AppSubView {
public:
    struct Row {
        std::string title;
        std::string detail;
    };

    OverviewList();

    [[nodiscard]] std::string className() const override { return "OverviewList"; }

    const std::shared_ptr<MeasurementEmptyView> emptyView;
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView() const { return collectionView_; }

    // Shows the rows, or the empty view when there are none.
    void update(std::vector<Row> rows);
    [[nodiscard]] Rx::Observable<int> selected() const;
    void reloadData();
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    class Source;

    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<Source> source_;
};

} // namespace DashboardView::DetailView
