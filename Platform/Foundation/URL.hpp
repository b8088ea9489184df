#pragma once
// A URL: a web address ("https://host/path?query#fragment"), a custom-scheme link or a file URL.
// A plain value type, parsed once by the generic URI grammar; equality compares the text.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class URL {
public:
    // Parses `text`; nullopt when it is not a well-formed URL or relative reference (empty text,
    // a space or control character, a bad percent escape, a bad scheme or port, non-ASCII text).
    [[nodiscard]] static std::optional<URL> make(std::string_view text);
    // The file URL of a file-system path; a relative path is taken from the working directory.
    [[nodiscard]] static URL fileURL(const std::filesystem::path& path);

    [[nodiscard]] const std::string& absoluteString() const { return text_; }
    [[nodiscard]] const std::optional<std::string>& scheme() const { return scheme_; }
    [[nodiscard]] const std::optional<std::string>& host() const { return host_; }
    [[nodiscard]] std::optional<int> port() const { return port_; }
    // The path, percent-decoded, without a trailing "/" (except the root "/").
    [[nodiscard]] std::string path() const;
    // The path as written, escapes kept.
    [[nodiscard]] const std::string& percentEncodedPath() const { return path_; }
    [[nodiscard]] const std::optional<std::string>& query() const { return query_; }
    [[nodiscard]] const std::optional<std::string>& fragment() const { return fragment_; }
    [[nodiscard]] bool isFileURL() const;
    [[nodiscard]] std::string lastPathComponent() const;
    [[nodiscard]] std::string pathExtension() const;

    // This URL with `component` added to its path (escaped as needed), a "/" between; the query
    // and fragment go.
    [[nodiscard]] URL appendingPathComponent(std::string_view component) const;

    bool operator==(const URL& other) const { return text_ == other.text_; }

private:
    URL() = default;

    std::string text_;
    std::optional<std::string> scheme_;
    std::optional<std::string> userInfo_;
    std::optional<std::string> host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

std::ostream& operator<<(std::ostream& out, const URL& url);

// Percent-decoding of URL text: "%41" becomes "A"; nullopt on a bad escape.
[[nodiscard]] std::optional<std::string> percentDecoded(std::string_view text);
// Percent-encodes every byte except the unreserved ones and those in `allowed`.
[[nodiscard]] std::string percentEncoded(std::string_view text, std::string_view allowed);

} // namespace Foundation
