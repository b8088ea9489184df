#pragma once
// A table view's data source over a list of sections that arrives as a whole, as the collection
// view's (RxCollectionViewSectionedAnimatedDataSource.hpp, whose comparison it uses): each new list
// goes to the table as one batch update, or as reloadData when two sections or two items share an
// identity, and the first list as reloadData. The row animations are kept for the batch updates
// (the table here applies every change without animating). Cells are made by `configureCell`.
// Main queue only.

#include "UIKit/RxCollectionViewSectionedAnimatedDataSource.hpp"
#include "UIKit/UITableView.hpp"

#include <functional>
#include <memory>
#include <vector>

struct AnimationConfiguration {
    UITableView::RowAnimation insertAnimation = UITableView::RowAnimation::automatic;
    UITableView::RowAnimation reloadAnimation = UITableView::RowAnimation::automatic;
    UITableView::RowAnimation deleteAnimation = UITableView::RowAnimation::automatic;
};

template <class Section> class RxTableViewSectionedAnimatedDataSource : public UITableViewDataSource {
public:
    using Item = typename decltype(Section::items)::value_type;
    using ConfigureCell = std::function<std::shared_ptr<UITableViewCell>(
        RxTableViewSectionedAnimatedDataSource&, UITableView&, const IndexPath&, const Item&)>;

    RxTableViewSectionedAnimatedDataSource(AnimationConfiguration animationConfiguration,
                                           ConfigureCell configureCell)
        : animationConfiguration(animationConfiguration), configureCell(std::move(configureCell)),
          store_([](auto&, UICollectionView&, const IndexPath&, const Item&) {
              return std::shared_ptr<UICollectionViewCell>();
          }) {}

    const AnimationConfiguration animationConfiguration;
    ConfigureCell configureCell;

    [[nodiscard]] const std::vector<Section>& sectionModels() const { return store_.sectionModels(); }
    [[nodiscard]] const Item& model(const IndexPath& at) const { return store_.model(at); }

    void setSections(UITableView& view, std::vector<Section> sections) {
        store_.setSections(view, std::move(sections));
    }

    int numberOfSections(UITableView&) override {
        return static_cast<int>(store_.sectionModels().size());
    }
    int numberOfRowsInSection(UITableView&, int section) override {
        return static_cast<int>(store_.sectionModels().at(static_cast<std::size_t>(section)).items.size());
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& view, const IndexPath& at) override {
        return configureCell(*this, view, at, model(at));
    }

private:
    // Keeps the sections and works out the batch updates; the table reads its rows from here.
    RxCollectionViewSectionedAnimatedDataSource<Section> store_;
};

// Makes `dataSource` the table's data source and shows each list of sections the stream brings.
template <class Section>
[[nodiscard]] Rx::Disposable
bindItems(const Rx::Observable<std::vector<Section>>& sections, const std::shared_ptr<UITableView>& view,
          const std::shared_ptr<RxTableViewSectionedAnimatedDataSource<Section>>& dataSource) {
    return bindSectionedItems(sections, view, dataSource);
}
