// The one call that puts bytes into an open file, as ::write does: the writers take it as a
// parameter, so that a test can make a write fail half-way as a full disk does.
#pragma once

#include <cstddef>
#include <functional>

namespace ortivo {

// The count of bytes written (possibly fewer than asked), or -1 with errno set.
using WriteCall = std::function<long long(int file, const char* bytes, std::size_t count)>;

// The system's write.
long long SystemWrite(int file, const char* bytes, std::size_t count);

// Writes all the bytes, continuing after a short write and an interrupted call. False when a
// write fails or takes nothing.
bool WriteAll(const WriteCall& write, int file, const char* bytes, std::size_t count);

}  // namespace ortivo
