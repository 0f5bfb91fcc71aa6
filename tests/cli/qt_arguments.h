// The command line's arguments written as Qt lists, as the window's tests write their texts.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace ortivo {

inline std::vector<std::string> Arguments(const QStringList& list) {
  std::vector<std::string> arguments;
  for (const QString& argument : list) arguments.push_back(argument.toStdString());
  return arguments;
}

inline CommandOutput RunCommandLine(const QStringList& arguments, const CommandContext& context) {
  return RunCommandLine(Arguments(arguments), context);
}

}  // namespace ortivo
