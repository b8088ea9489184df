/*
 * Keeps text as UTF-8 beside a list of attribute runs whose lengths count UTF-16 units; a table of
 * byte offsets links the two. Runs store no start, so readers walk the list and sum lengths, and
 * the lengths must add up to the length of the text. Attribute edits clip the range, split the
 * runs at both its ends, change the runs between and merge equal neighbours again. Edits of the
 * text must also rebuild the table, or later byte offsets would belong to the old text.
 */
#include "UIKit/NSAttributedString.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/detail/TextUTF16.hpp"

#include <algorithm>
#include <ostream>

const NSAttributedString::Key NSAttributedString::Key::font{"NSFont"};
const NSAttributedString::Key NSAttributedString::Key::foregroundColor{"NSColor"};
const NSAttributedString::Key NSAttributedString::Key::backgroundColor{"NSBackgroundColor"};
const NSAttributedString::Key NSAttributedString::Key::paragraphStyle{"NSParagraphStyle"};
const NSAttributedString::Key NSAttributedString::Key::baselineOffset{"NSBaselineOffset"};
const NSAttributedString::Key NSAttributedString::Key::kern{"NSKern"};
const NSAttributedString::Key NSAttributedString::Key::underlineStyle{"NSUnderline"};
const NSAttributedString::Key NSAttributedString::Key::underlineColor{"NSUnderlineColor"};
const NSAttributedString::Key NSAttributedString::Key::strikethroughStyle{"NSStrikethrough"};
const NSAttributedString::Key NSAttributedString::Key::strikethroughColor{"NSStrikethroughColor"};
const NSAttributedString::Key NSAttributedString::Key::link{"NSLink"};

namespace {

// Paragraph styles are compared by content, so two separate but equal style objects count as the
// same. Other values, or a style against another kind of value, go by the variant's own ==.
bool sameValue(const NSAttributedString::Value& a, const NSAttributedString::Value& b) {
    using Style = std::shared_ptr<NSParagraphStyle>;
    const auto* styleA = std::get_if<Style>(&a);
    const auto* styleB = std::get_if<Style>(&b);
    if (styleA && styleB) {
        // Equal pointers include two nulls; after this, a single null means the values differ and
        // must not be dereferenced.
        if (*styleA == *styleB) return true;
        return *styleA && *styleB && (*styleA)->isEqual(**styleB);
    }
    return a == b;
}

bool sameAttributes(const NSAttributedString::Attributes& a,
                    const NSAttributedString::Attributes& b) {
    // The sizes are compared first because this form of std::equal is given no end for b and would
    // read past it.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && sameValue(x.second, y.second);
           });
}

} // namespace

NSAttributedString::NSAttributedString(Passkey, std::string string, Attributes attributes)
    : string_(detail::validUTF8(string)) {
    reindex();
    // Empty text gets no run, so the attributes passed with it are dropped and no run of length
    // zero arises.
    if (length() > 0) runs_.push_back({length(), std::move(attributes)});
}

std::shared_ptr<NSAttributedString> NSAttributedString::make(std::string string,
                                                             Attributes attributes) {
    return Foundation::makeShared<NSAttributedString>(Passkey{}, std::move(string),
                                                      std::move(attributes));
}

void NSAttributedString::reindex() {
    // Needed after each change to string_, since the table describes the text as it was when
    // built.
    utf16ToByte_ = detail::utf16ByteOffsets(string_);
}

NSRange NSAttributedString::clipped(NSRange range) const {
    const std::size_t location = std::min(range.location, length());
    // Subtracting from the length, rather than adding location and length, cannot overflow for a
    // huge length. In a text of 10 units, {8, 5} becomes {8, 2} and {20, 3} becomes {10, 0}.
    const std::size_t length = std::min(range.length, this->length() - location);
    return {location, length};
}

std::size_t NSAttributedString::byteOffset(std::size_t utf16Offset) const {
    // In "aéb", offset 2 is byte 3, because é takes one UTF-16 unit but two bytes. An offset past
    // the end gives the entry for the end of the text.
    return utf16ToByte_[std::min(utf16Offset, length())];
}

std::size_t NSAttributedString::utf16Offset(std::size_t byteOffset) const {
    return detail::utf16Length(string_, byteOffset);
}

NSAttributedString::Attributes NSAttributedString::attributes(std::size_t at,
                                                              NSRange* effectiveRange) const {
    std::size_t start = 0;
    for (const auto& run : runs_) {
        // A position on a boundary belongs to the later run: with runs of 3 and 4 units, position
        // 3 gives the second run and the range {3, 4}.
        if (at < start + run.length) {
            if (effectiveRange) *effectiveRange = {start, run.length};
            return run.attributes;
        }
        start += run.length;
    }
    // Reached for a position at or past the end, and for empty text: no attributes, and an empty
    // range at the end.
    if (effectiveRange) *effectiveRange = {length(), 0};
    return {};
}

std::optional<NSAttributedString::Value>
NSAttributedString::attribute(const Key& key, std::size_t at, NSRange* effectiveRange) const {
    NSRange runRange;
    // The map is kept in a local because found points into it until the method returns.
    const auto all = attributes(at, &runRange);
    const auto found = all.find(key);
    const bool present = found != all.end();
    if (effectiveRange) {
        // Widen over neighbouring runs that agree on this one key.
        std::size_t lower = runRange.location;
        std::size_t upper = runRange.upperBound();
        std::size_t start = 0;
        std::vector<std::pair<NSRange, bool>> spans;
        for (const auto& run : runs_) {
            const auto other = run.attributes.find(key);
            // Runs that all lack the key agree too, so the range of an absent attribute is widened
            // as well. The presence test comes first so that neither iterator is dereferenced at
            // its end.
            const bool same = (other != run.attributes.end()) == present &&
                              (!present || sameValue(other->second, found->second));
            spans.push_back({{start, run.length}, same});
            start += run.length;
        }
        // Runs are not empty, so a start identifies one span. For a position past the end none
        // matches and index stops at spans.size(), where both loops below stay in bounds.
        std::size_t index = 0;
        while (index < spans.size() && spans[index].first.location != runRange.location)
            ++index;
        // Walks outward and stops at the first run that disagrees. With runs of 3, 2 and 4 units,
        // the first two sharing the value, position 4 starts from {3, 2} and ends with {0, 5}.
        for (std::size_t k = index; k-- > 0 && spans[k].second;)
            lower = spans[k].first.location;
        for (std::size_t k = index + 1; k < spans.size() && spans[k].second; ++k)
            upper = spans[k].first.upperBound();
        *effectiveRange =
            runs_.empty() || at >= length() ? NSRange{length(), 0} : NSRange{lower, upper - lower};
    }
    if (!present) return std::nullopt;
    return found->second;
}

void NSAttributedString::enumerateAttributes(
    NSRange in, const std::function<void(const Attributes&, NSRange)>& body) const {
    const NSRange range = clipped(in);
    // A snapshot, so the body may change this string's attributes as it goes.
    const std::vector<Run> runs = runs_;
    std::size_t start = 0;
    for (const auto& run : runs) {
        const NSRange runRange{start, run.length};
        start += run.length;
        // The body sees only the part inside the range: runs of 3 and 4 units with the range {2,
        // 3} give {2, 1} and then {3, 2}.
        if (const auto meet = runRange.intersection(range)) body(run.attributes, *meet);
    }
}

std::shared_ptr<NSAttributedString> NSAttributedString::attributedSubstring(NSRange from) const {
    const NSRange range = clipped(from);
    const std::size_t begin = byteOffset(range.location);
    const std::size_t end = byteOffset(range.upperBound());
    auto result = make(string_.substr(begin, end - begin));
    // make has already added one bare run for the whole substring; left in place, it would double
    // the summed length. The clipped pieces added next cover the substring exactly and count from
    // its start.
    result->runs_.clear();
    enumerateAttributes(range, [&](const Attributes& attributes, NSRange meet) {
        result->runs_.push_back({meet.length, attributes});
    });
    return result;
}

std::shared_ptr<NSAttributedString> NSAttributedString::copy() const {
    auto result = make(string_);
    // Replaces the bare run from make. The runs are copied, but a paragraph style in them is still
    // the same shared object.
    result->runs_ = runs_;
    return result;
}

std::shared_ptr<NSMutableAttributedString> NSAttributedString::mutableCopy() const {
    return NSMutableAttributedString::make(*this);
}

bool NSAttributedString::isEqual(const NSAttributedString& other) const {
    // Equal run counts are what make indexing other.runs_ valid in the loop. Runs are compared
    // pair by pair, so both strings must be divided at the same places.
    if (string_ != other.string_ || runs_.size() != other.runs_.size()) return false;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].length != other.runs_[i].length) return false;
        if (!sameAttributes(runs_[i].attributes, other.runs_[i].attributes)) return false;
    }
    return true;
}

// Makes a run start at position and returns its index. With two runs of 5 units, position 7 cuts
// the second into 2 and 3 and returns 2. A position already on a boundary cuts nothing, and the
// end of the text returns runs_.size().
std::size_t NSAttributedString::splitRuns(std::size_t position) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (position == start) return i;
        const std::size_t end = start + runs_[i].length;
        if (position < end) {
            // The tail copies the attributes and the head is shortened before the insert, which
            // may move the vector's storage.
            Run tail{end - position, runs_[i].attributes};
            runs_[i].length = position - start;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        start = end;
    }
    return runs_.size();
}

void NSAttributedString::mergeRuns() {
    std::vector<Run> merged;
    merged.reserve(runs_.size());
    for (auto& run : runs_) {
        if (run.length == 0) continue;
        // This is the plain == of the values, so runs with separate paragraph style objects stay
        // apart even if the styles' contents are equal.
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().length += run.length;
            continue;
        }
        merged.push_back(std::move(run));
    }
    runs_ = std::move(merged);
}

std::shared_ptr<NSMutableAttributedString> NSMutableAttributedString::make(std::string string,
                                                                           Attributes attributes) {
    return Foundation::makeShared<NSMutableAttributedString>(Passkey{}, std::move(string),
                                                             std::move(attributes));
}

std::shared_ptr<NSMutableAttributedString>
NSMutableAttributedString::make(const NSAttributedString& attributedString) {
    auto result = make(attributedString.string());
    result->runs_ = attributedString.runs();
    return result;
}

void NSMutableAttributedString::addAttribute(const Key& key, Value value, NSRange range) {
    addAttributes({{key, std::move(value)}}, range);
}

void NSMutableAttributedString::addAttributes(const Attributes& attributes, NSRange range) {
    const NSRange r = clipped(range);
    // An empty range has no units to change, so the runs are left uncut.
    if (r.length == 0) return;
    // The lower end must be split first. For one run of 10 units and the range {2, 3}, this gives
    // first 1 and last 2. The other way round, the split at 2 would shift the runs after last was
    // taken, and both would be 1, changing nothing.
    const std::size_t first = splitRuns(r.location);
    const std::size_t last = splitRuns(r.upperBound());
    for (std::size_t i = first; i < last; ++i) {
        for (const auto& [key, value] : attributes)
            runs_[i].attributes.insert_or_assign(key, value);
    }
    mergeRuns();
}

void NSMutableAttributedString::setAttributes(const Attributes& attributes, NSRange range) {
    const NSRange r = clipped(range);
    if (r.length == 0) return;
    const std::size_t first = splitRuns(r.location);
    const std::size_t last = splitRuns(r.upperBound());
    // Replaces the whole map, so keys missing from the argument disappear; addAttributes keeps
    // them.
    for (std::size_t i = first; i < last; ++i)
        runs_[i].attributes = attributes;
    mergeRuns();
}

void NSMutableAttributedString::removeAttribute(const Key& key, NSRange range) {
    const NSRange r = clipped(range);
    if (r.length == 0) return;
    const std::size_t first = splitRuns(r.location);
    const std::size_t last = splitRuns(r.upperBound());
    for (std::size_t i = first; i < last; ++i)
        runs_[i].attributes.erase(key);
    // Neighbours that differed only in the removed key become one run again here.
    mergeRuns();
}

void NSMutableAttributedString::append(const NSAttributedString& attributedString) {
    string_ += attributedString.string();
    runs_.insert(runs_.end(), attributedString.runs().begin(), attributedString.runs().end());
    // Joins the two runs at the seam when their attributes match.
    mergeRuns();
    reindex();
}

void NSMutableAttributedString::replaceCharacters(NSRange in, std::string_view with) {
    const NSRange r = clipped(in);
    // New text takes the attributes of the first replaced unit; a pure insertion takes those of
    // the unit before it, or of the first run at the very start. Inserting at 3 after a bold run
    // of 3 units gives bold text. They are read now because the runs are about to be cut and
    // erased.
    Attributes inherited;
    if (r.length > 0) {
        inherited = attributes(r.location);
    } else if (r.location > 0) {
        inherited = attributes(r.location - 1);
    } else if (!runs_.empty()) {
        inherited = runs_.front().attributes;
    }
    const std::string inserted = detail::validUTF8(with);
    // Both byte offsets are taken while the table still matches string_.
    const std::size_t begin = byteOffset(r.location);
    const std::size_t end = byteOffset(r.upperBound());
    const std::size_t first = splitRuns(r.location);
    const std::size_t last = splitRuns(r.upperBound());
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first),
                runs_.begin() + static_cast<std::ptrdiff_t>(last));
    // Run lengths need UTF-16 units, not bytes: "aé" has 3 bytes but counts 2. A deletion has
    // length 0 and adds no run.
    const std::size_t insertedLength = detail::utf16Length(inserted, inserted.size());
    if (insertedLength > 0) {
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first),
                     Run{insertedLength, std::move(inherited)});
    }
    string_.replace(begin, end - begin, inserted);
    mergeRuns();
    reindex();
}

std::ostream& operator<<(std::ostream& out, const NSAttributedString::Key& key) {
    return out << key.rawValue;
}

// Shows each run's range with its keys but not their values: "Hi" with a font prints
// NSAttributedString("Hi" {0, 2}: NSFont).
std::ostream& operator<<(std::ostream& out, const NSAttributedString& string) {
    out << "NSAttributedString(\"" << string.string() << "\"";
    std::size_t start = 0;
    for (const auto& run : string.runs()) {
        out << " {" << start << ", " << run.length << "}:";
        for (const auto& [key, value] : run.attributes)
            out << " " << key;
        start += run.length;
    }
    return out << ")";
}
