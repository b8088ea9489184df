#pragma once
// A one-column list of rows in sections, on the collection view's machinery: its own layout
// stacks each section's header, rows and footer down the width of the view, and a bridge turns
// the table's data source and delegate questions into the collection view's. Row heights come
// from the delegate, else from rowHeight, else (automaticDimension) from the constraints of the
// configured cell's content view at the table's width: every row is measured when the layout is
// prepared, with one cell taken from and returned to the reuse pool. Plain tables show headers
// only where a view or title is given; grouped ones leave 18 points before and after each section
// without one. Main queue only; the data source and delegate are held weakly.

#include "UIKit/UICollectionView.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

class UITableView;

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    [[nodiscard]] virtual int numberOfSections(UITableView&) { return 1; }
    [[nodiscard]] virtual int numberOfRowsInSection(UITableView& view, int section) = 0;
    [[nodiscard]] virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& view,
                                                                        const IndexPath& path) = 0;
    [[nodiscard]] virtual std::optional<std::string> titleForHeaderInSection(UITableView&, int) {
        return std::nullopt;
    }
};

class UITableViewDelegate : public UIScrollViewDelegate {
public:
    [[nodiscard]] virtual std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<CGFloat> heightForFooterInSection(UITableView&, int) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) {
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int) {
        return nullptr;
    }
    virtual void didSelectRowAt(UITableView&, const IndexPath&) {}
    virtual void didDeselectRowAt(UITableView&, const IndexPath&) {}
    virtual void didHighlightRowAt(UITableView&, const IndexPath&) {}
    virtual void didUnhighlightRowAt(UITableView&, const IndexPath&) {}
    virtual void willDisplay(UITableView&, UITableViewCell&, const IndexPath&) {}
    virtual void didEndDisplaying(UITableView&, UITableViewCell&, const IndexPath&) {}
};

class UITableView : public UICollectionView {
public:
    enum class Style { plain, grouped, insetGrouped };
    enum class SeparatorStyle { none, singleLine };
    enum class RowAnimation { fade, right, left, top, bottom, none, middle, automatic };
    using ScrollPosition = unsigned; // UICollectionViewScrollPosition's vertical choices

    // A height the table works out itself.
    static constexpr CGFloat automaticDimension = -1;
    // The space a grouped table leaves around a section without a header or footer.
    static constexpr CGFloat groupedSectionSpacing = 18;
    // The height of a header or footer that shows only a title.
    static constexpr CGFloat titleHeaderHeight = 28;

    explicit UITableView(const CGRect& frame, Style style = Style::plain);
    ~UITableView() override;

    [[nodiscard]] std::string className() const override { return "UITableView"; }
    [[nodiscard]] Style style() const { return style_; }

    [[nodiscard]] std::shared_ptr<UITableViewDataSource> tableDataSource() const {
        return tableDataSource_.lock();
    }
    void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<UITableViewDelegate> tableDelegate() const {
        return tableDelegate_.lock();
    }
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate);

    [[nodiscard]] CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    [[nodiscard]] CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CGFloat height) { estimatedRowHeight_ = height; }
    [[nodiscard]] CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CGFloat height);
    [[nodiscard]] CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(CGFloat height);
    [[nodiscard]] SeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(SeparatorStyle style) { separatorStyle_ = style; }

    // `register(_:forCellReuseIdentifier:)`.
    template <class Cell> void registerClass(const std::string& forCellReuseIdentifier) {
        UICollectionView::registerClass<Cell>(forCellReuseIdentifier);
    }
    template <class View> void registerHeaderFooter(const std::string& forHeaderFooterViewReuseIdentifier) {
        UICollectionView::registerClass<View>(headerFooterKind, forHeaderFooterViewReuseIdentifier);
    }
    // Null when the identifier's cell is not a table cell; an unregistered one stops the program.
    [[nodiscard]] std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& withIdentifier,
                                                                       const IndexPath& indexPath);
    // Null when nothing is registered for the identifier.
    [[nodiscard]] std::shared_ptr<UITableViewHeaderFooterView>
    dequeueReusableHeaderFooterView(const std::string& withIdentifier);

    [[nodiscard]] int numberOfRows(int inSection) { return numberOfItems(inSection); }
    [[nodiscard]] std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& at) const;
    [[nodiscard]] std::vector<IndexPath> indexPathsForVisibleRows() const {
        return indexPathsForVisibleItems();
    }
    [[nodiscard]] std::optional<IndexPath> indexPathForSelectedRow() const;
    [[nodiscard]] std::optional<CGRect> rectForRow(const IndexPath& at);
    [[nodiscard]] std::shared_ptr<UIView> headerView(int forSection) const;

    void insertRows(const std::vector<IndexPath>& at, RowAnimation animation);
    void deleteRows(const std::vector<IndexPath>& at, RowAnimation animation);
    void reloadRows(const std::vector<IndexPath>& at, RowAnimation animation);
    void moveRow(const IndexPath& at, const IndexPath& to) { moveItem(at, to); }
    void selectRow(const std::optional<IndexPath>& at, bool animated, ScrollPosition position) {
        selectItem(at, animated, position);
    }
    void deselectRow(const IndexPath& at, bool animated) { deselectItem(at, animated); }
    void scrollToRow(const IndexPath& at, ScrollPosition position, bool animated) {
        scrollToItem(at, position, animated);
    }

private:
    class Bridge;
    class Layout;
    friend class Bridge;
    friend class Layout;
    static constexpr const char* headerFooterKind = "UITableViewHeaderFooterView";

    // The measured height of the row (see the file comment).
    [[nodiscard]] CGFloat heightOfRow(const IndexPath& path);
    [[nodiscard]] CGFloat heightOfHeader(int section, bool footer);
    [[nodiscard]] std::shared_ptr<UIView> viewForHeader(int section, bool footer);
    [[nodiscard]] std::shared_ptr<UIView> delegateHeaderView(int section, bool footer);
    [[nodiscard]] std::optional<std::string> headerTitle(int section, bool footer);

    Style style_;
    std::shared_ptr<Bridge> bridge_;
    std::weak_ptr<UITableViewDataSource> tableDataSource_;
    std::weak_ptr<UITableViewDelegate> tableDelegate_;
    CGFloat rowHeight_ = automaticDimension;
    CGFloat estimatedRowHeight_ = 44;
    CGFloat sectionHeaderHeight_ = automaticDimension;
    CGFloat sectionFooterHeight_ = automaticDimension;
    SeparatorStyle separatorStyle_ = SeparatorStyle::singleLine;
};
