#pragma once
// The profile screen's four small blocks: the picture, the title with its subtitle, the
// description and the Next button (inactive until the screen says otherwise). Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"

class BounceBottomButton;
class UIImageView;
class UILabel;

class HRVProfileView::LogoView : public AppSubView {
public:
    LogoView();
    const std::shared_ptr<UIImageView> imageView;

protected:
    void setupViews() override;
};

class HRVProfileView::TitleView : public AppSubView {
public:
    TitleView();
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UILabel> subtitleLabel;

protected:
    void setupViews() override;
};

class HRVProfileView::DescriptionView : public AppSubView {
public:
    DescriptionView();
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UILabel> subtitleLabel;

protected:
    void setupViews() override;
};

class HRVProfileView::NextView : public AppSubView {
public:
    NextView();
    bool isActive = false;
    const std::shared_ptr<BounceBottomButton> nextButton;

protected:
    void setupViews() override;
};
