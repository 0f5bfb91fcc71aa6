#include "files/file_report_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "tests/files/file_size_limit.h"

namespace ortivo {
namespace {

QByteArray ReadBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "(missing)";
  return file.readAll();
}

void WriteBytes(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class FileReportSinkTest : public ::testing::Test {
 protected:
  std::string pathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  QTemporaryDir dir;
  FileReportSink sink;
};

TEST_F(FileReportSinkTest, WritesWindows1251WithCrLfAfterEveryLine) {
  const std::string path = pathOf("page.html");
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"Дата ё «Ё»", "</font></h3><br><br>\r\n"}));
  EXPECT_TRUE(sink.append({""}));
  EXPECT_TRUE(sink.append({}));
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("\xC4\xE0\xF2\xE0 \xB8 \xAB\xA8\xBB\r\n"
                                        "</font></h3><br><br>\r\n\r\n"
                                        "\r\n"));
}

TEST_F(FileReportSinkTest, AppendsAfterTheContentOfAnExistingFile) {
  const std::string path = pathOf("page.html");
  WriteBytes(path, "first page\r\n");
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"second"}));
  EXPECT_TRUE(sink.close());
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"third"}));
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("first page\r\nsecond\r\nthird\r\n"));
}

TEST_F(FileReportSinkTest, AnUnencodableCharacterLosesThePageAndWritesNothingOfIt) {
  const std::string path = pathOf("page.html");
  WriteBytes(path, "kept\r\n");
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"N"}));
  EXPECT_FALSE(sink.append({"a whole line", "snow \u2603 man"}));
  EXPECT_FALSE(sink.append({"later"}));  // a page with a hole gets nothing more
  EXPECT_FALSE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("kept\r\n"));
  // A new page starts afresh.
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"next"}));
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("kept\r\nnext\r\n"));
}

// Nothing reaches the file before close, which writes the page in one piece.
TEST_F(FileReportSinkTest, ThePageReachesTheFileWholeAtClose) {
  const std::string path = pathOf("page.html");
  std::vector<std::size_t> writes;
  FileCalls calls;
  calls.write = [&writes](int file, const char* bytes, std::size_t count) -> long long {
    writes.push_back(count);
    return ::write(file, bytes, count);
  };
  FileReportSink counted(FileReportSink::DefaultLockWait, calls);
  ASSERT_TRUE(counted.open(path));
  ASSERT_TRUE(counted.append({"head", "second line"}));
  ASSERT_TRUE(counted.append({"row"}));
  EXPECT_EQ(ReadBytes(path), QByteArray());
  ASSERT_TRUE(counted.append({"foot"}));
  EXPECT_TRUE(counted.close());
  EXPECT_EQ(writes, std::vector<std::size_t>{30});
  EXPECT_EQ(ReadBytes(path), QByteArray("head\r\nsecond line\r\nrow\r\nfoot\r\n"));
}

// A page left unclosed (the run ended another way) is given up, and the file it made goes again.
TEST_F(FileReportSinkTest, APageThatIsNeverClosedLeavesNothing) {
  const std::string made = pathOf("made.html");
  const std::string old = pathOf("old.html");
  WriteBytes(old, "old page\r\n");
  for (const std::string& path : {made, old}) {
    FileReportSink abandoned;
    ASSERT_TRUE(abandoned.open(path));
    ASSERT_TRUE(abandoned.append({"head"}));
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(made)));
  EXPECT_EQ(ReadBytes(old), QByteArray("old page\r\n"));
}

TEST_F(FileReportSinkTest, AFileWhereAFolderShouldBeCannotBeOpened) {
  WriteBytes(pathOf("Ortivo"), "a file");
  EXPECT_FALSE(sink.open(pathOf("Ortivo") + "/page.html"));
  EXPECT_FALSE(sink.append({"line"}));
  EXPECT_TRUE(sink.close());
  EXPECT_FALSE(sink.open("/proc/page.html"));
}

TEST_F(FileReportSinkTest, AFolderWhereTheFileShouldBeCannotBeOpened) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("page.html"));
  EXPECT_FALSE(sink.open(pathOf("page.html")));
}

// A named pipe without a reader would hold the open call until some program reads it: it is
// refused at once. A device, or a pipe that a program reads, gets the page in place.
TEST_F(FileReportSinkTest, ADeviceOrAReadPipeGetsThePageInPlace) {
  const std::string pipe = pathOf("ortivo55,75.html");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(sink.open(pipe));  // no reader
  EXPECT_FALSE(sink.append({"line"}));
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(sink.open(pipe));
  EXPECT_TRUE(sink.append({"head", "row"}));
  EXPECT_TRUE(sink.close());
  char bytes[64] = {};
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 11);
  EXPECT_EQ(std::string(bytes), "head\r\nrow\r\n");
  ::close(reader);

  ASSERT_TRUE(sink.open("/dev/null"));
  EXPECT_TRUE(sink.append({"head"}));
  EXPECT_TRUE(sink.close());
  ASSERT_TRUE(sink.open("/dev/full"));  // a device that is always full: the page fails
  EXPECT_TRUE(sink.append({"head"}));
  EXPECT_FALSE(sink.close());
}

TEST_F(FileReportSinkTest, APageThatDoesNotFitIsCutOffWholeAndReported) {
  const std::string path = pathOf("page.html");
  const std::string row = "<tr><td><h3>01.01.2008</td></tr>";
  WriteBytes(path, "old page\r\n");
  ASSERT_TRUE(sink.open(path));
  ASSERT_TRUE(sink.append({"head"}));
  {
    // Room for the old page, the head, one row and half of the next.
    const FileSizeLimit limit(10 + 6 + (row.size() + 2) * 3 / 2);
    EXPECT_TRUE(sink.append({row}));
    EXPECT_TRUE(sink.append({row}));
    EXPECT_TRUE(sink.append({"foot"}));
    EXPECT_FALSE(sink.close());
  }
  EXPECT_EQ(ReadBytes(path), QByteArray("old page\r\n"));
}

// A full disk or home (here a size limit of nothing) leaves no empty file behind that the page
// would have gone into; a file that was there, empty or not, stays.
TEST_F(FileReportSinkTest, AFileMadeForAPageThatFailsIsRemovedAgain) {
  const std::string made = pathOf("made.html");
  const std::string empty = pathOf("empty.html");
  WriteBytes(empty, "");
  for (const std::string& path : {made, empty}) {
    const FileSizeLimit limit(0);
    ASSERT_TRUE(sink.open(path));
    EXPECT_TRUE(sink.append({"head"}));
    EXPECT_FALSE(sink.close());
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(made)));
  EXPECT_EQ(ReadBytes(empty), QByteArray());
}

// The first writer made the file and found no room; the second, which opened the same file and
// waited for its lock, writes into the file the name then has, not into the removed one.
TEST_F(FileReportSinkTest, AWriterWaitingForARemovedFileWritesUnderItsNameAgain) {
  const std::string path = pathOf("page.html");
  FileCalls full;
  full.write = [](int, const char*, std::size_t) -> long long {
    errno = ENOSPC;
    return -1;
  };
  FileReportSink first(FileReportSink::DefaultLockWait, full);
  ASSERT_TRUE(first.open(path));
  ASSERT_TRUE(first.append({"first"}));
  std::thread second([&path] {
    FileReportSink own;
    ASSERT_TRUE(own.open(path));
    ASSERT_TRUE(own.append({"second"}));
    ASSERT_TRUE(own.close());
  });
  // The second writer opens the file and waits for its lock meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(first.close());
  second.join();
  EXPECT_EQ(ReadBytes(path), QByteArray("second\r\n"));
}

// A page that fails half-way leaves the file as it is: what another program wrote in between,
// after this writer opened it, stays.
TEST_F(FileReportSinkTest, ARollbackRemovesOnlyTheWritersOwnPage) {
  const std::string path = pathOf("page.html");
  const std::string row(100, 'r');
  ASSERT_TRUE(sink.open(path));
  ASSERT_TRUE(sink.append({"head"}));
  const int other = ::open(path.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(other, 0);
  const std::string othersRows = "<tr>another writer's row</tr>\r\n";
  ASSERT_EQ(::write(other, othersRows.data(), othersRows.size()),
            static_cast<ssize_t>(othersRows.size()));
  ::close(other);
  {
    const FileSizeLimit limit(othersRows.size() + 6 + row.size() / 2);
    EXPECT_TRUE(sink.append({row}));
    EXPECT_FALSE(sink.close());
  }
  EXPECT_EQ(ReadBytes(path), QByteArray::fromStdString(othersRows));
}

// A writer that takes part of a page and then fails, as a disk does when it fills up.
TEST(FileReportSinkFailingWriteTest, APageWrittenHalfWayIsTakenBack) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("page.html").toStdString();
  WriteBytes(path, "old\r\n");
  long long allowed = 10;
  FileCalls calls;
  calls.write = [&allowed](int file, const char* bytes, std::size_t count) -> long long {
    if (allowed <= 0) {
      errno = ENOSPC;
      return -1;
    }
    const long long step = std::min<long long>(allowed, count);
    allowed -= step;
    return ::write(file, bytes, static_cast<std::size_t>(step));
  };
  FileReportSink sink(FileReportSink::DefaultLockWait, calls);
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"head"}));
  EXPECT_TRUE(sink.append({"a row longer than the room"}));
  EXPECT_FALSE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));
}

TEST_F(FileReportSinkTest, NothingIsWrittenBeforeOpen) { EXPECT_FALSE(sink.append({"line"})); }

}  // namespace
}  // namespace ortivo
