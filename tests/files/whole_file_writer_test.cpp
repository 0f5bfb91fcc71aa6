#include "files/whole_file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>

namespace ortivo {
namespace {

class WholeFileWriterTest : public ::testing::Test {
 protected:
  std::string pathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  QByteArray read(const std::string& path) const {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll();
  }
  void write(const std::string& path, const QByteArray& bytes) const {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // The names in the folder: a failure leaves no temporary file behind.
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  }
  QTemporaryDir dir;
};

TEST_F(WholeFileWriterTest, ANewFileOrAReplacedOneHoldsExactlyTheBytes) {
  const std::string path = pathOf("moscow.csv");
  ASSERT_TRUE(WriteWholeFile(path, "first;1\r\n"));
  EXPECT_EQ(read(path), "first;1\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteWholeFile(path, "short"));
  EXPECT_EQ(read(path), "short");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), QStringList{"moscow.csv"});
}

// A disk that fills up after part of the text: the old file stays whole.
TEST_F(WholeFileWriterTest, AWriteThatFailsHalfWayKeepsTheOldFile) {
  const std::string path = pathOf("moscow.csv");
  write(path, "the good old table\r\n");
  FileCalls fillsUp;
  fillsUp.write = [taken = 0LL](int file, const char* bytes,
                                std::size_t count) mutable -> long long {
    if (taken >= 8) {
      errno = ENOSPC;
      return -1;
    }
    taken += 4;
    return ::write(file, bytes, count < 4 ? count : 4);
  };
  EXPECT_FALSE(WriteWholeFile(path, std::string(100, 'x'), fillsUp));
  EXPECT_EQ(read(path), "the good old table\r\n");
  EXPECT_EQ(entries(), QStringList{"moscow.csv"});
  // No old file: none is left either.
  EXPECT_FALSE(WriteWholeFile(pathOf("new.csv"), std::string(100, 'x'), fillsUp));
  EXPECT_EQ(entries(), QStringList{"moscow.csv"});
}

TEST_F(WholeFileWriterTest, AFolderThatCannotHoldTheFileIsAFailure) {
  write(pathOf("plain"), "a file where the folder should be");
  EXPECT_FALSE(WriteWholeFile(pathOf("plain") + "/moscow.csv", "text"));
  EXPECT_EQ(read(pathOf("plain")), "a file where the folder should be");
  EXPECT_FALSE(WriteWholeFile("/proc/moscow.csv", "text"));
  EXPECT_FALSE(WriteWholeFile(pathOf("missing") + "/moscow.csv", "text"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
  EXPECT_FALSE(WriteWholeFile(pathOf("folder.csv"), "text"));
  EXPECT_EQ(entries(), (QStringList{"folder.csv", "plain"}));
}

TEST_F(WholeFileWriterTest, ALinkKeepsPointingAtTheReplacedFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  const std::string real = pathOf("real") + "/moscow.csv";
  write(real, "old");
  ASSERT_EQ(::symlink(real.c_str(), pathOf("link.csv").c_str()), 0);
  ASSERT_TRUE(WriteWholeFile(pathOf("link.csv"), "new"));
  EXPECT_EQ(read(real), "new");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(pathOf("link.csv"))).isSymLink());
  EXPECT_EQ(QDir(QString::fromStdString(pathOf("real"))).entryList(QDir::Files),
            QStringList{"moscow.csv"});
}

// A device is written in place: it cannot be replaced, and its folder is no place for files.
TEST_F(WholeFileWriterTest, ADeviceIsWrittenInPlace) {
  EXPECT_TRUE(WriteWholeFile("/dev/null", "text"));
  EXPECT_FALSE(WriteWholeFile("/dev/full", "text"));
  EXPECT_FALSE(QFile::exists("/dev/full.tmp-" + QString::number(::getpid()) + "-0"));
}

}  // namespace
}  // namespace ortivo
