#pragma once
// The poll card of the community feed: the question, then one row per answer. Before the user has
// answered, each row is a button that reports (poll id, answer id); once answered, each row shows
// the answer's share of all votes as a bar and a percentage, the leading answer in dark colours.
// The card changes form only when it is configured again. Cells are made by the feed's list; the
// container and rows with make<...>(). Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CommunityView {

// The percentages of an answered poll, one per answer in order, and which answer leads (none when
// the leading key is no answer's). The leader is the key with the most votes, a tie going to the
// answer listed first (keys of no answer after those, by key text); with no votes at all the first
// answer leads. Every other share is its votes × 100 / total, truncated; the leader takes 100 less
// the other keys' shares. A total of 0 or less, or one that does not fit 64 bits, gives all 0.
struct VoteShares {
    std::vector<std::int64_t> shares;
    std::optional<std::size_t> leading;
    bool operator==(const VoteShares&) const = default;
};
[[nodiscard]] VoteShares voteShares(const Vote& vote);

class VoteCell : public UICollectionViewCell {
public:
    using TwoPhaseRoot = VoteCell;
    class ContainerView : public AppSubView {
    public:
        using Tap = std::pair<std::string, std::string>;

        // A choice row: the answer and an empty ring on a bouncing button.
        class ItemView : public AppSubView {
        public:
            ItemView(std::string parentId, const Vote::Answer& answer);
            [[nodiscard]] std::string className() const override { return "VoteItemView"; }
            Rx::PublishSubject<Tap> tappedSubject;
            const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
            const std::shared_ptr<UIImageView> circleImageView =
                Foundation::makeShared<UIImageView>();
            const std::shared_ptr<BouncingButton> button = Foundation::makeShared<BouncingButton>();
            const std::string parentId;
            const std::string id;

        protected:
            void setupViews() override;
            void setup() override;

        private:
            std::string title_;
        };

        // A result row: the answer over a bar of its share, and the percentage.
        class AnsweredItem : public AppSubView {
        public:
            AnsweredItem(const Vote::Answer& answer, CGFloat progress, bool isLeading);
            [[nodiscard]] std::string className() const override { return "VoteAnsweredItem"; }
            const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
            const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
            const std::shared_ptr<UIImageView> progressImageView =
                Foundation::makeShared<UIImageView>();
            const CGFloat progress;
            void layoutSubviews() override;

        protected:
            void setupViews() override;

        private:
            bool isLeading_;
        };

        [[nodiscard]] std::string className() const override { return "VoteContainerView"; }
        Rx::PublishSubject<Tap> tappedSubject;
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

        void configure(const VoteResponse& voteResponse);
        // The height of the card's choice form for the poll, laid out at the current width.
        [[nodiscard]] CGFloat height(const VoteResponse& voteResponse);

    protected:
        void setupViews() override;

    private:
        void fill(const VoteResponse& voteResponse, bool answered);
        Rx::DisposeBag rowsBag_;
    };

    VoteCell();
    explicit VoteCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "VoteCell"; }
    void prepareForReuse() override;
    // The content view keeps 20 points from the cell's left and right edges.
    void layoutSubviews() override;

    const std::shared_ptr<ContainerView> containerView;
    Rx::DisposeBag disposeBag;

private:
    friend struct ::TwoPhaseConstruction;
    void didConstruct() { build(); }
    void build();
};

} // namespace CommunityView
