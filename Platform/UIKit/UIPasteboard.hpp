#pragma once
// UIPasteboard: the general pasteboard, shared by the apps of the phone. It holds a list of items,
// each a dictionary from a type identifier ("public.utf8-plain-text", "public.png", or a name
// another app agreed on) to a typed value. Items written with an expiration date vanish once the
// process clock reaches it. The stand-in lives as long as the Process (one app's view of it).
// Safe on any queue: its state is guarded by a mutex it owns.

#include "Foundation/Date.hpp"
#include "Foundation/PropertyListValue.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UIPasteboard {
public:
    using Item = std::map<std::string, Foundation::PropertyListValue>;

    // The options of setItems: when the items vanish (none: they stay until replaced) and whether
    // they stay on this device.
    struct Options {
        std::optional<Foundation::Date> expirationDate;
        bool localOnly = false;

        bool operator==(const Options&) const = default;
    };

    // The type identifier under which `string` is kept.
    static constexpr const char* plainTextType = "public.utf8-plain-text";

    // `UIPasteboard.general`.
    [[nodiscard]] static std::shared_ptr<UIPasteboard> general();

    UIPasteboard() = default;
    UIPasteboard(const UIPasteboard&) = delete;
    UIPasteboard& operator=(const UIPasteboard&) = delete;

    // The items, or none once their expiration date has come.
    [[nodiscard]] std::vector<Item> items() const;
    [[nodiscard]] std::size_t numberOfItems() const { return items().size(); }
    // Replace everything the pasteboard held.
    void setItems(std::vector<Item> items) { setItems(std::move(items), Options{}); }
    void setItems(std::vector<Item> items, Options options);
    // The options the present items were written with (default when none are held).
    [[nodiscard]] Options options() const;

    // The first text of the first item that holds one (none when there is none). Setting replaces
    // the pasteboard's contents with one item holding the text; setting none empties it.
    [[nodiscard]] std::optional<std::string> string() const;
    void setString(std::optional<std::string> text);
    [[nodiscard]] bool hasStrings() const { return string().has_value(); }

    // Goes up by one at every change of contents, an expiry included.
    [[nodiscard]] long changeCount() const;

private:
    // Drops the items once their date has come; the caller holds mutex_.
    void expireLocked() const;

    mutable std::mutex mutex_; // guards everything below
    mutable std::vector<Item> items_;
    mutable Options options_;
    mutable long changeCount_ = 0;
};
