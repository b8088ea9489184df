#pragma once
// A layer that draws a plain string in its bounds with one font and colour: on one line, or
// wrapped at the bounds' width. Main queue only.

#include "CoreGraphics/CGColor.hpp"
#include "QuartzCore/CALayer.hpp"

#include <optional>
#include <string>

enum class CATextLayerAlignmentMode { natural, left, right, center, justified };

class CATextLayer : public CALayer {
public:
    CATextLayer() = default;

    [[nodiscard]] const std::string& string() const { return text_.string; }
    void setString(std::string string);
    // A font resource name ("SFProDisplay-Medium", mapped as labels map it) or an installed
    // font's name ("DejaVu Sans Bold"); unknown names fall back to the default sans-serif face.
    [[nodiscard]] const std::string& fontName() const { return text_.fontName; }
    void setFontName(std::string name);
    // Points; 36 by default.
    [[nodiscard]] CGFloat fontSize() const { return text_.fontSize; }
    void setFontSize(CGFloat size);
    // Opaque white by default.
    [[nodiscard]] const std::optional<CGColor>& foregroundColor() const {
        return text_.foregroundColor;
    }
    void setForegroundColor(std::optional<CGColor> color);
    [[nodiscard]] CATextLayerAlignmentMode alignmentMode() const { return text_.alignmentMode; }
    void setAlignmentMode(CATextLayerAlignmentMode mode);
    [[nodiscard]] bool isWrapped() const { return text_.wrapped; }
    void setWrapped(bool wrapped);

    void drawOwnContent(CGContext& context) const override;

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;
    // Holds the face its font name resolves to now: the font registry is read on the main
    // queue only.
    [[nodiscard]] std::shared_ptr<CALayer> snapshotCopy() const override;
    // "fontSize", "foregroundColor".
    [[nodiscard]] std::optional<CAValue> ownValue(std::string_view keyPath) const override;
    bool applyValue(std::string_view keyPath, const CAValue& value) override;

private:
    struct Text {
        std::string string;
        std::string fontName = "Helvetica";
        CGFloat fontSize = 36;
        std::optional<CGColor> foregroundColor = CGColor::white();
        CATextLayerAlignmentMode alignmentMode = CATextLayerAlignmentMode::natural;
        bool wrapped = false;
    };
    // A font resource's face: its family, pango weight and slant.
    struct Face {
        std::string family;
        int weight = 400;
        bool italic = false;
    };
    // The face of a resource name, none for other names.
    [[nodiscard]] std::optional<Face> face() const;

    Text text_;
    // In a snapshot's copy: the face resolved when it was taken.
    std::optional<std::optional<Face>> frozenFace_;
};
