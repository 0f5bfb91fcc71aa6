// The calls by which the writers change the disk, as one record passed in: the system's by
// default, a test's to fail a write as a full disk does or to end the run at any one of them.
//
//   FileCalls calls;
//   calls.write = FullAfter(100);  // a test's writer
//   WriteWholeFile("moscow.csv", text, calls);
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "files/system_port.h"

namespace ortivo {

// The count of bytes written (possibly fewer than asked), or -1 with errno set.
using WriteCall = std::function<long long(int file, const char* bytes, std::size_t count)>;

struct FileCalls {
  std::function<int(const std::string& path, int mode)> createNew = CreateNewFile;
  WriteCall write = SystemWrite;
  std::function<bool(int file)> sync = SyncFile;
  std::function<bool(int file, const FileKeeping& kept)> keep = KeepAs;
  std::function<bool(int file)> close = CloseFile;
  std::function<bool(const std::string& from, const std::string& to)> renameOver = RenameOver;
};

// Writes all the bytes, continuing after a short write and an interrupted call. False when a
// write fails or takes nothing.
bool WriteAll(const WriteCall& write, int file, const char* bytes, std::size_t count);

}  // namespace ortivo
