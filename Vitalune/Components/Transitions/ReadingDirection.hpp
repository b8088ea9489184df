#pragma once
// Whether the current locale's language is written right to left: only a language code whose
// script runs right to left counts; no language code counts as left to right.

[[nodiscard]] bool isRightToLeftLanguage();
