#pragma once
// The share screen's sheet: close button and title, a horizontal pager of result cards with page
// dots, the Instagram, Facebook and More buttons as one rounded block, and the tag-us line whose
// handle opens the app's Instagram account. The card order is fixed at creation; the sheet is the
// pager's data source and delegate and draws the card centred in it into the image that is
// shared. Owned by ShareView; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareView.hpp"

#include "UIKit/UICollectionView.hpp"

#include <utility>

class UIButton;
class UIImage;
class UILabel;
class UIPageControl;
class UIStackView;
class UITapGestureRecognizer;
class OneTouchScrollView;

class ShareView::InfoView : public AppSubView,
                            public UICollectionViewDataSource,
                            public UICollectionViewDelegateFlowLayout {
public:
    class CardView;
    class ShareButton;
    class ScoreCollectionViewCell;
    class StressCollectionViewCell;
    class HeartAgeCollectionViewCell;

    enum class CardCollectionCellType { heartScore = 0, healthScore = 1, stress = 2 };
    // "heart_age", "summary" or "circles": the card's name in analytics.
    [[nodiscard]] static std::string cardName(CardCollectionCellType type);
    // The cards in page order: without heart scores the measurement and stress cards; with them
    // the heart-score card last when sharing from a result card, else first.
    [[nodiscard]] static std::vector<CardCollectionCellType>
    cardOrder(bool hasHeartScores, bool isFromResultCard);
    // The page of a content offset x with content width w in a pager of width W: the nearest
    // whole number to min(w, max(x, 0)) / W; 0 for a pager without width.
    [[nodiscard]] static int currentPage(CGFloat x, CGFloat w, CGFloat W);
    // The card centred at offset x in a pager of width W: the integer part of (x + W / 2) / W;
    // 0 for a pager without width.
    [[nodiscard]] static int centredIndex(CGFloat x, CGFloat W);

    InfoView(std::optional<HealthVariability> healthVariability,
             std::vector<std::int64_t> heartScores, Interpretation interpretation,
             bool isFromResultCard, std::string instagramAccount, std::string instagramPage);

    [[nodiscard]] std::string className() const override { return "InfoView"; }

    // The picture of the card centred in the pager (the whole cell at the screen's scale, or an
    // image without a bitmap when no cell is on screen there) and its kind (heartScore when the
    // index lies outside the cards).
    [[nodiscard]] std::pair<std::shared_ptr<UIImage>, CardCollectionCellType> currentCardImage();
    // The tag-us line's tap: opens the account when it fell on the handle's first occurrence.
    void bottomLabelTapped(const UITapGestureRecognizer& gesture);

    const CGFloat collectionSectionHorizontalInset = 32;
    const std::optional<HealthVariability> healthVariability;
    const Interpretation interpretation;
    const std::vector<std::int64_t> heartScores;
    const std::vector<CardCollectionCellType> cells;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIView> scrollContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIButton> closeButton;
    const std::shared_ptr<UIPageControl> cardsPageControl;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<ShareButton> instagramButton;
    const std::shared_ptr<ShareButton> facebookButton;
    const std::shared_ptr<ShareButton> moreButton;
    const std::shared_ptr<UILabel> bottomLabel;
    // The pager, made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& cardsCollectionView();

    // The handle shown in the tag-us line ("@" and the account name).
    [[nodiscard]] std::string instagramHandle() const { return "@" + instagramAccount_; }

    int numberOfItemsInSection(UICollectionView& view, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    void layoutSubviews() override;

protected:
    void setup() override;

private:
    void setupViews() override;
    void layoutParts();
    void setupTagUs();
    void openInstagramAccount() const;

    const std::string instagramAccount_;
    const std::string instagramPage_;
    std::shared_ptr<UICollectionView> cardsCollectionView_;
};
