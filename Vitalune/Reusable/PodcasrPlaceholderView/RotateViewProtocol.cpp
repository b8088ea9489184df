#include "Vitalune/Reusable/PodcasrPlaceholderView/RotateViewProtocol.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace {

void style(UILabel& label, const char* color, CGFloat size) {
    label.setTextAlignment(NSTextAlignment::center);
    label.setTextColor(UIColor::named(color).value_or(UIColor::whiteColor()));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", size)) label.setFont(*font);
}

} // namespace

PodcastPanelView::PodcastPanelView() : AppView(CGRect::zero()) {}

void PodcastPanelView::setupViews() {
    style(*collectionTitleLabel, "primary_gray", 15);
    style(*podcastTitleLabel, "secondary_white", 20);
    podcastTitleLabel->setNumberOfLines(0);
}

void PodcastPanelView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::blackColor());
    addSubview(collectionImageView);
    addSubview(collectionTitleLabel);
    addSubview(podcastTitleLabel);
    makeLayout(false);
}

void PodcastPanelView::rotate(bool isLandscape) {
    makeLayout(isLandscape);
}

void PodcastPanelView::makeLayout(bool isLandscape) {
    collectionImageView->remakeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-95);
        make.size().equalTo(CGSize{105, 105});
    });
    collectionTitleLabel->remakeConstraints([isLandscape](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(24);
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(isLandscape ? 46 : 76);
    });
    podcastTitleLabel->remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(collectionTitleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(24);
    });
}
