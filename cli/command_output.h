// What a command gives back: its exit status and the texts for the standard output and error.
#pragma once

#include <string>

#include "cli/exit_status.h"

namespace ortivo {

// The program's name, which begins each of its messages.
inline constexpr char ProgramName[] = "ortivo";

struct CommandOutput {
  int status = ExitOk;
  std::string out;  // UTF-8, for standard output
  std::string err;  // UTF-8, for standard error
};

}  // namespace ortivo
