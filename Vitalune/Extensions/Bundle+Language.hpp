#pragma once
// Texts in a chosen language rather than the device's, and today's date as the heart-health
// report writes it. Any thread.

#include <optional>
#include <string>
#include <string_view>

// The key's text from `tableName` of the main bundle's "<language>.lproj" when a language is
// given and the app has that localisation; otherwise in the device's language. A missing key
// gives the key itself.
[[nodiscard]] std::string localizedString(std::string_view forKey, std::string_view tableName,
                                          const std::optional<std::string>& language);

// Now as "MMM d, yyyy" in the current locale, each word capitalised ("Feb 3, 2025").
[[nodiscard]] std::string currentMMMDYYYYDate();
