#pragma once
// The remote settings `vitalune app --remote-config FILE` serves the app, in either of two shapes:
// a remote document (remote key to value, the app's settings under "organic", as the built-in
// defaults are laid out) or a flat object of settings ({"startup_measurement": "none"}), whose
// keys override the settings of the active segment, "organic", on top of the built-in defaults.
// The two mix: a top-level key that names a setting is such an override, any other key stays a
// remote key. Read on the remote-configuration kit's callback queue.

#include "Backend/RemoteConfigDocumentSource.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A settings file that cannot serve: not JSON, not an object, or an override the settings refuse
// (the message names the key and shows the shape).
struct AppRemoteSettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The remote document of `text`: the document as it stands when no top-level key names a
// setting, else with those keys moved under "organic", over the document's own settings there,
// over the built-in defaults'. Throws AppRemoteSettingsError, before parsing when the text nests
// deeper than outside JSON may. When `notes` is given, it receives a line for each key that names
// no setting: at the top level one that is no remote key of the built-in defaults either (served
// as it stands), and in the active segment any (ignored), with the setting it may misspell.
[[nodiscard]] std::string appRemoteSettingsDocument(const std::string& text,
                                                    std::vector<std::string>* notes = nullptr);

// The file at `path`, read afresh on every fetch and served as appRemoteSettingsDocument gives it.
class AppRemoteSettingsSource final : public Backend::RemoteConfigDocumentSource {
public:
    explicit AppRemoteSettingsSource(std::filesystem::path path) : file_(std::move(path)) {}
    // Throws Backend::RemoteConfigFetchError.
    [[nodiscard]] std::string fetchDocument(Foundation::TimeInterval timeout) override;
    [[nodiscard]] std::string description() const override { return file_.description(); }

private:
    Backend::RemoteConfigFileSource file_;
};
