/*
 * Builds and fills the course page: a scrolling column of picture, title, info line, action button
 * and lesson rows, with the favourite and close buttons fixed above it. setup() creates the views
 * and constraints once, and configure() then puts a course into them and can run again for another
 * one. The action button's state is worked out from the lesson reports and read at the moment of a
 * tap. Row taps go out through itemTappedSubject as the report at the row's index in lessons_, so
 * the rows and that list have to change together. Favourite taps edit only the in-memory
 * `favorites` list.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViewControllers/Course/Insights+CourseView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"

#include <algorithm>

namespace InsightsView {

namespace {

// Looks a colour up by name and uses the fallback when the lookup finds nothing, so callers get a
// usable colour either way.
UIColor named(const char* name, UIColor fallback) { return UIColor::named(name).value_or(fallback); }

// With a `selected` image the button swaps pictures by itself on setSelected(). With null only the
// normal image is set, and UIKit shows that one in the other states too.
std::shared_ptr<UIButton> imageButton(const char* normal, const char* selected = nullptr) {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    button->setImage(UIImage::named(normal));
    if (selected) button->setImage(UIImage::named(selected), UIControlState::selected);
    return button;
}

// "7 days • 4 Lessons • 1.2K Enrolled": the course's own lesson count, not the reports'.
std::string infoText(const Course& course) {
    return course.duration + " \u2022 " + std::to_string(course._lessons.size()) + " Lessons \u2022 " +
           abbreviatedCountString(course.studentsCount) + " Enrolled";
}

// The number is the lesson's own `order`, not its place in the list. A viewed lesson of order 2
// titled "Sleep" gives "2. Sleep", two spaces and a check mark.
std::string lessonRowTitle(const LessonReport& report) {
    std::string title = std::to_string(report.lesson.order) + ". " + report.lesson.title.current();
    if (report.isViewed) title += "  \u2713";
    return title;
}

} // namespace

// The order of the checks decides: reports usually can be both viewed and last opened, and resume
// then wins over replay. One viewed lesson out of ten is enough for replay, and an empty list
// matches neither check and gives start.
CourseView::ActionView::State CourseView::ActionView::state(const std::vector<LessonReport>& lessons) {
    if (std::any_of(lessons.begin(), lessons.end(), [](const auto& r) { return r.isLastOpened; }))
        return State::resume;
    if (std::any_of(lessons.begin(), lessons.end(), [](const auto& r) { return r.isViewed; }))
        return State::replay;
    return State::start;
}

// The switch has no default, so a compiler can warn when a new state lacks a title. The return
// after it covers a value outside the enum.
const char* CourseView::ActionView::title(State state) {
    switch (state) {
    case State::start: return "Start Course";
    case State::resume: return "Resume Course";
    case State::replay: return "Replay Course";
    }
    return "Start Course";
}

// These words are separate from title(), so rewording the button leaves the analytics values
// unchanged.
const char* CourseView::ActionView::text(State state) {
    switch (state) {
    case State::start: return "start";
    case State::resume: return "resume";
    case State::replay: return "replay";
    }
    return "start";
}

void CourseView::ActionView::setup() {
    AppSubView::setup();
    button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    button->setImage(UIImage::named("Insights/Course/ico_lesson_play"));
    button->setTitleColor(UIColor::whiteColor());
    button->setTitleColor(UIColor(0.5, 0.5, 0.5, 1), UIControlState::highlighted);
    button->titleLabel()->setFont(UIFont::make("SFProText-Semibold", 17)
                                      .value_or(UIFont::systemFont(17, UIFont::Weight::semibold)));
    // The negative left inset pulls the icon away from the title, which itself stays in place.
    button->setImageEdgeInsets({0, -12, 0, 0});
    button->setBackgroundColor(UIColor::make("#214852").value_or(UIColor::blueColor()));
    button->layer()->setCornerRadius(12);
    const auto separator = std::make_shared<UIView>();
    separator->setBackgroundColor(UIColor::make("#E9E9E9").value_or(UIColor::lightGrayColor()));
    addSubview(button);
    addSubview(separator);
    button->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(48);
    });
    // The separator ties the button to the view's bottom edge and so gives the view its height: 16
    // above the button, 48 for it, 23 down to the separator's lower edge and 17 below, 104 in all.
    // Without the last constraint the view would have no height of its own.
    separator->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalTo(button->bottomAnchor()).offset(23);
        make.bottom().equalToSuperview().offset(-17);
    });
    // Gives the button its "Start Course" title before real reports arrive. It comes last because
    // configure() writes to `button`, which has to exist by then.
    configure({});
}

// state_ is stored as well as shown, because stateTapped() hands out the stored value. Setting the
// title alone would let the two drift apart.
void CourseView::ActionView::configure(const std::vector<LessonReport>& lessons) {
    state_ = state(lessons);
    button->setTitle(title(state_));
}

// Needs `button`, so setup() must have run. The state is read inside flatMap, at the tap, so a
// subscription made before configure() still gets the later state. The weak pointer keeps the
// stream from holding the view alive, and a tap that finds the view gone yields nothing.
Rx::Observable<CourseView::ActionView::State> CourseView::ActionView::stateTapped() {
    std::weak_ptr<ActionView> weak = std::static_pointer_cast<ActionView>(shared_from_this());
    return tap(button).flatMap([weak](const std::monostate&) {
        const auto self = weak.lock();
        if (!self) return Rx::Observable<State>::empty();
        return Rx::Observable<State>::just(self->state_);
    });
}

void CourseView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::whiteColor());
    closeButton = imageButton("Insights/Course/ico_close");
    favoritesButton =
        imageButton("Insights/Course/ico_favorite", "Insights/Course/ico_favorite_added");
    closeButton->setAccessibilityIdentifier("course.close");
    favoritesButton->setAccessibilityIdentifier("course.favorite");
    scrollView = std::make_shared<UIScrollView>();
    headerImageView = std::make_shared<NukeImageView>();
    headerImageView->setBackgroundColor(UIColor::make("#AAB7C2").value_or(UIColor::grayColor()));
    headerImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    headerImageView->setClipsToBounds(true);
    titleLabel = std::make_shared<UILabel>();
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(named("primary_medium_black", UIColor::blackColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Bold", 28)
                            .value_or(UIFont::systemFont(28, UIFont::Weight::bold)));
    infoLabel = std::make_shared<UILabel>();
    infoLabel->setTextColor(named("primary_gray", UIColor::grayColor()));
    infoLabel->setFont(UIFont::make("SFProText-Semibold", 15)
                           .value_or(UIFont::systemFont(15, UIFont::Weight::semibold)));
    actionView = make<ActionView>();
    // Hidden until configure() brings at least one lesson. Hiding leaves the constraints in place,
    // so the lesson stack still hangs from this view's bottom edge.
    actionView->setHidden(true);
    lessonStack = std::make_shared<UIStackView>();
    lessonStack->setAxis(UILayoutConstraintAxis::vertical);
    lessonStack->setSpacing(8);

    const auto content = std::make_shared<UIView>();
    addSubview(scrollView);
    scrollView->addSubview(content);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{headerImageView, titleLabel,
                                                                 infoLabel, actionView, lessonStack})
        content->addSubview(part);
    // Both buttons are added to the page itself and after the scroll view. They therefore stay put
    // while the column scrolls, and they lie on top of it to receive touches.
    addSubview(favoritesButton);
    addSubview(closeButton);
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The column is as tall as what it holds (the scroll view's content size follows it), so
    // the labels keep their own heights.
    content_ = content;
    // Taking the width from the scroll view makes the column scroll only vertically and gives the
    // title a width to wrap at. No height is set here: it comes from the chain of parts below.
    content->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    headerImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(Device::hasNotch() ? 340 : 200);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(headerImageView->bottomAnchor()).offset(18);
        make.left().right().equalToSuperview().inset(16);
    });
    infoLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(16);
    });
    // Below the info line: the gap to the (absent) description and the block's bottom margin.
    actionView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(infoLabel->bottomAnchor()).offset(17);
        make.left().right().equalToSuperview();
    });
    // Last link of the vertical chain that starts at the picture's top. Its bottom constraint is
    // what fixes the column's height, so a part added below the stack has to take over that
    // constraint.
    lessonStack->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(actionView->bottomAnchor());
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().offset(-20);
    });
    favoritesButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(5);
        make.left().equalToSuperview().offset(10);
        make.size().equalTo(CGSize{40, 40});
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(5);
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });

    // The handler holds the view weakly. A strong pointer would form a cycle through the view's
    // own button and subscription, and the page would not be released.
    std::weak_ptr<CourseView> weak = std::static_pointer_cast<CourseView>(shared_from_this());
    tap(favoritesButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->toggleFavorite();
        })
        .disposed(disposeBag);
}

// If a layout pass comes before setup() has made the column, the lock is empty and the scroll
// view, also not made yet, is left alone.
void CourseView::layoutSubviews() {
    AppView::layoutSubviews();
    if (const auto content = content_.lock()) scrollView->setContentSize(content->frame().size);
}

// The button's selected flag is flipped first, so `saved` is the new state: a tap on an unselected
// button reports "save" and adds the id. The search beforehand keeps an id that is already listed
// from being added twice.
void CourseView::toggleFavorite() {
    favoritesButton->setSelected(!favoritesButton->isSelected());
    const bool saved = favoritesButton->isSelected();
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::newFavoritesTapped(courseId, saved ? "save" : "unsave")));
    const auto found = std::find(favorites.begin(), favorites.end(), courseId);
    if (saved && found == favorites.end()) favorites.push_back(courseId);
    if (!saved && found != favorites.end()) favorites.erase(found);
}

// Can be called again for another course. courseId is set early because the favourite lookup at
// the end depends on it, and lessons_ is replaced before the rows whose taps index into it.
void CourseView::configure(const Course& course, const std::vector<LessonReport>& lessons,
                           std::vector<std::string> favoriteIds) {
    courseId = course.id;
    titleLabel->setText(course.title.current());
    infoLabel->setText(infoText(course));
    actionView->configure(lessons);
    lessons_ = lessons;
    // Two passes are needed: removeArrangedSubview() only takes a row out of the stack's
    // arrangement, and it stays a subview on screen until removeFromSuperview().
    for (const auto& row : lessonButtons) lessonStack->removeArrangedSubview(row);
    for (const auto& row : lessonButtons) row->removeFromSuperview();
    lessonButtons.clear();
    std::weak_ptr<CourseView> weak = std::static_pointer_cast<CourseView>(shared_from_this());
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        auto row = std::make_shared<UIButton>(UIButton::ButtonType::custom);
        row->setTitle(lessonRowTitle(lessons[i]));
        row->setTitleColor(named("primary_medium_black", UIColor::blackColor()));
        row->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
        row->setContentEdgeInsets({0, 16, 0, 16});
        row->layer()->setCornerRadius(10);
        row->setBackgroundColor(lessons[i].isLastOpened
                                    ? UIColor::make("#E8F1FB").value_or(UIColor::whiteColor())
                                    : UIColor::make("#F4F6F8").value_or(UIColor::whiteColor()));
        // The stack adds 8 between rows, so three lessons take 3 * 52 + 2 * 8 = 172 points.
        row->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(52); });
        // The closure keeps the index, not the report. The bounds check drops a tap whose index no
        // longer fits, such as index 5 after a change to three lessons.
        row->addTarget(UIControlEvents::touchUpInside, [weak, i] {
            const auto self = weak.lock();
            if (!self || i >= self->lessons_.size()) return;
            self->itemTappedSubject.onNext(self->lessons_[i]);
        });
        lessonStack->addArrangedSubview(row);
        lessonButtons.push_back(row);
    }
    actionView->setHidden(lessons.empty());
    favorites = std::move(favoriteIds);
    // Searches the member, since favoriteIds has just been moved from. Setting the flag in code
    // sends no tap, so toggleFavorite() does not run and no event is tracked.
    favoritesButton->setSelected(std::find(favorites.begin(), favorites.end(), courseId) !=
                                 favorites.end());
}

} // namespace InsightsView
