#include "files/disk_report_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace ortivo {
namespace {

class DiskReportFolderTest : public ::testing::Test {
 protected:
  std::string pathOf(const char* relative) const {
    return dir.path().toStdString() + "/" + relative;
  }
  void makeFile(const char* relative) const {
    QFile file(QString::fromStdString(pathOf(relative)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir dir;
};

TEST_F(DiskReportFolderTest, DefaultFolderEndsWithItsSeparator) {
#ifdef _WIN32
  EXPECT_EQ(DefaultReportFolder(), "C:\\Ortivo\\");
#else
  EXPECT_EQ(DefaultReportFolder(), QDir::homePath().toStdString() + "/Ortivo/");
#endif
  EXPECT_EQ(DiskReportFolder().path(), DefaultReportFolder());
}

struct LookUpCase {
  const char* name;
  const char* folder;  // inside the temporary folder, which holds the folder "Ortivo" and the file
                       // "plain"
  bool exists;
};

TEST_F(DiskReportFolderTest, TheLookUpFindsFoldersAndFilesAndNothingElse) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("Ortivo"));
  makeFile("plain");
  const LookUpCase cases[] = {
      {"a folder with its separator", "Ortivo/", true},
      {"a missing folder", "Missing/", false},
      {"inside a missing folder", "Missing/Ortivo/", false},
      {"an ordinary file", "plain", true},
      {"a file taken for a folder", "plain/Ortivo/", false},
  };
  for (const LookUpCase& c : cases) {
    EXPECT_EQ(DiskReportFolder(pathOf(c.folder)).exists(), c.exists) << c.name;
  }
  EXPECT_FALSE(DiskReportFolder("/proc/self/no-such-entry/").exists());
}

TEST_F(DiskReportFolderTest, CreatesOneLevelOnly) {
  DiskReportFolder folder(pathOf("Ortivo/"));
  EXPECT_TRUE(folder.create());
  EXPECT_TRUE(folder.exists());
  EXPECT_FALSE(DiskReportFolder(pathOf("missing/Ortivo/")).create());
  EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
}

// Many first runs at once each find the folder missing and make it: a folder that another run has
// just made is no failure.
TEST_F(DiskReportFolderTest, AFolderMadeByAnotherRunIsNoFailure) {
  constexpr int Runs = 32;
  const std::string path = pathOf("Ortivo/");
  std::vector<char> made(Runs, 0);
  std::vector<std::thread> runs;
  for (int run = 0; run < Runs; ++run) {
    runs.emplace_back([&path, &made, run] { made[run] = DiskReportFolder(path).create(); });
  }
  for (std::thread& run : runs) run.join();
  EXPECT_EQ(std::count(made.begin(), made.end(), 1), Runs);
  EXPECT_TRUE(DiskReportFolder(path).create());
  EXPECT_TRUE(DiskReportFolder(pathOf("Ortivo")).create());
}

TEST_F(DiskReportFolderTest, AFileStandingWhereTheFolderShouldBeIsAFailure) {
  makeFile("Ortivo");
  EXPECT_FALSE(DiskReportFolder(pathOf("Ortivo/")).create());
  EXPECT_FALSE(DiskReportFolder(pathOf("Ortivo/inner/")).create());
  EXPECT_FALSE(DiskReportFolder("/proc/Ortivo/").create());
}

}  // namespace
}  // namespace ortivo
