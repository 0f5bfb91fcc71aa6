#include "files/file_calls.h"

#include <cerrno>

namespace ortivo {

bool WriteAll(const WriteCall& write, int file, const char* bytes, std::size_t count) {
  std::size_t written = 0;
  while (written < count) {
    const long long step = write(file, bytes + written, count - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += static_cast<std::size_t>(step);
  }
  return true;
}

}  // namespace ortivo
