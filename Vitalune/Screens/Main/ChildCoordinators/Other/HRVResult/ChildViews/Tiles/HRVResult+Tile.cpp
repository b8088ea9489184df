/*
 * Builds the common card that the result tiles extend and the field that splits a description into
 * paragraphs. The constructor fills in what follows from the parameter type alone, setupViews
 * builds the view tree, and setup ties it together with constraints, so that the container's
 * bottom sets the tile's height. A subclass overriding these two steps calls the base first, then
 * adds its own content to the container. The description field keeps its text and line limit as
 * state, and both setters rebuild the stack from them through layOut.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+Tile.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

namespace HRVResult {

TileView::TileView(HealthMonitor::InterpretationType type) : type(type) {
    // With interaction off, touches on a tile's content land on the card, which carries the tap
    // stream and the press effect. A control placed in the container would therefore get no
    // touches.
    containerView->setUserInteractionEnabled(false);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(namedColor("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 14));
    arrowImageView->setImage(UIImage::named("HRVResult/Tile/ico_arrow_new"));
    separateLineImageView->setBackgroundColor(namedColor("secondary_light_gray"));
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(10);
    titleLabel->setText(uppercased(HealthMonitor::title(type)));
    iconImageView->setImage(HealthMonitor::icon(type));
}

void TileView::styleValueLabel(UILabel& label) {
    label.setTextColor(namedColor("primary_medium_black"));
    label.setFont(font("SFProDisplay-Regular", 40));
}

Rx::Observable<HealthMonitor::InterpretationType> TileView::tappedObservable() {
    return tapStream(contentView, type);
}

// A tile without an override keeps what its constructor set.
void TileView::configure(const HealthVariability&, const Interpreter&, const Trend&, std::int64_t,
                         bool, const std::vector<HealthVariability>&, bool) {}

void TileView::setupViews() {
    addSubview(contentView);
    // Added after the card, the chart slot draws over it; the other way round the card's white
    // background would hide the chart.
    addSubview(graphView);
    contentView->addSubview(iconImageView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(arrowImageView);
    contentView->addSubview(separateLineImageView);
    contentView->addSubview(containerView);
}

void TileView::setup() {
    AppSubView::setup();
    // The height comes from the content: the header takes 10 + 24 + 15 + 1 + 1 = 51 points, then
    // comes the container, then 10 more. With the container at its minimum of 1, the tile is 62
    // points high.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(containerView->bottomAnchor()).offset(10);
    });
    contentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(10);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
    });
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(16);
        make.height().equalTo(24);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(10);
    });
    separateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(iconImageView->bottomAnchor()).offset(15);
    });
    containerView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(separateLineImageView->bottomAnchor()).offset(1);
        make.height().greaterThanOrEqualTo(1);
    });
    // Only the horizontal place and the width are fixed here; the vertical place and height are
    // left to the subclass that fills the slot.
    graphView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(containerView->widthAnchor());
    });
    // shared_from_this needs an owning shared pointer, so setup must not be called from a
    // constructor.
    std::shared_ptr<UIView> self = std::static_pointer_cast<UIView>(shared_from_this());
    bindPressEffect(contentView, self, disposeBag);
}

TileView::DescriptionField::DescriptionField() {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(15);
}

void TileView::DescriptionField::setupViews() {
    addSubview(stackView);
}

void TileView::DescriptionField::setup() {
    AppSubView::setup();
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void TileView::DescriptionField::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    if (!text_) return;
    layOut();
}

void TileView::DescriptionField::setNumberOfLines(std::size_t lines) {
    numberOfLines_ = lines;
    // Before a text has been laid out the limit is only stored, and the next setText applies it.
    if (stackView->arrangedSubviews().empty()) return;
    layOut();
}

void TileView::DescriptionField::layOut() {
    // The loop walks this copy, because removing views changes the stack's own list.
    const auto arranged = stackView->arrangedSubviews();
    for (const auto& view : arranged) {
        // In UIKit removeArrangedSubview only ends the arranging and leaves the view as a subview,
        // so without the second call the old text would stay visible.
        stackView->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    if (!text_) return;
    const auto addLabel = [this](std::string part, std::size_t lines) {
        auto label = Foundation::makeShared<UILabel>();
        label->setTextColor(namedColor("primary_medium_black"));
        label->setFont(font("SFProDisplay-Regular", 16));
        label->setNumberOfLines(lines);
        label->setText(std::move(part));
        stackView->addArrangedSubview(label);
    };
    // With a limit the whole text goes into one label, paragraph breaks included, since a limit
    // could not be shared out over several labels.
    if (numberOfLines_ != 0) {
        addLabel(*text_, numberOfLines_);
        return;
    }
    const std::string& text = *text_;
    std::size_t start = 0;
    bool first = true;
    // A thin line goes before each paragraph but the first, so none trails the last. For A, two
    // newlines, B, the search finds 1, adds A and moves start to 3; the next search finds nothing,
    // so a line and B are added and the loop ends. A text without a break, even an empty one,
    // gives one label.
    while (true) {
        const auto end = text.find("\n\n", start);
        if (!first) {
            auto line = Foundation::makeShared<UIImageView>();
            line->setBackgroundColor(hexColor("#CDD1D7"));
            line->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
            stackView->addArrangedSubview(line);
        }
        first = false;
        addLabel(text.substr(start, end == std::string::npos ? std::string::npos : end - start), 0);
        if (end == std::string::npos) break;
        // After a break at the very end start equals the text's size, which substr accepts, giving
        // an empty last label.
        start = end + 2;
    }
}

} // namespace HRVResult
