// The exit statuses of the commands.
#pragma once

namespace ortivo {

enum ExitStatus : int {
  ExitOk = 0,
  ExitRefused = 1,     // the validation refused the input; its message is on stderr
  ExitUsage = 2,       // the command line is malformed
  ExitFileFailed = 3,  // the report's folder or file failed; the window's message is on stderr
};

}  // namespace ortivo
