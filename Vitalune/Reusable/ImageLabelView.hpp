#pragma once
// An image and a label in a stack view, pinned inside the view by a content alignment with insets
// (the table in TitleDescriptionView.hpp), ordered and laid along an axis by the image's location.
// The image keeps its own size until `imageSize` is set. Made with make<ImageLabelView>(); main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <optional>

class ImageLabelView : public AppSubView {
public:
    using ContentAlignment = StackContentAlignment;
    using ImageLocation = StackPartLocation;

    ImageLabelView();
    explicit ImageLabelView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ImageLabelView"; }

    [[nodiscard]] UIEdgeInsets contentInsets() const { return contentInsets_; }
    void setContentInsets(const UIEdgeInsets& insets);
    [[nodiscard]] ContentAlignment contentAlignment() const { return contentAlignment_; }
    void setContentAlignment(ContentAlignment alignment);
    // Nothing until set: the image view then has no size constraint of its own.
    [[nodiscard]] std::optional<CGSize> imageSize() const { return imageSize_; }
    // A square of `side` points.
    void setImageSize(CGFloat side) { setImageSize(CGSize{side, side}); }
    // Remakes the image view's size constraints, replacing any earlier ones.
    void setImageSize(CGSize size);
    [[nodiscard]] ImageLocation imageLocation() const { return imageLocation_; }
    void setImageLocation(ImageLocation location);
    [[nodiscard]] UIStackView::Alignment stackAlignment() const { return stackAlignment_; }
    void setStackAlignment(UIStackView::Alignment alignment);

    void updateAlignment();
    void updateImageLocation();

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;

private:
    UIEdgeInsets contentInsets_;
    ContentAlignment contentAlignment_ = ContentAlignment::center;
    std::optional<CGSize> imageSize_;
    ImageLocation imageLocation_ = ImageLocation::left;
    UIStackView::Alignment stackAlignment_ = UIStackView::Alignment::center;
};
