#pragma once
// The light or dark appearance: the one the person chose for the system (the device profile's),
// and the one a view or window asks for its content (unspecified follows the system).

enum class UIUserInterfaceStyle { unspecified, light, dark };
