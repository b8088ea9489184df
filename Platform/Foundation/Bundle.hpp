#pragma once
// The app's bundle: its resource directory, its info dictionary and its localized strings.
// `main()` is a shared instance of the Process whose resources are the directory named by the
// environment variable VITALUNE_RESOURCES, else the nearest "share/vitalune" folder above the
// running program: <prefix>/share/vitalune for an installed program, <build>/share/vitalune (the
// build's copy of the resources) for one in the build tree. Thread-safe.
//
// Localized strings: a table "<name>" of language <lang> is the JSON object (key to text) in
// <resources>/<lang>.lproj/<name>.json. The language is the current locale's when the bundle has
// an .lproj for it, else "en", else "Base"; a bundle with no .lproj at all (such as one opened on
// an .lproj folder) reads <resources>/<name>.json. A key the table lacks (or a table that is
// missing or damaged) gives `value` when it is not empty, else the key itself.

#include "Foundation/PropertyListValue.hpp"
#include "Foundation/URL.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class Bundle {
public:
    // `Bundle.main`.
    [[nodiscard]] static std::shared_ptr<Bundle> main();
    // The resource directory `main()` starts with; empty when none is found.
    [[nodiscard]] static std::filesystem::path mainResourcePath();
    // The bundle whose resources are in `path`; nullptr when it is not a directory.
    [[nodiscard]] static std::shared_ptr<Bundle> make(const std::filesystem::path& path);

    // Its info dictionary starts with "CFBundleShortVersionString" = the project's version.
    explicit Bundle(std::filesystem::path resourcePath);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    [[nodiscard]] std::filesystem::path resourcePath() const;
    void setResourcePath(std::filesystem::path resourcePath);

    // The path of <resources>/<name>.<ext> (or <name> alone when `ofType` is empty), else of the
    // same file in the current language's .lproj; nullopt when neither exists.
    [[nodiscard]] std::optional<std::string> path(std::string_view forResource,
                                                  std::string_view ofType) const;
    [[nodiscard]] std::optional<URL> url(std::string_view forResource,
                                         std::string_view withExtension) const;

    [[nodiscard]] PropertyListValue::Dictionary infoDictionary() const;
    void setInfoDictionary(PropertyListValue::Dictionary infoDictionary);
    [[nodiscard]] std::optional<PropertyListValue>
    object(std::string_view forInfoDictionaryKey) const;

    [[nodiscard]] std::string localizedString(std::string_view forKey, std::string_view value,
                                              std::string_view table) const;
    // The language whose .lproj localized strings come from ("" when the bundle has none).
    [[nodiscard]] std::string localization() const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] std::string localizationLocked() const; // with mutex_ held
    const Table& tableLocked(const std::string& language, std::string_view name) const; // likewise

    mutable std::mutex mutex_; // guards everything below
    std::filesystem::path resourcePath_;
    PropertyListValue::Dictionary infoDictionary_;
    // Loaded tables by "<lang>/<name>"; dropped when the resource path changes.
    mutable std::map<std::string, Table, std::less<>> tables_;
};

} // namespace Foundation
