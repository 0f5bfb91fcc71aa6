#include "cli/commands/reason_keeping_report.h"

#include <cerrno>

namespace ortivo {

namespace {

// The call's result; where it failed first, the reason it left in errno.
template <typename Call>
bool Kept(int& reason, Call call) {
  errno = 0;
  const bool done = call();
  if (!done && reason == 0) reason = errno;
  return done;
}

}  // namespace

ReasonKeepingFolder::ReasonKeepingFolder(ReportFolder& folder, int& reason)
    : folder_(folder), reason_(reason) {}

std::string ReasonKeepingFolder::path() const { return folder_.path(); }

bool ReasonKeepingFolder::exists() const { return folder_.exists(); }

bool ReasonKeepingFolder::create() {
  return Kept(reason_, [&] { return folder_.create(); });
}

ReasonKeepingSink::ReasonKeepingSink(ReportSink& sink, int& reason)
    : sink_(sink), reason_(reason) {}

bool ReasonKeepingSink::open(const std::string& path) {
  return Kept(reason_, [&] { return sink_.open(path); });
}

bool ReasonKeepingSink::append(const ReportLines& lines) {
  return Kept(reason_, [&] { return sink_.append(lines); });
}

bool ReasonKeepingSink::close() {
  return Kept(reason_, [&] { return sink_.close(); });
}

}  // namespace ortivo
