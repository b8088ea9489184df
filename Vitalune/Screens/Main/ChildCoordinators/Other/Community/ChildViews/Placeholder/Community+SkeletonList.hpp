#pragma once
// The data source and layout delegate of the community's skeleton lists: a fixed number of cells
// in one section, each dequeued by `dequeue` and sized by `size` (asked for every cell). Owned
// by the skeleton view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"

#include "UIKit/UICollectionView.hpp"

#include <functional>
#include <memory>

namespace CommunityView {

class SkeletonList : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    using Dequeue =
        std::function<std::shared_ptr<UICollectionViewCell>(UICollectionView&, const IndexPath&)>;
    using Size = std::function<CGSize()>;

    SkeletonList(int count, Dequeue dequeue, Size size)
        : count_(count), dequeue_(std::move(dequeue)), size_(std::move(size)) {}

    int numberOfItemsInSection(UICollectionView&, int) override { return count_; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& at) override {
        return dequeue_(view, at);
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                        const IndexPath&) override {
        return size_();
    }

private:
    int count_;
    Dequeue dequeue_;
    Size size_;
};

// A vertical skeleton list with the given section inset and line spacing: clear, no horizontal
// indicator, zero content insets.
[[nodiscard]] std::shared_ptr<UICollectionView> makeSkeletonCollectionView(const UIEdgeInsets& sectionInset,
                                                                           CGFloat lineSpacing);

// Registers `Cell` on `view` and makes it show `count` of them, sized by `size`; the returned list
// is the view's data source and delegate, kept by the caller.
template <class Cell>
[[nodiscard]] std::shared_ptr<SkeletonList> attachSkeletonList(UICollectionView& view, int count,
                                                               SkeletonList::Size size) {
    registerCell<Cell>(view);
    auto list = Foundation::makeShared<SkeletonList>(
        count,
        [](UICollectionView& on, const IndexPath& at) {
            return std::static_pointer_cast<UICollectionViewCell>(dequeue<Cell>(on, at));
        },
        std::move(size));
    view.setDataSource(list);
    view.setDelegate(list);
    return list;
}

} // namespace CommunityView
