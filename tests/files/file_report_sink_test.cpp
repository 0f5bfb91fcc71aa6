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

TEST_F(FileReportSinkTest, AnUnencodableCharacterFailsAndWritesNothingOfItsPiece) {
  const std::string path = pathOf("page.html");
  WriteBytes(path, "kept\r\n");
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"N"}));
  EXPECT_FALSE(sink.append({"a whole line", "snow \u2603 man"}));
  EXPECT_FALSE(sink.append({"later"}));  // a page with a hole gets nothing more
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("kept\r\nN\r\n"));
  // A new page starts afresh.
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"next"}));
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("kept\r\nN\r\nnext\r\n"));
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

// A named pipe would hold the open call until some program reads it; a device is no page either.
TEST_F(FileReportSinkTest, ANamedPipeOrADeviceIsRefusedAtOnceAndGetsNothing) {
  const std::string pipe = pathOf("ortivo55,75.html");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(sink.open(pipe));  // no reader
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(sink.open(pipe));  // a reader waits
  EXPECT_FALSE(sink.append({"line"}));
  char byte = 0;
  EXPECT_EQ(::read(reader, &byte, 1), 0);  // nothing was written, and no writer holds the pipe
  ::close(reader);
  for (const char* device : {"/dev/null", "/dev/full"}) EXPECT_FALSE(sink.open(device)) << device;
}

// The soft file-size limit of this process, for the life of the object; writing beyond it fails
// (root too) after a short write, which is how a full disk fails.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(FileReportSinkTest, APieceThatDoesNotFitIsCutOffWholeAndReported) {
  const std::string path = pathOf("page.html");
  const std::string row = "<tr><td><h3>01.01.2008</td></tr>";
  ASSERT_TRUE(sink.open(path));
  ASSERT_TRUE(sink.append({"head"}));
  {
    // Room for the head, one row and half of the next.
    const FileSizeLimit limit(6 + (row.size() + 2) * 3 / 2);
    EXPECT_TRUE(sink.append({row}));
    EXPECT_FALSE(sink.append({row}));
    EXPECT_FALSE(sink.append({"foot"}));
  }
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray::fromStdString("head\r\n" + row + "\r\n"));
}

// Two writers of one file, each writing a page of many rows: the second waits for the first's
// lock, so the pages follow each other whole instead of mixing their rows.
TEST_F(FileReportSinkTest, TwoWritersOfOneFileTakeTurnsPageByPage) {
  const std::string path = pathOf("ortivo55,75.html");
  constexpr int Rows = 200;
  const auto writePage = [&path](char writer) {
    FileReportSink own;
    ASSERT_TRUE(own.open(path));
    ASSERT_TRUE(own.append({std::string("<html> ") + writer}));
    for (int row = 0; row < Rows; ++row) {
      ASSERT_TRUE(own.append({std::string("row ") + writer}));
      std::this_thread::yield();
    }
    ASSERT_TRUE(own.append({std::string("</html> ") + writer}));
    ASSERT_TRUE(own.close());
  };
  std::thread first(writePage, 'a');
  std::thread second(writePage, 'b');
  first.join();
  second.join();
  const QByteArray page = ReadBytes(path);
  QByteArray expected[2];
  for (const char writer : {'a', 'b'}) {
    QByteArray& one = expected[writer - 'a'];
    one += QByteArray("<html> ") + writer + "\r\n";
    for (int row = 0; row < Rows; ++row) one += QByteArray("row ") + writer + "\r\n";
    one += QByteArray("</html> ") + writer + "\r\n";
  }
  EXPECT_TRUE(page == expected[0] + expected[1] || page == expected[1] + expected[0]);
}

TEST_F(FileReportSinkTest, AWriterThatCannotGetTheLockInTimeFailsAndWritesNothing) {
  const std::string path = pathOf("page.html");
  ASSERT_TRUE(sink.open(path));
  ASSERT_TRUE(sink.append({"first"}));
  FileReportSink late(std::chrono::milliseconds(100));
  EXPECT_FALSE(late.open(path));
  EXPECT_FALSE(late.append({"second"}));
  EXPECT_TRUE(sink.close());
  // Once the first page is done, the lock is free.
  ASSERT_TRUE(late.open(path));
  EXPECT_TRUE(late.append({"second"}));
  EXPECT_TRUE(late.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("first\r\nsecond\r\n"));
}

// The lock is held from open to close, on the file itself, as any other program sees it.
TEST_F(FileReportSinkTest, TheLockIsTheFilesOwnAdvisoryLock) {
  const std::string path = pathOf("page.html");
  ASSERT_TRUE(sink.open(path));
  const int other = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  FileReportSink waiting(std::chrono::milliseconds(100));
  EXPECT_FALSE(waiting.open(path));
  ::close(other);
}

// A write that fails half-way is cut off where that piece began, and not at a length taken
// before: what another program wrote in between stays.
TEST_F(FileReportSinkTest, ARollbackRemovesOnlyTheWritersOwnPiece) {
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
    const FileSizeLimit limit(6 + othersRows.size() + row.size() / 2);
    EXPECT_FALSE(sink.append({row}));
  }
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray::fromStdString("head\r\n" + othersRows));
}

// A writer that takes part of a piece and then fails, as a disk does when it fills up.
TEST(FileReportSinkFailingWriteTest, APieceWrittenHalfWayIsTakenBackAndTheRestFails) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("page.html").toStdString();
  long long allowed = 10;
  FileReportSink sink(FileReportSink::DefaultLockWait,
                      [&allowed](int file, const char* bytes, std::size_t count) -> long long {
                        if (allowed <= 0) {
                          errno = ENOSPC;
                          return -1;
                        }
                        const long long step = std::min<long long>(allowed, count);
                        allowed -= step;
                        return ::write(file, bytes, static_cast<std::size_t>(step));
                      });
  ASSERT_TRUE(sink.open(path));
  EXPECT_TRUE(sink.append({"head"}));
  EXPECT_FALSE(sink.append({"a row longer than the room"}));
  allowed = 1000;
  EXPECT_FALSE(sink.append({"foot"}));
  EXPECT_TRUE(sink.close());
  EXPECT_EQ(ReadBytes(path), QByteArray("head\r\n"));
}

TEST_F(FileReportSinkTest, NothingIsWrittenBeforeOpen) { EXPECT_FALSE(sink.append({"line"})); }

}  // namespace
}  // namespace ortivo
