#pragma once
// The stand-ins of the insights tab's content while it loads, of the same geometry as what they
// stand for: eleven grey chips for the header, eleven rows of ten shimmering cards for the
// category rows, and ten shimmering cards in two columns for a tag's grid. They hold no data and
// take no touches or scrolls. Made once by the tab's root view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>

namespace InsightsView {

// The placeholder grids' data source: a fixed number of cards of one class.
struct PlaceholderCards;

// A card of a placeholder: a shimmer over its whole rounded content.
class PlaceholderCardCell : public UICollectionViewCell {
public:
    PlaceholderCardCell();
    const std::shared_ptr<PlaceholderShimmerView> placeholderView;

private:
    void build();
    bool built_ = false;
    friend struct PlaceholderCards;
};

class HeaderPlaceholderView : public AppSubView {
public:
    static constexpr int chipCount = 11;
    class ItemView : public AppSubView {
    public:
        [[nodiscard]] std::string className() const override { return "HeaderPlaceholderItemView"; }

    protected:
        void setupViews() override;
        void setup() override;
    };

    [[nodiscard]] std::string className() const override { return "HeaderPlaceholderView"; }
    void layoutSubviews() override;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setupViews() override;
    void setup() override;
};

class CategoryPlaceholderView : public AppSubView {
public:
    static constexpr int rowCount = 11;
    class ItemView : public AppSubView {
    public:
        class Cell : public PlaceholderCardCell {
        public:
            [[nodiscard]] std::string className() const override { return "Cell"; }
        };
        ItemView();
        [[nodiscard]] std::string className() const override {
            return "CategoryPlaceholderItemView";
        }
        const std::shared_ptr<PlaceholderShimmerView> titleView;
        [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();

    protected:
        void setupViews() override;
        void setup() override;

    private:
        std::shared_ptr<OneTouchCollectionView> collectionView_;
        std::shared_ptr<PlaceholderCards> source_;
    };

    [[nodiscard]] std::string className() const override { return "CategoryPlaceholderView"; }
    void layoutSubviews() override;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setupViews() override;
    void setup() override;
};

class TagPlaceholderView : public AppSubView {
public:
    class Cell : public PlaceholderCardCell {
    public:
        [[nodiscard]] std::string className() const override { return "Cell"; }
    };
    TagPlaceholderView();
    [[nodiscard]] std::string className() const override { return "TagPlaceholderView"; }
    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<OneTouchCollectionView> collectionView_;
    std::shared_ptr<PlaceholderCards> source_;
};

} // namespace InsightsView
