#pragma once
// How the `vitalune` program meets stores it cannot open. The app stops on such a store; a command
// stops too, but says why and exits with status 2: "cannot write the data folder DIR: permission
// denied" for a folder or store file it may not write, the store's own reason for a damaged or
// newer one. A command that only reads (a listing) opens for reading the stores it cannot write.

#include <string>

namespace Tools {

// From now on a store that cannot be opened ends the program with `command`'s message and status 2.
void stopCommandOnUnopenableStores(const std::string& command);

// The stores open for reading alone where they cannot be written; writes to them then fail.
void readStoresWhereUnwritable();

// Why the latest write to the data folder's stores did not commit, as the store logged it:
// "store HRVHealthVariability (<file>): INSERT INTO "HealthVariabilityDB": disk I/O error".
[[nodiscard]] std::string notStoredReason();

} // namespace Tools
