/*
 * Shows a vote as a title over a column of rows, which are either buttons to answer with or bars
 * with each answer's share. The container rebuilds its rows on each fill. A tap travels from a
 * row's button through the row's subject to the container's tappedSubject, carrying the vote's id
 * and the answer's id. voteShares() turns the raw counts into the whole percentages the bars show.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Vote/CommunityView+VoteCell.hpp"

#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>
#include <limits>

namespace CommunityView {

using CommunityStyle::font;
using CommunityStyle::hex;

namespace {

// The rank of a key for the lead among equal counts: its answer's place, keys of no answer after.
std::size_t answerPlace(const Vote& vote, const std::string& key) {
    for (std::size_t i = 0; i < vote.answers.size(); ++i)
        if (vote.answers[i].id == key) return i;
    return vote.answers.size();
}

// Rounds towards zero, so 2 of 3 gives 66. The product is taken in 128 bits because a large count
// times 100 could overflow 64. The total must not be 0.
std::int64_t share(std::int64_t count, std::int64_t total) {
    return static_cast<std::int64_t>(static_cast<__int128>(count) * 100 / total);
}

} // namespace

// The leader takes what the other keys leave of 100, which makes up for the rounding: counts of 2
// and 1 give 33 to the second and 67, not 66, to the first. Keys that match no answer still count
// in the total and among the others, so the shares shown can add up to less than 100.
VoteShares voteShares(const Vote& vote) {
    VoteShares result;
    result.shares.assign(vote.answers.size(), 0);
    std::optional<std::string> leader;
    if (vote._results.empty()) {
        // With no results the first answer leads, though its share stays 0 because the total is 0.
        if (!vote.answers.empty()) leader = vote.answers.front().id;
    } else {
        // The map is ordered by key, so among keys of no answer the first by text stays.
        for (const auto& [key, count] : vote._results) {
            if (!leader) { leader = key; continue; }
            const auto best = vote._results.at(*leader);
            // On equal counts the answer listed earlier wins, whatever the order of the keys in
            // the map.
            if (count > best || (count == best && answerPlace(vote, key) < answerPlace(vote, *leader)))
                leader = key;
        }
    }
    // When the leading key belongs to no answer, no row is marked here.
    for (std::size_t i = 0; i < vote.answers.size(); ++i)
        if (leader && vote.answers[i].id == *leader) result.leading = i;
    std::int64_t total = 0;
    // If the sum does not fit in 64 bits, the shares stay 0 and the leader found above is kept. A
    // total of 0 or less ends the same way, which also keeps share() from dividing by 0.
    for (const auto& [key, count] : vote._results)
        if (__builtin_add_overflow(total, count, &total)) return result;
    if (total <= 0) return result;
    std::int64_t others = 0;
    for (const auto& [key, count] : vote._results)
        if (key != leader) others += share(count, total);
    for (std::size_t i = 0; i < vote.answers.size(); ++i) {
        const auto found = vote._results.find(vote.answers[i].id);
        const auto count = found == vote._results.end() ? 0 : found->second;
        result.shares[i] = result.leading == i ? 100 - others : share(count, total);
    }
    return result;
}

VoteCell::ContainerView::ItemView::ItemView(std::string parentId, const Vote::Answer& answer)
    : parentId(std::move(parentId)), id(answer.id), title_(answer.title.current()) {}

void VoteCell::ContainerView::ItemView::setupViews() {
    button->setBackgroundColor(hex("#607988", 0.16));
    button->layer()->setCornerRadius(4);
    button->setClipsToBounds(true);
    button->setScale(0.95);
    button->setSpringBounciness(10);
    button->setAccessibilityIdentifier("vote.answer." + id);
    titleLabel->setTextColor(hex("#1F242B"));
    titleLabel->setFont(font("Poppins-Medium", 15));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.8);
    titleLabel->setText(title_);
    circleImageView->layer()->setBorderWidth(1);
    circleImageView->layer()->setBorderColor(hex("#214852", 0.6).cgColor());
    // Half of the 16-point side set in setup(), which makes the view a circle.
    circleImageView->layer()->setCornerRadius(8);
    addSubview(button);
    button->addSubview(titleLabel);
    button->addSubview(circleImageView);
}

void VoteCell::ContainerView::ItemView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(36); });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    circleImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{16, 16});
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-20);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(10);
        make.right().equalTo(circleImageView->leftAnchor()).offset(10);
    });
    tap(button)
        .subscribe([weak = CommunityStyle::weakOf(this)](const std::monostate&) {
            // The subscription sits in the row's own disposeBag, so a strong capture would keep
            // the row alive through itself.
            if (const auto self = weak.lock()) self->tappedSubject.onNext({self->parentId, self->id});
        })
        .disposed(disposeBag);
}

VoteCell::ContainerView::AnsweredItem::AnsweredItem(const Vote::Answer& answer, CGFloat progress,
                                                    bool isLeading)
    : progress(progress), isLeading_(isLeading) {
    titleLabel->setText(answer.title.current());
    // The cast drops the decimals std::to_string would print for a floating-point value: 67.0
    // becomes "67%".
    valueLabel->setText(std::to_string(static_cast<std::int64_t>(progress)) + "%");
}

void VoteCell::ContainerView::AnsweredItem::setupViews() {
    setBackgroundColor(hex("#607988", 0.16));
    layer()->setCornerRadius(4);
    setClipsToBounds(true);
    progressImageView->setBackgroundColor(isLeading_ ? hex("#214852") : hex("#607988", 0.15));
    titleLabel->setTextColor(isLeading_ ? UIColor::whiteColor() : UIColor::blackColor());
    for (const auto& label : {titleLabel, valueLabel}) {
        label->setFont(font("Poppins-Medium", 15));
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.8);
    }
    valueLabel->setTextColor(UIColor::blackColor());
    // The bar is added first so that both labels are drawn over it. It has no constraints;
    // layoutSubviews() sets its frame.
    addSubview(progressImageView);
    addSubview(titleLabel);
    addSubview(valueLabel);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(36); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-65);
    });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-10);
    });
}

void VoteCell::ContainerView::AnsweredItem::layoutSubviews() {
    AppSubView::layoutSubviews();
    const auto size = bounds().size;
    // The progress is a percentage of the row's width: 300 points at 67 give a bar of 201.
    progressImageView->setFrame({0, 0, size.width * progress / 100, size.height});
}

void VoteCell::ContainerView::setupViews() {
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(font("Poppins-SemiBold", 18));
    titleLabel->setTextColor(hex("#1F242B"));
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(8);
    addSubview(titleLabel);
    addSubview(stackView);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(25);
        make.left().right().equalToSuperview().inset(15);
    });
    // Together with the title's constraints this makes an unbroken chain from top to bottom, from
    // which height() gets its result. The gaps add up to 65 points.
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(25);
        make.left().right().equalToSuperview().inset(15);
        make.bottom().equalToSuperview().offset(-15);
    });
}

void VoteCell::ContainerView::fill(const VoteResponse& voteResponse, bool answered) {
    const auto& vote = voteResponse._vote;
    titleLabel->setText(vote.title.current());
    removeAllArrangedSubviewsAndConstraints(*stackView);
    // Replacing the bag ends the subscriptions to the rows just removed.
    rowsBag_ = Rx::DisposeBag();
    if (!answered) {
        for (const auto& answer : vote.answers) {
            const auto row = make<ItemView>(vote.id, answer);
            stackView->addArrangedSubview(row);
            row->tappedSubject.asObservable()
                .subscribe([weak = CommunityStyle::weakOf(this)](const Tap& tap) {
                    if (const auto self = weak.lock()) self->tappedSubject.onNext(tap);
                })
                .disposed(rowsBag_);
        }
        return;
    }
    const auto result = voteShares(vote);
    for (std::size_t i = 0; i < vote.answers.size(); ++i)
        stackView->addArrangedSubview(make<AnsweredItem>(
            vote.answers[i], static_cast<CGFloat>(result.shares[i]), result.leading == i));
}

void VoteCell::ContainerView::configure(const VoteResponse& voteResponse) {
    fill(voteResponse, voteResponse.isAnswered);
}

// Measures with answer buttons even when the vote is answered; rows of both kinds are 36 points
// high, so the result fits either state. Three answers take 3 * 36 + 2 * 8 = 124 points, plus the
// 65 of gaps and the title's height. The container needs its final width beforehand, because the
// title wraps to it. It is left holding buttons, so showing an answered vote in it takes a
// configure() afterwards.
CGFloat VoteCell::ContainerView::height(const VoteResponse& voteResponse) {
    fill(voteResponse, false);
    setNeedsLayout();
    layoutIfNeeded();
    return systemLayoutSizeFitting({bounds().size.width, 0}).height;
}

VoteCell::VoteCell() : VoteCell(CGRect::zero()) {}

VoteCell::VoteCell(const CGRect& frame)
    : UICollectionViewCell(frame), containerView(make<ContainerView>()) {}

void VoteCell::build() {
    const auto& content = contentView();
    content->layer()->setCornerRadius(8);
    content->setBackgroundColor(UIColor::whiteColor());
    content->setClipsToBounds(true);
    content->addSubview(containerView);
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void VoteCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // Leaves 20 points on each side, so a cell 390 points wide gets a card of 350; the width never
    // goes below 0.
    contentView()->setFrame({20, 0, std::max<CGFloat>(size.width - 40, 0), size.height});
}

void VoteCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    // Ends only the subscriptions held by the cell; the container's rows and their own bag stay
    // until the next fill.
    disposeBag = Rx::DisposeBag();
}

} // namespace CommunityView
