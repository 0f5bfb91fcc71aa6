#include "files/dir_exists.h"

#include "files/system_port.h"

namespace ortivo {

bool nasDirExists(const std::string& strPathName) { return EntryExists(strPathName); }

}  // namespace ortivo
