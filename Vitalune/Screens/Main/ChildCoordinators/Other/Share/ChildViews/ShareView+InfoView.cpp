/*
 * Builds the share sheet's body: a horizontal pager of cards, a page indicator, three share
 * buttons and a tappable line naming the Instagram handle. The constructor settles the cards and
 * their order in cells, and the data source, the number of dots and the lookup of the current card
 * all index that one list. setupViews creates and nests the views and setup then constrains them.
 * Scrolling the pager moves the dots, currentCardImage turns the centred card into a picture with
 * its kind, and a tap on the handle opens the account in the app or on its page.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/ReusableCell.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Snapshot.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/PagingCollectionViewLayout.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/Cells/ShareView+InfoView+Cells.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+ShareButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/ChildViews/Dashboard+InsightsInfoView+Header.hpp"

using Info = ShareView::InfoView;

namespace {

// Used for both the layout's item height and the pager's height constraint. A horizontal flow
// layout needs items no taller than the collection view, so the two have to change together.
constexpr CGFloat cardHeight = 311;

// The account's app link and the placeholder of the handle in the tag-us text.
constexpr const char* instagramUserURL = "instagram://user?username=";
// It must match the localized text letter for letter. If a translation spells it differently
// nothing is replaced, and the handle is then neither coloured nor tappable.
constexpr const char* tagPlaceholder = "{tag}";

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// string is not expanded again. With "@abc" for "{tag}", "{tag} {tag}" becomes "@abc {tag}" and
// the next search starts at 4. The searched string must not be empty, since an empty one is found
// at every position and the loop would not end.
std::string replacingAll(std::string text, const std::string& of, const std::string& with) {
    for (auto at = text.find(of); at != std::string::npos; at = text.find(of, at + with.size()))
        text.replace(at, of.size(), with);
    return text;
}

} // namespace

// The order of cells is worked out from the member heartScores, because the parameter scores has
// been moved from by then. This relies on heartScores being declared before cells, as members are
// initialised in the order of declaration.
Info::InfoView(std::optional<HealthVariability> measurement, std::vector<std::int64_t> scores,
               Interpretation interpret, bool isFromResultCard, std::string instagramAccount,
               std::string instagramPage)
    : healthVariability(std::move(measurement)), interpretation(std::move(interpret)),
      heartScores(std::move(scores)), cells(cardOrder(!heartScores.empty(), isFromResultCard)),
      scrollView(Foundation::makeShared<OneTouchScrollView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      closeButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::custom)),
      cardsPageControl(Foundation::makeShared<UIPageControl>()),
      stackView(Foundation::makeShared<UIStackView>()),
      instagramButton(Foundation::makeShared<ShareButton>()),
      facebookButton(Foundation::makeShared<ShareButton>()),
      moreButton(Foundation::makeShared<ShareButton>()),
      bottomLabel(Foundation::makeShared<UILabel>()),
      instagramAccount_(std::move(instagramAccount)), instagramPage_(std::move(instagramPage)) {}

// Creates the pager on first use and returns the same one afterwards. It makes this view the
// delegate and data source through shared_from_this, so the view must already be owned by a
// shared_ptr; a call from the constructor would fail.
const std::shared_ptr<UICollectionView>& Info::cardsCollectionView() {
    if (cardsCollectionView_) return cardsCollectionView_;
    auto layout = Foundation::makeShared<PagingCollectionViewLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setSectionInset({0, collectionSectionHorizontalInset, 0, collectionSectionHorizontalInset});
    // Each card is as wide as the screen less both side insets, so a single card stands centred
    // when the pager rests at either end.
    layout->setItemSize({UIScreen::mainScreen()->bounds().size.width -
                             2 * collectionSectionHorizontalInset,
                         cardHeight});
    layout->setMinimumLineSpacing(16);
    cardsCollectionView_ = Foundation::makeShared<UICollectionView>(CGRect::zero(), layout);
    const auto& pager = cardsCollectionView_;
    pager->setBackgroundColor(UIColor::clearColor());
    pager->setDecelerationRate(UIScrollView::decelerationRateFast);
    pager->setShowsHorizontalScrollIndicator(false);
    pager->setShowsVerticalScrollIndicator(false);
    pager->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::always);
    pager->setAccessibilityIdentifier("share.cards");
    const auto self = std::static_pointer_cast<InfoView>(shared_from_this());
    pager->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self));
    pager->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
    // UICollectionView requires a class to be registered before a cell of it is dequeued, so a new
    // kind of card needs a line here as well as a case in cellForItemAt.
    pager->registerClass<HeartAgeCollectionViewCell>("HeartAgeCollectionViewCell");
    pager->registerClass<ScoreCollectionViewCell>("ScoreCollectionViewCell");
    pager->registerClass<StressCollectionViewCell>("StressCollectionViewCell");
    return cardsCollectionView_;
}

void Info::setupViews() {
    AppSubView::setupViews();
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(20);
    layer()->setMaskedCorners(CACornerMask::layerMinXMinYCorner |
                              CACornerMask::layerMaxXMinYCorner);
    closeButton->setBackgroundImage(UIImage::named("Share/share_close_button"));
    closeButton->setAccessibilityIdentifier("share.close");
    titleLabel->setText(HRVResult::uppercased(localized("share_title")));
    titleLabel->setTextColor(HRVResult::namedColor("primary_gray"));
    titleLabel->setFont(HRVResult::font("SFProDisplay-Medium", 14));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    scrollView->setUpAsVerticalBody();
    // The dots only mirror the pager's position; with touches enabled they could change without
    // the pager moving.
    cardsPageControl->setUserInteractionEnabled(false);
    cardsPageControl->setPageIndicatorTintColor(HRVResult::hexColor("#CDD1D7"));
    cardsPageControl->setCurrentPageIndicatorTintColor(HRVResult::namedColor("primary_gray"));
    cardsPageControl->setNumberOfPages(static_cast<int>(cells.size()));
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::fillEqually);
    stackView->setSpacing(0);
    struct Row {
        const std::shared_ptr<ShareButton>& button;
        const char* title;
        const char* image;
        CACornerMask corners;
        CGFloat radius;
        const char* identifier;
    };
    const auto top = CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner;
    const auto bottom = CACornerMask::layerMinXMaxYCorner | CACornerMask::layerMaxXMaxYCorner;
    // The three rows form one block with rounded outer corners: the first is rounded at the top,
    // the last at the bottom and the middle one not at all. The corner masks depend on this order,
    // so reordering the buttons means moving them too.
    for (const Row& row : {Row{instagramButton, "share_instagram", "Share/share_instagram_logo",
                               top, 10, "share.instagram"},
                           Row{facebookButton, "share_facebook", "Share/share_facebook_logo",
                               CACornerMaskAll, 0, "share.facebook"},
                           Row{moreButton, "share_more", "Share/share_more", bottom, 10,
                               "share.more"}}) {
        row.button->set(localized(row.title), UIImage::named(row.image));
        row.button->layer()->setCornerRadius(row.radius);
        row.button->layer()->setMaskedCorners(row.corners);
        // Replaces the 0.95 set by the button's constructor.
        row.button->setScale(1.0);
        row.button->setAccessibilityIdentifier(row.identifier);
        stackView->addArrangedSubview(row.button);
    }
    setupTagUs();

    addSubview(closeButton);
    addSubview(titleLabel);
    addSubview(scrollView);
    scrollView->addSubview(scrollContentView);
    scrollContentView->addSubview(cardsCollectionView());
    scrollContentView->addSubview(cardsPageControl);
    scrollContentView->addSubview(stackView);
    scrollContentView->addSubview(bottomLabel);
}

void Info::setupTagUs() {
    const auto handle = instagramHandle();
    const auto text = replacingAll(localized("share_tag_us"), tagPlaceholder, handle);
    const auto gray = HRVResult::namedColor("primary_gray");
    const auto string = NSMutableAttributedString::make(
        text, {{NSAttributedString::Key::font, HRVResult::font("SFProDisplay-Medium", 16)},
               {NSAttributedString::Key::foregroundColor, gray}});
    const auto pink = UIColor::named("secondary_rudedov_pink");
    // Reading an attribute at index 0 of an empty string is out of range, hence the length check.
    // The colour found is the fallback when the pink is not in the asset catalogue, and gray is
    // the last resort, so the handle then looks like the rest of the text.
    const auto first = string->length() > 0
                           ? string->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 0)
                           : std::nullopt;
    for (const auto& range : ranges(text, handle))
        string->addAttribute(NSAttributedString::Key::foregroundColor,
                             pink ? *pink : first.value_or(gray), range);
    bottomLabel->setAttributedText(string);
    bottomLabel->setNumberOfLines(2);
    bottomLabel->setTextAlignment(NSTextAlignment::center);
    // UILabel ignores touches by default, and without this the recognizer would never fire.
    bottomLabel->setUserInteractionEnabled(true);
    bottomLabel->setAccessibilityIdentifier("share.tagUs");
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    // The view owns the label and the label its recognizer, so a strong capture would close a
    // cycle and keep the sheet alive. With the weak one a tap after the view is gone does nothing.
    recognizer->addTarget([weak = std::weak_ptr<InfoView>(
                               std::static_pointer_cast<InfoView>(shared_from_this()))](
                              UIGestureRecognizer& gesture) {
        const auto self = weak.lock();
        const auto tap = dynamic_cast<const UITapGestureRecognizer*>(&gesture);
        if (self && tap) self->bottomLabelTapped(*tap);
    });
    bottomLabel->addGestureRecognizer(recognizer);
}

void Info::setup() {
    AppSubView::setup();
    layoutParts();
}

void Info::layoutParts() {
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(24);
        make.top().equalToSuperview().offset(21);
        make.width().height().equalTo(24);
    });
    // The left edge lies at 24 + 24 + 8 = 56 points, equal to the right inset, so the title is
    // centred on the sheet. Its vertical middle, 25 + 8 = 33, matches that of the button, 21 + 12.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(25);
        make.left().equalTo(closeButton->rightAnchor()).offset(8);
        make.right().equalToSuperview().offset(-56);
        make.height().equalTo(16);
    });
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(25);
        make.left().right().bottom().equalToSuperview();
    });
    // The edges tie the content to the scroll area and the width stops sideways scrolling. The
    // height comes from the unbroken chain of constraints below, from the pager's top to the
    // label's bottom: 311 + 24 + 8 + 37 + 156 + 24 + 50 = 610 points plus the label. If a link is
    // removed, the scrollable height is no longer determined.
    scrollContentView->makeConstraints([this](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.width().equalTo(scrollView->widthAnchor());
    });
    cardsCollectionView()->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(cardHeight);
        make.top().left().right().equalToSuperview();
    });
    cardsPageControl->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(8);
        make.top().equalTo(cardsCollectionView()->bottomAnchor()).offset(24);
        make.centerX().equalToSuperview();
    });
    // Filled equally with no spacing, 156 points give each of the three buttons 52, which leaves 8
    // above and below the 36-point image. A fourth button would need a greater height here.
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(cardsPageControl->bottomAnchor()).offset(37);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
        make.height().equalTo(156);
    });
    bottomLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(24);
        make.centerX().equalToSuperview();
        make.left().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.bottom().equalToSuperview().offset(-50);
    });
}

void Info::layoutSubviews() {
    AppSubView::layoutSubviews();
    scrollView->setContentSize(scrollContentView->frame().size);
}

int Info::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(cells.size());
}

std::shared_ptr<UICollectionViewCell> Info::cellForItemAt(UICollectionView& view,
                                                          const IndexPath& indexPath) {
    // at() throws for an item outside the list, so the item count and cells have to agree.
    const auto type = cells.at(static_cast<std::size_t>(indexPath.item));
    switch (type) {
    case CardCollectionCellType::heartScore: {
        auto cell = dequeueReusableCell<HeartAgeCollectionViewCell>(view, indexPath);
        cell->configure(heartScores);
        return cell;
    }
    case CardCollectionCellType::healthScore: {
        auto cell = dequeueReusableCell<ScoreCollectionViewCell>(view, indexPath);
        // Without a measurement the card is not configured and keeps what it already shows. The
        // stress cell below is handed the optional itself.
        if (healthVariability) cell->cardView->configure(*healthVariability);
        return cell;
    }
    case CardCollectionCellType::stress: break;
    }
    auto cell = dequeueReusableCell<StressCollectionViewCell>(view, indexPath);
    cell->configure(healthVariability, interpretation);
    return cell;
}

void Info::scrollViewDidScroll(UIScrollView& pager) {
    // The member is compared, not the accessor's result, so a scroll callback never creates the
    // pager. Other scroll views must not move the dots.
    if (&pager != cardsCollectionView_.get()) return;
    // The page is the offset divided by the pager's width, rounded: at a width of 375 an offset of
    // 180 gives 0.48, page 0, and 200 gives 0.53, page 1. Offsets left of the start count as 0.
    cardsPageControl->setCurrentPage(currentPage(
        pager.contentOffset().x, pager.contentSize().width, pager.frame().size.width));
}

// Takes the card under the pager's middle: at a width of 375, an offset of 200 gives (200 + 187.5)
// / 375 = 1.03, index 1. UICollectionView returns no cell for an item that is not visible, and the
// image is then an empty one while the kind still comes from the index. An index outside cells
// yields heartScore.
std::pair<std::shared_ptr<UIImage>, Info::CardCollectionCellType> Info::currentCardImage() {
    const auto& pager = cardsCollectionView();
    const int index = centredIndex(pager->contentOffset().x, pager->frame().size.width);
    const auto cell = pager->cellForItem({0, index});
    auto image = cell ? asImage(*cell) : Foundation::makeShared<UIImage>(nullptr);
    const auto kind = index >= 0 && static_cast<std::size_t>(index) < cells.size()
                          ? cells[static_cast<std::size_t>(index)]
                          : CardCollectionCellType::heartScore;
    return {std::move(image), kind};
}

// Acts only on taps that hit the first occurrence of the handle. std::string counts bytes and
// NSRange counts UTF-16 units, so both ends are converted: in "é @abc" the handle starts at byte 3
// but at unit 2, and its end, byte 7, becomes unit 6, which gives a length of 4.
void Info::bottomLabelTapped(const UITapGestureRecognizer& gesture) {
    const auto text = bottomLabel->text();
    const auto handle = instagramHandle();
    const auto at = text.find(handle);
    if (instagramAccount_.empty() || at == std::string::npos) return;
    const auto location = NSString::utf16Offset(text, at);
    const NSRange range{location, NSString::utf16Offset(text, at + handle.size()) - location};
    if (didTapAttributedText(gesture, *bottomLabel, range)) openInstagramAccount();
}

// Both links must parse even though only one is opened. iOS answers canOpenURL with false for a
// scheme not listed under LSApplicationQueriesSchemes in Info.plist, in which case the page opens
// even if the app is installed.
void Info::openInstagramAccount() const {
    const auto app = Foundation::URL::make(instagramUserURL + instagramAccount_);
    const auto page = Foundation::URL::make(instagramPage_);
    const auto application = UIApplication::shared();
    if (!app || !page || !application) return;
    application->open(application->canOpenURL(*app) ? *app : *page);
}
