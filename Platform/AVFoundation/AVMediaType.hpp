#pragma once
// Media types and the user's permission to capture them.

enum class AVMediaType { video, audio };

enum class AVAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };
