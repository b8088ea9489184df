/*
 * Sets up a running process, a window and a collection view whose content comes from plain vectors
 * of strings. A test fills the source's sections, calls makeCollection and then reads the visible
 * texts, the recorded paths or the cell counters. One object is both data source and delegate, so
 * content and user actions meet in one place. SetUp and TearDown work in opposite order, with the
 * process started first and ended last.
 */
#pragma once
// A fresh process with a key window, a collection view in it, and a data source of numbered
// items per section whose cells show their item's text; for the tests of lists.

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A cell that counts how often it was made ready for reuse and shows one text.
class TextCell : public UICollectionViewCell {
public:
    // Counts constructions across all cells; compared with reuses, it shows whether cells are
    // recycled or made anew.
    TextCell() { ++made; }
    void prepareForReuse() override {
        UICollectionViewCell::prepareForReuse();
        ++reuses;
        // Without this a recycled cell would still show its old text, and a missing update could
        // go unnoticed.
        text.clear();
    }
    std::string text;
    int reuses = 0;
    static inline int made = 0;
};

class HeaderView : public UICollectionReusableView {
public:
    std::string title;
};

// Sections of texts; every cell is a TextCell dequeued as "TextCell".
class TextDataSource : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    // Read afresh on each call, so a change here shows in the next answer.
    std::vector<std::vector<std::string>> sections;
    // Both lists grow in the order of the calls and keep repeats.
    std::vector<IndexPath> selectedPaths;
    std::vector<IndexPath> highlightedPaths;

    int numberOfSections(UICollectionView&) override { return static_cast<int>(sections.size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        // The section is not range checked; it must be one that numberOfSections has counted.
        return static_cast<int>(sections[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        // The cast is unchecked: "TextCell" must be registered with this very class, as
        // makeCollection does.
        auto cell = std::static_pointer_cast<TextCell>(view.dequeueReusableCell("TextCell", path));
        cell->text = sections[static_cast<std::size_t>(path.section)]
                             [static_cast<std::size_t>(path.item)];
        return cell;
    }
    std::shared_ptr<UICollectionReusableView>
    viewForSupplementaryElementOfKind(UICollectionView& view, const std::string& kind,
                                      const IndexPath& path) override {
        auto header = std::static_pointer_cast<HeaderView>(
            view.dequeueReusableSupplementaryView(kind, "HeaderView", path));
        header->title = "Section " + std::to_string(path.section);
        return header;
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& path) override {
        selectedPaths.push_back(path);
    }
    void didHighlightItemAt(UICollectionView&, const IndexPath& path) override {
        highlightedPaths.push_back(path);
    }
};

class ListsTest : public ::testing::Test {
public:
    void SetUp() override {
        Foundation::Process::launch();
        // The counter is static and would otherwise carry over from the test before.
        TextCell::made = 0;
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        source = Foundation::makeShared<TextDataSource>();
    }
    void TearDown() override {
        // The views are let go while the process is still running, before it is terminated.
        collection.reset();
        window.reset();
        Foundation::Process::terminate();
    }

    // A collection view of `frame` in the window over `source`, laid out.
    std::shared_ptr<UICollectionView> makeCollection(const CGRect& frame,
                                                     std::shared_ptr<UICollectionViewLayout> layout) {
        collection = Foundation::makeShared<UICollectionView>(frame, std::move(layout));
        // Both classes are registered before the layout below, as the data source dequeues them by
        // these identifiers.
        collection->registerClass<TextCell>("TextCell");
        collection->registerClass<HeaderView>(UICollectionElementKind::sectionHeader, "HeaderView");
        collection->setDataSource(source);
        collection->setDelegate(source);
        window->addSubview(collection);
        // Lays out at once, so a test can look at the visible cells as soon as it has the view.
        window->layoutIfNeeded();
        return collection;
    }

    // The texts of the visible cells in index order.
    [[nodiscard]] std::vector<std::string> visibleTexts() const {
        std::vector<std::string> texts;
        for (const auto& path : collection->indexPathsForVisibleItems())
            texts.push_back(std::static_pointer_cast<TextCell>(collection->cellForItem(path))->text);
        return texts;
    }
    // With "a" and 3 this gives a0, a1, a2; a count of 0 gives an empty list.
    [[nodiscard]] static std::vector<std::string> numbered(const std::string& prefix, int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_string(i));
        return texts;
    }

    // Moves the main run loop on by the given seconds, so a test decides how much time passes.
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<TextDataSource> source;
    std::shared_ptr<UICollectionView> collection;
};
