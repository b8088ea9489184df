#pragma once
// The text system's three parts as a thin layer over NSTextLayout: a text storage holds an
// attributed string and the layout managers that lay it out; a layout manager lays the storage's
// text out in each of its text containers (a size, a line-fragment padding at both ends of every
// line, a line-break mode and a line limit) and answers where the text sits and which character
// lies under a point. The layout is the one a label of the container's size, mode and line count
// draws for the same attributed text. Reference types; main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"

#include <cstddef>
#include <memory>
#include <vector>

class NSLayoutManager;
class NSTextLayout;

class NSTextContainer {
public:
    explicit NSTextContainer(CGSize size = {}) : size(size) {}
    NSTextContainer(const NSTextContainer&) = delete;
    NSTextContainer& operator=(const NSTextContainer&) = delete;

    // Points. A width or height of 0 or less is unbounded.
    CGSize size;
    // Points left empty at the start and the end of every line.
    CGFloat lineFragmentPadding = 5;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    // Lines at most; 0 for as many as the size holds.
    std::size_t maximumNumberOfLines = 0;
};

class NSTextStorage {
public:
    explicit NSTextStorage(std::shared_ptr<const NSAttributedString> string);
    NSTextStorage(const NSTextStorage&) = delete;
    NSTextStorage& operator=(const NSTextStorage&) = delete;

    [[nodiscard]] const NSAttributedString& string() const { return *string_; }
    // The storage keeps the manager and becomes its storage.
    void addLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager);
    [[nodiscard]] const std::vector<std::shared_ptr<NSLayoutManager>>& layoutManagers() const {
        return layoutManagers_;
    }

private:
    std::shared_ptr<const NSAttributedString> string_;
    std::vector<std::shared_ptr<NSLayoutManager>> layoutManagers_;
};

class NSLayoutManager {
public:
    NSLayoutManager() = default;
    NSLayoutManager(const NSLayoutManager&) = delete;
    NSLayoutManager& operator=(const NSLayoutManager&) = delete;

    void addTextContainer(std::shared_ptr<NSTextContainer> container);
    [[nodiscard]] const std::vector<std::shared_ptr<NSTextContainer>>& textContainers() const {
        return containers_;
    }
    // The storage this manager was added to (held weakly: the storage owns its managers).
    [[nodiscard]] const NSTextStorage* textStorage() const { return storage_; }

    // The rectangle the laid-out lines take in the container (their glyphs' extent, alignment and
    // padding included); zero without a storage or text.
    [[nodiscard]] CGRect usedRect(const NSTextContainer& container) const;
    // The character under a point of the container, or the nearest one: a point between glyphs
    // takes the character it lies on, a point beside a line its first or last character, a point
    // above or below the text the nearest line's. 0 without a storage or text.
    [[nodiscard]] std::size_t characterIndex(CGPoint point, const NSTextContainer& in) const;

private:
    friend class NSTextStorage;
    [[nodiscard]] NSTextLayout layout(const NSTextContainer& container) const;

    std::vector<std::shared_ptr<NSTextContainer>> containers_;
    const NSTextStorage* storage_ = nullptr;
};
