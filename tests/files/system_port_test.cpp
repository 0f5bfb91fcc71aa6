#include "files/system_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "files/disk_report_folder.h"

namespace ortivo {
namespace {

// HOME as given, for the life of the object; none is unset.
class HomeVariable {
 public:
  explicit HomeVariable(const char* value) {
    if (const char* saved = std::getenv("HOME")) saved_ = saved;
    if (value != nullptr) {
      ::setenv("HOME", value, 1);
    } else {
      ::unsetenv("HOME");
    }
  }
  ~HomeVariable() {
    if (saved_) {
      ::setenv("HOME", saved_->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
  }
  HomeVariable(const HomeVariable&) = delete;
  HomeVariable& operator=(const HomeVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST(UserHomeFolderTest, HomeElseThePasswordDatabase) {
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  const std::string fromDatabase = entry->pw_dir;
  ASSERT_FALSE(fromDatabase.empty());
  {
    const HomeVariable home("/home/navigator");
    EXPECT_EQ(UserHomeFolder(), "/home/navigator");
    EXPECT_EQ(DefaultReportFolder(), "/home/navigator/Ortivo/");
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const HomeVariable home(unset);
    EXPECT_EQ(UserHomeFolder(), fromDatabase);
    EXPECT_EQ(DefaultReportFolder(), fromDatabase + "/Ortivo/");
  }
}

// In a child under a file-size limit: a write beyond it fails with EFBIG, and the child lives on
// to say so.
TEST(FileSizeSignalTest, AWriteBeyondTheLimitIsAnErrorNotTheEnd) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("big").toStdString();
  constexpr rlim_t Limit = 4096;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    IgnoreFileSizeSignal();
    rlimit limit{Limit, Limit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string bytes(Limit, 'x');
    if (::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(Limit)) ::_exit(11);
    ::_exit(::write(file, "y", 1) < 0 && errno == EFBIG ? 0 : 12);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace ortivo
