#pragma once
// The banner's three value columns: the mean heart rate, the health score (in the middle, larger,
// with the lines that divide the columns) and the HRV score. Each has an icon, an upper-cased
// title, a counting value and, for the two outer ones, a unit. Made with make<T>(); main queue
// only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"

#include <memory>
#include <string>

namespace HRVResult::BannerColumns {

class ColumnView : public AppSubView {
public:
    [[nodiscard]] std::string className() const override { return "BannerColumnView"; }

    // The text of a counting step: the whole number toward zero, with the column's suffix.
    [[nodiscard]] std::string stepText(double value) const;

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<CountingLabel> valueLabel = Foundation::makeShared<CountingLabel>();
    // Null on the score column.
    const std::shared_ptr<UILabel> unitLabel;

protected:
    ColumnView(const char* icon, const char* titleKey, CGFloat valueSize, const char* unitKey,
               std::string suffix);
    void didConstruct() override;
    void setupViews() override;
    void setup() override;

private:
    std::string suffix_;
};

class PulseView : public ColumnView {
public:
    PulseView();
    [[nodiscard]] std::string className() const override { return "PulseView"; }
};

class ScoreView : public ColumnView {
public:
    ScoreView();
    [[nodiscard]] std::string className() const override { return "ScoreView"; }

    const std::shared_ptr<UIImageView> leftLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> rightLineImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

class HrvView : public ColumnView {
public:
    HrvView();
    [[nodiscard]] std::string className() const override { return "HrvView"; }
};

} // namespace HRVResult::BannerColumns
