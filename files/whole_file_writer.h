// A file written whole or not at all (the table, the calendar, the picture): the bytes go to a
// temporary file in the target's folder, are synced to the disk, and the temporary file is renamed
// over the target in one step. On any failure the temporary file is removed and the old file is
// kept as it was.
//
//   if (!WriteWholeFile("moscow.csv", text)) { /* moscow.csv is as it was */ }
#pragma once

#include <string>
#include <string_view>

#include "files/file_write.h"

namespace ortivo {

// A target that exists and is no ordinary file (a device such as /dev/stdout, a named pipe) is
// written in place, since it cannot be replaced. A symbolic link keeps pointing where it did: the
// file it names is replaced. A new file gets the mode 0666 less the umask, a replaced one keeps its
// mode.
bool WriteWholeFile(const std::string& path, std::string_view bytes,
                    const WriteCall& write = SystemWrite);

}  // namespace ortivo
