#include "files/dir_exists.h"

#include <filesystem>
#include <system_error>

namespace ortivo {

bool nasDirExists(const std::string& strPathName) {
  std::error_code error;
  const bool found = std::filesystem::exists(std::filesystem::path(strPathName), error);
  return found && !error;
}

}  // namespace ortivo
