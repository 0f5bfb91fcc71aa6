// A small file read whole, such as a zone file of tzdata: only an ordinary file is read, so that a
// device or a named pipe at its name never holds the program.
#pragma once

#include <cstddef>
#include <string>

namespace ortivo {

enum class FileReading {
  Read,         // the bytes are the whole file
  Missing,      // no such file, or a folder
  NotOrdinary,  // a device, a named pipe: never read, so that nothing waits for a writer
  TooLarge,     // longer than the limit
  LinkLoop,     // symbolic links that lead round in a circle
  Failed,       // the system could not read it
};

// The whole of an ordinary file of at most limit bytes into bytes. The file is opened without
// waiting (a named pipe without a writer would hold the call) and read only when it is ordinary.
FileReading ReadOrdinaryFile(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace ortivo
