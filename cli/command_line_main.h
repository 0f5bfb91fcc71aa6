// The program with a command: the system's services, the command's output on the standard output
// and error, its exit status. No Qt library is loaded.
#pragma once

namespace ortivo {

int CommandLineMain(int argc, char* argv[]);

}  // namespace ortivo
