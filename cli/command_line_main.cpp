#include <QCoreApplication>
#include <QLocale>
#include <iostream>

#include "cli/command_line.h"
#include "files/disk_report_folder.h"
#include "platform/decimal_separator.h"

namespace ortivo {

namespace {

constexpr char StandardOutputFailure[] = "не удалось записать на стандартный вывод";

}  // namespace

int CommandLineMain(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ortivo"));
  const CommandContext context{DefaultReportFolder(), DecimalSeparatorOf(QLocale::system())};
  const CommandOutput output = RunCommandLine(QCoreApplication::arguments(), context);
  std::cout << output.out << std::flush;
  std::cerr << output.err << std::flush;
  // A standard output that takes nothing (a full disk, a closed pipe) is no success.
  if (!std::cout) {
    std::cerr << "ortivo: " << StandardOutputFailure << std::endl;
    return ExitFileFailed;
  }
  return output.status;
}

}  // namespace ortivo
