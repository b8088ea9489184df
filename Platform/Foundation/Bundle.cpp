#include "Foundation/Bundle.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/detail/StoredFile.hpp"

#include <nlohmann/json.hpp>

#include <system_error>
#include <vector>

#ifndef VITALUNE_VERSION
#define VITALUNE_VERSION "0.0.0"
#endif

namespace Foundation {
namespace {

bool isDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The nearest <folder>/share/vitalune above the running program's own folder.
std::filesystem::path resourcesBesideProgram() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (auto folder = program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const auto candidate = folder / "share" / "vitalune";
        if (isDirectory(candidate)) return candidate;
        if (folder == folder.root_path()) break;
    }
    return {};
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string fileName(std::string_view name, std::string_view type) {
    if (type.empty()) return std::string(name);
    return std::string(name) + "." + std::string(type);
}

} // namespace

std::shared_ptr<Bundle> Bundle::main() {
    return Process::current().shared<Bundle>(
        [] { return Foundation::makeShared<Bundle>(mainResourcePath()); });
}

std::filesystem::path Bundle::mainResourcePath() {
    const auto environment = ProcessInfo::processInfo().environment();
    const auto found = environment.find("VITALUNE_RESOURCES");
    if (found != environment.end() && !found->second.empty()) return found->second;
    return resourcesBesideProgram();
}

std::shared_ptr<Bundle> Bundle::make(const std::filesystem::path& path) {
    if (!isDirectory(path)) return nullptr;
    return Foundation::makeShared<Bundle>(path);
}

Bundle::Bundle(std::filesystem::path resourcePath)
    : resourcePath_(std::move(resourcePath)),
      infoDictionary_{{"CFBundleShortVersionString", PropertyListValue(VITALUNE_VERSION)}} {}

std::filesystem::path Bundle::resourcePath() const {
    std::lock_guard lock(mutex_);
    return resourcePath_;
}

void Bundle::setResourcePath(std::filesystem::path resourcePath) {
    std::lock_guard lock(mutex_);
    resourcePath_ = std::move(resourcePath);
    tables_.clear();
}

std::optional<std::string> Bundle::path(std::string_view forResource,
                                        std::string_view ofType) const {
    std::lock_guard lock(mutex_);
    const auto name = fileName(forResource, ofType);
    std::vector<std::filesystem::path> candidates{resourcePath_ / name};
    if (const auto language = localizationLocked(); !language.empty())
        candidates.push_back(resourcePath_ / (language + ".lproj") / name);
    for (const auto& candidate : candidates) {
        if (isFile(candidate) || isDirectory(candidate)) return candidate.string();
    }
    return std::nullopt;
}

std::optional<URL> Bundle::url(std::string_view forResource, std::string_view withExtension) const {
    const auto found = path(forResource, withExtension);
    if (!found) return std::nullopt;
    return URL::fileURL(*found);
}

PropertyListValue::Dictionary Bundle::infoDictionary() const {
    std::lock_guard lock(mutex_);
    return infoDictionary_;
}

void Bundle::setInfoDictionary(PropertyListValue::Dictionary infoDictionary) {
    std::lock_guard lock(mutex_);
    infoDictionary_ = std::move(infoDictionary);
}

std::optional<PropertyListValue> Bundle::object(std::string_view forInfoDictionaryKey) const {
    std::lock_guard lock(mutex_);
    const auto found = infoDictionary_.find(std::string(forInfoDictionaryKey));
    if (found == infoDictionary_.end()) return std::nullopt;
    return found->second;
}

std::string Bundle::localization() const {
    std::lock_guard lock(mutex_);
    return localizationLocked();
}

std::string Bundle::localizationLocked() const {
    std::vector<std::string> candidates;
    if (const auto language = Locale::current().languageCode()) candidates.push_back(*language);
    candidates.insert(candidates.end(), {"en", "Base"});
    for (const auto& candidate : candidates) {
        if (isDirectory(resourcePath_ / (candidate + ".lproj"))) return candidate;
    }
    return {};
}

const Bundle::Table& Bundle::tableLocked(const std::string& language, std::string_view name) const {
    const auto cacheKey = language + "/" + std::string(name);
    if (const auto found = tables_.find(cacheKey); found != tables_.end()) return found->second;
    auto& table = tables_[cacheKey];
    // A bundle without localisations (an .lproj folder opened as a bundle) keeps its tables at
    // its top.
    const auto directory = language.empty() ? resourcePath_ : resourcePath_ / (language + ".lproj");
    const auto file = directory / (std::string(name) + ".json");
    if (!isFile(file)) return table;
    try {
        const auto json = nlohmann::json::parse(detail::readFile(file));
        if (!json.is_object()) throw std::invalid_argument("the top level is not an object");
        for (const auto& [key, text] : json.items())
            table.emplace(key, text.get<std::string>());
    } catch (const std::exception& failure) {
        table.clear();
        print("Bundle: the strings table " + file.string() + " is damaged (" + failure.what() +
              ")");
    }
    return table;
}

std::string Bundle::localizedString(std::string_view forKey, std::string_view value,
                                    std::string_view table) const {
    {
        std::lock_guard lock(mutex_);
        const auto& strings = tableLocked(localizationLocked(), table);
        if (const auto found = strings.find(forKey); found != strings.end()) return found->second;
    }
    return std::string(value.empty() ? forKey : value);
}

} // namespace Foundation
