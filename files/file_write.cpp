#include "files/file_write.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ortivo {

long long SystemWrite(int file, const char* bytes, std::size_t count) {
#ifdef _WIN32
  return _write(file, bytes, static_cast<unsigned>(count));
#else
  return ::write(file, bytes, count);
#endif
}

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
