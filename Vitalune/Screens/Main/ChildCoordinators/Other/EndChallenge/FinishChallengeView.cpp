/*
 * Turns the stored challenge days into the contents of the finish screen. setup() lays out the
 * parts and builds a row for each listed kind of task; configure(), called later by the
 * controller, picks the picture, title and text from the overall share of ticked tasks. Both read
 * the tasks afresh through joinedChallengeTasks(), so rows and verdict agree as long as the stored
 * days do not change between the two calls.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeView.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/ChallengeScreenLook.hpp"

#include <algorithm>
#include <regex>

using TaskType = ChallengeConfig::ChallengeTaskType;

namespace {

UIColor finishColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

// Changes the first match and leaves the text as it is when there is none. The braces are part of
// the search string, so "{count}" does not match inside "{totalCount}".
void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

// The text without its "<" and ">", the phrase between them in semibold.
std::shared_ptr<NSMutableAttributedString> markedText(const std::string& raw) {
    // Working on single bytes leaves the curly apostrophes whole, since no byte of a multi-byte
    // UTF-8 character equals "<" or ">".
    std::string shown;
    std::remove_copy_if(raw.begin(), raw.end(), std::back_inserter(shown), [](char c) { return c == '<' || c == '>'; });
    std::vector<std::string> phrases;
    try {
        // Neither mark may occur inside a match, so two marked phrases are not joined into one.
        // Cutting the first and last character turns "<5-Day Self-Care Challenge>" into "5-Day
        // Self-Care Challenge".
        const std::regex marked("<[^<>]*>");
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), marked); it != std::sregex_iterator(); ++it)
            phrases.push_back(it->str().substr(1, it->str().size() - 2));
    } catch (const std::regex_error& error) {
        Foundation::print(std::string("invalid regex: ") + error.what());
    }
    auto text = NSMutableAttributedString::make(shown);
    text->addAttribute(NSAttributedString::Key::foregroundColor, finishColor("primary_gray"), {0, text->length()});
    applyLineHeight(*text, TextStyle::regular17, NSTextAlignment::center);
    // The phrases are styled last because the base style covers the whole text and would otherwise
    // be laid over them.
    for (const auto& phrase : phrases)
        applyParagraphStyle(*text, phrase, std::nullopt, TextStyle::semibold17, NSTextAlignment::center);
    return text;
}

struct RowTexts {
    const char* title;
    const char* description;
};

// Gives the templates that makeTaskCompletionView() fills in; the pointers refer to string
// literals and stay valid for the whole run. Measurements have no row on this screen and so no
// texts. A new kind of task needs a case here and, to be shown, an entry in completedTaskTypes.
RowTexts rowTexts(TaskType type) {
    switch (type) {
    case TaskType::diet: return {"Improved your diet", "{count} of {totalCount} diet tasks completed"};
    case TaskType::activities: return {"Stayed active", "{count} of {totalCount} activity tasks completed"};
    case TaskType::learning: return {"Learned about your health", "{count} of {totalCount} learning tasks completed"};
    case TaskType::rest: return {"Worked on your rest", "{count} of {totalCount} wellness tasks completed"};
    case TaskType::measurements: return {"", ""};
    }
    return {"", ""};
}

} // namespace

// Reads the user defaults on every call and keeps no copy. A missing entry and a
// std::runtime_error while reading both give an empty list, so callers cannot tell them apart;
// other exceptions pass through. Two days of 4 and 5 tasks give 9 entries, the second day starting
// at index 4.
std::vector<ChallengeConfig::ChallengeTaskData> joinedChallengeTasks() {
    std::vector<ChallengeConfig::ChallengeTaskData> tasks;
    try {
        const auto days = challengeTaskData(*Foundation::UserDefaults::standard(), "challengeDaysStates");
        if (!days) return tasks;
        for (const auto& day : *days) tasks.insert(tasks.end(), day.begin(), day.end());
    } catch (const std::runtime_error&) {
        tasks.clear();
    }
    return tasks;
}

FinishChallengeView::FinishChallengeView() : FinishChallengeView(CGRect{}) {}

// The order of completedTaskTypes is the order of the rows from top to bottom. The picture set
// here is that of the better verdict and holds the place until configure() chooses by the real
// share.
FinishChallengeView::FinishChallengeView(const CGRect& frame)
    : AppView(frame), isDeviceSmall(isChallengeDeviceSmall()),
      completedTaskTypes{TaskType::diet, TaskType::activities, TaskType::learning, TaskType::rest} {
    styleChallengeBackdrop(*gradientView, *closeButton);
    closeButton->setAccessibilityIdentifier("finishChallenge.close");
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    imageView->setImage(UIImage::named(resultImage(false)));
    titleLabel->setTextColor(finishColor("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(challengeTitleFont());
    // Priority 1000 means required: the title keeps the height of all its lines instead of being
    // squeezed on a short screen.
    titleLabel->setContentCompressionResistancePriority(1000, UILayoutConstraintAxis::vertical);
    subtitleLabel->setTextColor(finishColor("primary_gray"));
    subtitleLabel->setTextAlignment(NSTextAlignment::center);
    subtitleLabel->setNumberOfLines(0);
    subtitleLabel->setContentCompressionResistancePriority(1000, UILayoutConstraintAxis::vertical);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    stackView->setAlignment(UIStackView::Alignment::leading);
    stackView->setContentHuggingPriority(1000, UILayoutConstraintAxis::vertical);
    finishButton->setTitle("Finish");
}

// The subviews go in before the constraints, which refer to the superview and to sibling anchors
// and so need the views in one hierarchy.
void FinishChallengeView::setup() {
    AppView::setup();
    setupSubviews();
    layoutParts();
    setBackgroundColor(UIColor::named("secondary_white"));
}

void FinishChallengeView::setupSubviews() {
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{gradientView, imageView, titleLabel, subtitleLabel,
                                                                 stackView, closeButton, finishButton})
        addSubview(part);
    for (const auto& row : stackView->arrangedSubviews()) row->removeFromSuperview();
    for (const auto type : completedTaskTypes) stackView->addArrangedSubview(makeTaskCompletionView(type));
}

// Picture, title, subtitle and stack hang one below the other from the top safe area, while the
// finish button is tied to the bottom one. Small devices get a picture of at most 107 points
// instead of 177 and gaps of 24 instead of 32. Negative offsets move a right or bottom edge
// inwards.
void FinishChallengeView::layoutParts() {
    const bool small = isDeviceSmall;
    gradientView->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(400);
        make.top().left().right().equalToSuperview();
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.width().height().equalTo(56);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-14);
    });
    imageView->makeConstraints([this, small](ConstraintMaker& make) {
        make.width().height().lessThanOrEqualTo(small ? 107 : 177);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(25);
        make.centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(imageView->bottomAnchor()).offset(small ? 24 : 32);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalTo(titleLabel);
    });
    stackView->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(subtitleLabel->bottomAnchor()).offset(small ? 24 : 32);
        make.left().equalToSuperview().offset(55);
        make.right().equalToSuperview().offset(-55);
    });
    finishButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}

// The flag stands for the lower verdict, so a caller that holds "above half" passes the opposite,
// as configure() does.
std::string FinishChallengeView::resultImage(bool isBelowHalf) {
    return isBelowHalf ? "Challenge/img_challenge_finished_well" : "Challenge/img_challenge_finished_excellent";
}

void FinishChallengeView::configure(bool isChallengeClosed) {
    const auto tasks = joinedChallengeTasks();
    double considered = 0;
    double done = 0;
    for (const auto& task : tasks) {
        // Measurements have no row, so the verdict leaves them out and rests on the same tasks the
        // rows count.
        if (task.type == TaskType::measurements) continue;
        ++considered;
        if (task.isChecked) ++done;
    }
    // 0 / 0 is not a number and gives the lower verdict.
    const double share = done / considered;
    // Exactly half is not enough: 10 of 20 gives 0.5 and "You Can Do Better", 11 of 20 gives 0.55
    // and "You Did It!".
    const bool aboveHalf = share > 0.5;
    imageView->setImage(UIImage::named(resultImage(!aboveHalf)));
    titleLabel->setText(aboveHalf ? "You Did It!" : "You Can Do Better");
    subtitleLabel->setAttributedText(markedText(
        aboveHalf ? "You\u2019ve completed your <5-Day Self-Care Challenge>. Let\u2019s review what a great job you "
                    "did over the course of these days:"
                  : "<The 5-Day Self-Care Challenge> is over and  there are still a few things that need work. "
                    "The good news is that it\u2019s never too late to start again!"));
    finishButton->setTitle(isChallengeClosed ? "Start Over" : "Finish");
    setParagraphStyle(*finishButton->titleLabel(), TextStyle::semibold20);
}

// Counts the stored tasks of one kind in a single pass: with 5 diet tasks, 3 of them ticked, the
// row reads "3 of 5 diet tasks completed". A kind without tasks still gets a row, reading "0 of
// 0". The numbers are those at the time of the call and do not follow later changes to the store.
std::shared_ptr<FinishChallengeTaskCompletionView> FinishChallengeView::makeTaskCompletionView(TaskType type) {
    auto row = make<FinishChallengeTaskCompletionView>(type);
    const auto texts = rowTexts(type);
    row->textsView->titleLabel->setText(texts.title);
    setParagraphStyle(*row->textsView->titleLabel, TextStyle::semibold17);
    int count = 0;
    int done = 0;
    for (const auto& task : joinedChallengeTasks()) {
        if (task.type != type) continue;
        ++count;
        if (task.isChecked) ++done;
    }
    row->tasksCount = count;
    row->completedTasksCount = done;
    std::string description = texts.description;
    replaceFirst(description, "{count}", std::to_string(done));
    replaceFirst(description, "{totalCount}", std::to_string(count));
    row->textsView->descriptionLabel->setText(description);
    setParagraphStyle(*row->textsView->descriptionLabel, TextStyle::regular15);
    return row;
}
