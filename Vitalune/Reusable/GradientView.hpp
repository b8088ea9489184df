#pragma once
// A view whose backing layer is a gradient: vertical, top to bottom, without colours (transparent)
// until `colors` is set. Every property set copies the properties to the layer at once. Made with
// make<GradientView>(); main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <optional>
#include <vector>

class GradientView : public AppSubView {
public:
    GradientView();
    explicit GradientView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "GradientView"; }

    [[nodiscard]] CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CGPoint point);
    [[nodiscard]] CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CGPoint point);
    [[nodiscard]] const std::optional<std::vector<float>>& locations() const { return locations_; }
    void setLocations(std::optional<std::vector<float>> locations);
    // Absent entries are left out of the layer's colours.
    [[nodiscard]] const std::vector<std::optional<UIColor>>& colors() const { return colors_; }
    void setColors(std::vector<std::optional<UIColor>> colors);
    [[nodiscard]] CAGradientLayerType gradientType() const { return gradientType_; }

    [[nodiscard]] CAGradientLayer& gradientLayer() const;
    // Copies the properties to the layer and marks the view for redisplay.
    void updateGradient();

protected:
    void setupViews() override { updateGradient(); }

private:
    CGPoint startPoint_{0.5, 0.0};
    CGPoint endPoint_{0.5, 1.0};
    std::optional<std::vector<float>> locations_;
    std::vector<std::optional<UIColor>> colors_;
    CAGradientLayerType gradientType_ = CAGradientLayerType::axial;
};
