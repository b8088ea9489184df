#pragma once
// A spinner: started and stopped by the app, hidden while stopped when it hides when stopped (the
// default), drawn as twelve spokes whose brightest one turns once a second on the clock. Main
// queue only.

#include "UIKit/UIView.hpp"

#include <cstdint>
#include <optional>

class UIActivityIndicatorView : public UIView {
public:
    enum class Style { medium, large };

    explicit UIActivityIndicatorView(Style style = Style::medium);

    [[nodiscard]] std::string className() const override { return "UIActivityIndicatorView"; }

    [[nodiscard]] Style style() const { return style_; }
    void setStyle(Style style);
    [[nodiscard]] UIColor color() const;
    void setColor(std::optional<UIColor> color);
    [[nodiscard]] bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return animating_; }

    // 20 points for medium, 37 for large.
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;

private:
    void tick(std::uint64_t generation);

    std::optional<UIColor> color_;
    Style style_;
    std::uint64_t generation_ = 0;
    double startTime_ = 0;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};
