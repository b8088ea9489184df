#pragma once
// The links the app acts on, by their words: "login", "download" and "smc80bn8" (the
// attribution link). All three open the sign-in flow for a user who is not signed in. A value.

#include <optional>
#include <string_view>

enum class DeepLinkAction { login, download, onelink };

// The action of an exact word; none for any other text.
[[nodiscard]] std::optional<DeepLinkAction> deepLinkAction(std::string_view rawValue);
[[nodiscard]] std::string_view rawValue(DeepLinkAction action);
