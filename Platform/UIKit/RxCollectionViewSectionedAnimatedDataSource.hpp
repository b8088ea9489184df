#pragma once
// A collection view's data source over a list of sections that arrives as a whole (usually from
// a stream, see bindItems): each new list is compared with the shown one by identity text
// (sections and items) and content (items' ==), and the differences go to the view as one batch
// update, so cells of unchanged items stay. A list in which two sections or two items share an
// identity is shown with reloadData instead. The first list is shown with reloadData. Cells are
// made by `configureCell`, headers and footers by `configureSupplementaryView`. Main queue only.
//
// Section: a type with `identity()` (text) and `items` (a vector); Item: `identity()` (text, or
// an optional text that is always present) and ==.
// AnimatableSectionModel is the plain such section.

#include "Rx/Disposable.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewUpdates+Difference.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class Item> struct AnimatableSectionModel {
    std::string model;
    std::vector<Item> items;

    [[nodiscard]] const std::string& identity() const { return model; }
    bool operator==(const AnimatableSectionModel&) const = default;
};

template <class Section>
class RxCollectionViewSectionedAnimatedDataSource : public UICollectionViewDataSource {
public:
    using Item = typename decltype(Section::items)::value_type;
    using ConfigureCell = std::function<std::shared_ptr<UICollectionViewCell>(
        RxCollectionViewSectionedAnimatedDataSource&, UICollectionView&, const IndexPath&,
        const Item&)>;
    using ConfigureSupplementaryView = std::function<std::shared_ptr<UICollectionReusableView>(
        RxCollectionViewSectionedAnimatedDataSource&, UICollectionView&, const std::string& kind,
        const IndexPath&)>;

    explicit RxCollectionViewSectionedAnimatedDataSource(ConfigureCell configureCell)
        : configureCell(std::move(configureCell)) {}

    ConfigureCell configureCell;
    ConfigureSupplementaryView configureSupplementaryView;

    [[nodiscard]] const std::vector<Section>& sectionModels() const { return sections_; }
    [[nodiscard]] const Item& model(const IndexPath& at) const {
        return sections_.at(static_cast<std::size_t>(at.section))
            .items.at(static_cast<std::size_t>(at.item));
    }

    // Shows `sections` in `view` (whose data source this is).
    void setSections(UICollectionView& view, std::vector<Section> sections) {
        if (!shown_ || view.hasPendingReload()) {
            sections_ = std::move(sections);
            shown_ = true;
            view.reloadData();
            return;
        }
        std::map<std::string, int> ids;
        const auto before = identities(sections_, ids);
        const auto after = identities(sections, ids);
        // Two sections or two items of one identity cannot be told apart by a difference.
        if (!unique(before) || !unique(after)) {
            sections_ = std::move(sections);
            view.reloadData();
            return;
        }
        const auto old = std::move(sections_);
        sections_ = std::move(sections);
        view.apply(difference(before, after, [&](const IndexPath& from, const IndexPath& to) {
            return old[static_cast<std::size_t>(from.section)].items[static_cast<std::size_t>(from.item)] ==
                   sections_[static_cast<std::size_t>(to.section)].items[static_cast<std::size_t>(to.item)];
        }));
    }

    int numberOfSections(UICollectionView&) override { return static_cast<int>(sections_.size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        return static_cast<int>(sections_.at(static_cast<std::size_t>(section)).items.size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& at) override {
        return configureCell(*this, view, at, model(at));
    }
    std::shared_ptr<UICollectionReusableView>
    viewForSupplementaryElementOfKind(UICollectionView& view, const std::string& kind,
                                      const IndexPath& at) override {
        return configureSupplementaryView ? configureSupplementaryView(*this, view, kind, at)
                                          : nullptr;
    }

private:
    static std::string identityText(const std::string& text) { return text; }
    static std::string identityText(std::string_view text) { return std::string(text); }
    static std::string identityText(const std::optional<std::string>& text) {
        return text.value_or(std::string());
    }
    static int idOf(std::map<std::string, int>& ids, const std::string& text) {
        return ids.emplace(text, static_cast<int>(ids.size())).first->second;
    }
    // Section and item identities as numbers; items share one numbering across sections.
    static SectionedIdentities identities(const std::vector<Section>& sections,
                                          std::map<std::string, int>& ids) {
        SectionedIdentities result;
        for (const auto& section : sections) {
            result.sections.push_back(idOf(ids, "section/" + identityText(section.identity())));
            auto& items = result.items.emplace_back();
            for (const auto& item : section.items)
                items.push_back(idOf(ids, "item/" + identityText(item.identity())));
        }
        return result;
    }

    static bool unique(const SectionedIdentities& list) {
        std::vector<int> seen(list.sections);
        for (const auto& items : list.items) seen.insert(seen.end(), items.begin(), items.end());
        std::sort(seen.begin(), seen.end());
        return std::adjacent_find(seen.begin(), seen.end()) == seen.end();
    }

    std::vector<Section> sections_;
    bool shown_ = false;
};

// Makes `dataSource` the data source of `view` (a collection or table view) and shows each list
// of sections the stream brings; neither is kept by the subscription.
template <class Section, class View, class Source>
[[nodiscard]] Rx::Disposable bindSectionedItems(const Rx::Observable<std::vector<Section>>& sections,
                                                const std::shared_ptr<View>& view,
                                                const std::shared_ptr<Source>& dataSource) {
    view->setDataSource(dataSource);
    return sections.subscribe([weakView = std::weak_ptr<View>(view),
                               weakSource = std::weak_ptr<Source>(dataSource)](
                                  const std::vector<Section>& list) {
        const auto strongView = weakView.lock();
        const auto source = weakSource.lock();
        if (!strongView || !source) return;
        source->setSections(*strongView, list);
    });
}

// Makes `dataSource` the view's data source and shows each list of sections the stream brings.
template <class Section>
[[nodiscard]] Rx::Disposable
bindItems(const Rx::Observable<std::vector<Section>>& sections,
          const std::shared_ptr<UICollectionView>& view,
          const std::shared_ptr<RxCollectionViewSectionedAnimatedDataSource<Section>>& dataSource) {
    return bindSectionedItems(sections, view, dataSource);
}

// The model of each item the user selects.
template <class Section>
[[nodiscard]] Rx::Observable<typename RxCollectionViewSectionedAnimatedDataSource<Section>::Item>
modelSelected(const std::shared_ptr<UICollectionView>& view,
              const std::shared_ptr<RxCollectionViewSectionedAnimatedDataSource<Section>>& dataSource) {
    return view->itemSelected().compactMap(
        [weak = std::weak_ptr(dataSource)](const IndexPath& at)
            -> std::optional<typename RxCollectionViewSectionedAnimatedDataSource<Section>::Item> {
            const auto source = weak.lock();
            if (!source) return std::nullopt;
            return source->model(at);
        });
}
