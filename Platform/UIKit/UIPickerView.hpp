#pragma once
// Wheels of rows: the data source gives the components and their row counts, the delegate the row
// titles and hears of the rows a person picks. selectRow in code moves a wheel without telling
// the delegate; a pick by a person (the input driver's pick, or a finger dragging the wheel: one
// row per row height moved, the delegate told when the finger lifts on another row) tells it.
// Selections stay within the rows there are, also after a reload. Main queue only.

#include "UIKit/UIView.hpp"

class NSAttributedString;
class UIPanGestureRecognizer;

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIPickerView;

class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual int numberOfComponents(UIPickerView& picker) = 0;
    virtual int numberOfRowsInComponent(UIPickerView& picker, int component) = 0;
};

class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    virtual std::optional<std::string> titleForRow(UIPickerView&, int row, int component) {
        (void)row;
        (void)component;
        return std::nullopt;
    }
    // A styled title, which wins over the plain one when given.
    virtual std::shared_ptr<NSAttributedString> attributedTitleForRow(UIPickerView&, int row,
                                                                      int component) {
        (void)row;
        (void)component;
        return nullptr;
    }
    virtual void didSelectRow(UIPickerView&, int row, int component) {
        (void)row;
        (void)component;
    }
    // Points; none shares the width equally among the components.
    virtual std::optional<CGFloat> widthForComponent(UIPickerView&, int component) {
        (void)component;
        return std::nullopt;
    }
    // Points.
    virtual CGFloat rowHeightForComponent(UIPickerView&, int component) {
        (void)component;
        return 32;
    }
    // The view that shows a row, made anew or `reusing` one that showed another row before;
    // none: the row shows its title alone.
    virtual std::shared_ptr<UIView> viewForRow(UIPickerView&, int row, int component,
                                               const std::shared_ptr<UIView>& reusing) {
        (void)row;
        (void)component;
        (void)reusing;
        return nullptr;
    }
};

class UIPickerView : public UIView {
public:
    UIPickerView();
    explicit UIPickerView(const CGRect& frame);
    ~UIPickerView() override;

    [[nodiscard]] std::string className() const override { return "UIPickerView"; }

    // Both held weakly; setting the data source reloads.
    void setDataSource(std::weak_ptr<UIPickerViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<UIPickerViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    [[nodiscard]] std::shared_ptr<UIPickerViewDelegate> delegate() const {
        return delegate_.lock();
    }

    [[nodiscard]] int numberOfComponents() const { return static_cast<int>(rows_.size()); }
    // 0 for a component that does not exist.
    [[nodiscard]] int numberOfRows(int component) const;
    // -1 for a component without rows or one that does not exist.
    [[nodiscard]] int selectedRow(int component) const;
    // Clamped to the component's rows; the delegate is not told.
    void selectRow(int row, int component, bool animated = false);
    // What a person's spin of a wheel does: selects the row and tells the delegate.
    void pick(int row, int component);
    // The row's title: the styled one's text when the delegate gives one, else the plain one.
    [[nodiscard]] std::optional<std::string> title(int row, int component);
    [[nodiscard]] std::shared_ptr<NSAttributedString> attributedTitle(int row, int component);

    void reloadAllComponents();
    void reloadComponent(int component);

    // The wheel's natural size: five rows of the platform's height and a little more.
    static constexpr CGFloat naturalHeight = 216;
    [[nodiscard]] CGSize intrinsicContentSize() const override { return {320, naturalHeight}; }

    // The delegate's view of a row on the wheel, if shown: every row the wheel's bounds reach,
    // whole or in part, laid out by layoutSubviews in its column and fading with its distance
    // from the band as titles do; views of rows that leave the wheel are handed back for reuse.
    // The wheel cuts its rows at its edges.
    [[nodiscard]] std::shared_ptr<UIView> viewForRow(int row, int component) const;
    void layoutSubviews() override;
    // The height of a component's rows (the delegate's, else 32).
    [[nodiscard]] CGFloat rowHeight(int component) const;
    // The width of a component (the delegate's, else an equal share of the wheel's width).
    [[nodiscard]] CGFloat componentWidth(int component) const;
    // The recogniser that turns a wheel under a dragging finger.
    [[nodiscard]] const std::shared_ptr<UIPanGestureRecognizer>& wheelPan() const { return pan_; }

private:
    void handlePan();

    std::shared_ptr<UIPanGestureRecognizer> pan_;
    int panComponent_ = 0;
    int panStartRow_ = 0;

    struct ShownRow {
        int row;
        int component;
        std::shared_ptr<UIView> view;
    };
    std::vector<ShownRow> shownRows_;

    std::weak_ptr<UIPickerViewDataSource> dataSource_;
    std::weak_ptr<UIPickerViewDelegate> delegate_;
    std::vector<int> rows_;
    std::vector<int> selected_;
};
