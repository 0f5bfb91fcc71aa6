// Why the system refused a file, in the words its Russian messages use: "Нет такого файла или
// каталога" for ENOENT, "На устройстве не осталось свободного места" for ENOSPC.
#pragma once

#include <string>

namespace ortivo {

// The reason of an errno value; for one not listed, the C library's own text.
std::string SystemErrorText(int error);

}  // namespace ortivo
