// The writers under attack: what the folder may already hold (links to nothing, circles of links,
// notes of other programs, pipes at any name the writers use, leftovers of killed runs), a disk
// that fills up, and a kill at each call that changes the disk. After each, the files are what
// they should be: the old file byte for byte or the new one whole, never a half page.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_report_sink.h"
#include "files/whole_file_writer.h"
#include "tests/files/file_size_limit.h"

namespace ortivo {
namespace {

using Listing = std::map<std::string, std::string>;

// Each entry of the folder: an ordinary file by its bytes, a link as "-> target", a pipe as
// "(pipe)", a folder as "(folder)".
Listing ListingOf(const std::string& folder) {
  Listing listing;
  for (const QString& entry :
       QDir(QString::fromStdString(folder))
           .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System)) {
    const std::string name = entry.toStdString();
    const std::string path = folder + "/" + name;
    struct stat status {};
    ::lstat(path.c_str(), &status);
    if (S_ISLNK(status.st_mode)) {
      char target[4096] = {};
      ::readlink(path.c_str(), target, sizeof target - 1);
      listing[name] = std::string("-> ") + target;
    } else if (S_ISFIFO(status.st_mode)) {
      listing[name] = "(pipe)";
    } else if (S_ISDIR(status.st_mode)) {
      listing[name] = "(folder)";
    } else {
      std::ifstream file(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << file.rdbuf();
      listing[name] = bytes.str();
    }
  }
  return listing;
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The id of a process that has ended.
int EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string TemporaryOf(const std::string& name, int process) {
  return name + ".tmp-" + std::to_string(process) + "-0";
}

const std::string Old = "page one\r\npage two\r\n";
const std::string Page = "new\r\n";
constexpr rlim_t SmallDisk = 64 * 1024;

struct AttackCase {
  const char* name;
  std::function<void(const std::string& folder)> setUp;
  bool written;      // the page reaches the file
  Listing expected;  // the folder afterwards
  std::vector<std::string> lines = {"new"};
  rlim_t sizeLimit = RLIM_INFINITY;
};

std::vector<AttackCase> AttackCases() {
  const int self = ::getpid();
  const int live = ::getppid();
  const int ended = EndedProcess();
  const std::string big(40 * 1024, 'o');
  const std::string row(30 * 1024, 'r');
  return {
      {"a link to nothing, as to a drive not mounted",
       [](const std::string& d) { ::symlink("gone/page.html", (d + "/page.html").c_str()); },
       false,
       {{"page.html", "-> gone/page.html"}}},
      {"a circle of links",
       [](const std::string& d) {
         ::symlink("loop.html", (d + "/page.html").c_str());
         ::symlink("page.html", (d + "/loop.html").c_str());
       },
       false,
       {{"loop.html", "-> page.html"}, {"page.html", "-> loop.html"}}},
      {"a crafted note of a huge length",
       [](const std::string& d) {
         Put(d + "/page.html", Old);
         Put(d + "/.page.html.pending", "0 99999999999");
       },
       true,
       {{"page.html", Old + Page}, {".page.html.pending", "0 99999999999"}}},
      {"a note one byte longer than the file",
       [](const std::string& d) {
         Put(d + "/page.html", Old);
         Put(d + "/.page.html.pending", "0 " + std::to_string(Old.size() + 1));
       },
       true,
       {{"page.html", Old + Page}, {".page.html.pending", "0 " + std::to_string(Old.size() + 1)}}},
      {"a note that links to a file of lengths",
       [](const std::string& d) {
         Put(d + "/page.html", Old);
         Put(d + "/lengths", "0 99999999999");
         ::symlink("lengths", (d + "/.page.html.pending").c_str());
       },
       true,
       {{"page.html", Old + Page},
        {"lengths", "0 99999999999"},
        {".page.html.pending", "-> lengths"}}},
      {"a pipe at the note's name",
       [](const std::string& d) {
         Put(d + "/page.html", Old);
         ::mkfifo((d + "/.page.html.pending").c_str(), 0600);
       },
       true,
       {{"page.html", Old + Page}, {".page.html.pending", "(pipe)"}}},
      {"a pipe without a reader at the page's name",
       [](const std::string& d) { ::mkfifo((d + "/page.html").c_str(), 0600); },
       false,
       {{"page.html", "(pipe)"}}},
      {"a pipe at the temporary file's name",
       [self](const std::string& d) {
         Put(d + "/page.html", Old);
         ::mkfifo((d + "/" + TemporaryOf("page.html", self)).c_str(), 0600);
       },
       true,
       {{"page.html", Old + Page}, {TemporaryOf("page.html", self), "(pipe)"}}},
      {"a link at the temporary file's name",
       [self](const std::string& d) {
         Put(d + "/page.html", Old);
         Put(d + "/victim", "victim");
         ::symlink("victim", (d + "/" + TemporaryOf("page.html", self)).c_str());
       },
       true,
       {{"page.html", Old + Page},
        {"victim", "victim"},
        {TemporaryOf("page.html", self), "-> victim"}}},
      {"a link and its target",
       [](const std::string& d) {
         Put(d + "/real.html", Old);
         ::symlink("real.html", (d + "/page.html").c_str());
       },
       true,
       {{"page.html", "-> real.html"}, {"real.html", Old + Page}}},
      {"a link to a link in another folder",
       [](const std::string& d) {
         ::mkdir((d + "/far").c_str(), 0700);
         Put(d + "/far/real.html", Old);
         ::symlink("far/real.html", (d + "/middle.html").c_str());
         ::symlink("middle.html", (d + "/page.html").c_str());
       },
       true,
       {{"far", "(folder)"}, {"middle.html", "-> far/real.html"}, {"page.html", "-> middle.html"}}},
      {"temporary files of a killed run, of the page and of an earlier release's note",
       [ended](const std::string& d) {
         Put(d + "/page.html", Old);
         Put(d + "/" + TemporaryOf("page.html", ended), "half a pa");
         Put(d + "/" + TemporaryOf(".page.html.pending", ended), "0 1");
       },
       true,
       {{"page.html", Old + Page}}},
      {"a temporary file of a live run, and names of other programs",
       [live](const std::string& d) {
         Put(d + "/page.html", Old);
         Put(d + "/" + TemporaryOf("page.html", live), "being written");
         Put(d + "/page.html.tmp-x-0", "another program's");
       },
       true,
       {{"page.html", Old + Page},
        {TemporaryOf("page.html", live), "being written"},
        {"page.html.tmp-x-0", "another program's"}}},
      {"a 64 KB disk",
       [big](const std::string& d) { Put(d + "/page.html", big); },
       false,
       {{"page.html", big}},
       {row},
       SmallDisk},
  };
}

TEST(WriterAttacksTest, ThePageIsWholeOrTheFileAsItWas) {
  for (const AttackCase& c : AttackCases()) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    c.setUp(folder);
    FileReportSink sink(std::chrono::milliseconds(500));
    bool written = false;
    {
      const FileSizeLimit limit(c.sizeLimit);
      written = sink.open(folder + "/page.html") && sink.append(c.lines) && sink.close();
    }
    EXPECT_EQ(written, c.written) << c.name;
    Listing listing = ListingOf(folder);
    // The far folder's file, of the link in another folder.
    if (listing.count("far") != 0)
      listing["far/real.html"] = ListingOf(folder + "/far")["real.html"];
    Listing expected = c.expected;
    if (expected.count("far") != 0) expected["far/real.html"] = Old + Page;
    EXPECT_EQ(listing, expected) << c.name;
  }
}

// Kills the process just before the call of the given number, counted over every call of the
// writer that changes the disk; half: a write of that number takes half its bytes first.
FileCalls KillingAt(int target, bool half) {
  auto count = std::make_shared<int>(0);
  const auto reached = [count, target] { return (*count)++ == target; };
  const FileCalls system;
  FileCalls calls;
  calls.createNew = [=](const std::string& path, int mode) {
    if (reached()) std::raise(SIGKILL);
    return system.createNew(path, mode);
  };
  calls.write = [=](int file, const char* bytes, std::size_t count) -> long long {
    if (!reached()) return system.write(file, bytes, count);
    if (half) system.write(file, bytes, count / 2);
    std::raise(SIGKILL);
    return -1;
  };
  calls.sync = [=](int file) {
    if (reached()) std::raise(SIGKILL);
    return system.sync(file);
  };
  calls.keep = [=](int file, const FileKeeping& kept) {
    if (reached()) std::raise(SIGKILL);
    return system.keep(file, kept);
  };
  calls.close = [=](int file) {
    if (reached()) std::raise(SIGKILL);
    return system.close(file);
  };
  calls.renameOver = [=](const std::string& from, const std::string& to) {
    if (reached()) std::raise(SIGKILL);
    return system.renameOver(from, to);
  };
  return calls;
}

// Runs the write in a child killed at the call; true when the child ended without a kill (the
// call number lies beyond the write's last call).
bool RunKilledAt(int call, bool half, const std::function<bool(const FileCalls&)>& write) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(write(KillingAt(call, half)) ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return !WIFSIGNALED(status);
}

// A run killed at each call, with the page opened by its own name and through a link: the file
// then holds the old pages byte for byte or the new page whole, and the next run, which removes
// what the killed one left, appends to exactly that.
TEST(WriterAttacksTest, AKillAtEachCallLeavesTheOldFileOrTheWholePage) {
  const std::string page = "head\r\nrow\r\nrow\r\nfoot\r\n";
  for (const char* name : {"page.html", "link.html"}) {
    for (const bool half : {false, true}) {
      bool ended = false;
      for (int call = 0; !ended; ++call) {
        const std::string at = std::string(name) + (half ? ", half a write at call " : ", call ") +
                               std::to_string(call);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        Put(folder + "/page.html", Old);
        ::symlink("page.html", (folder + "/link.html").c_str());
        const std::string path = folder + "/" + name;
        ended = RunKilledAt(call, half, [&](const FileCalls& calls) {
          FileReportSink sink(FileReportSink::DefaultLockWait, calls);
          return sink.open(path) && sink.append({"head", "row", "row", "foot"}) && sink.close();
        });
        const std::string left = ListingOf(folder)["page.html"];
        EXPECT_TRUE(left == Old || (left == Old + page && call > 0)) << at << ": " << left;
        FileReportSink next;
        ASSERT_TRUE(next.open(path) && next.append({"next"}) && next.close()) << at;
        EXPECT_EQ(ListingOf(folder),
                  (Listing{{"page.html", left + "next\r\n"}, {"link.html", "-> page.html"}}))
            << at;
        if (call > 100) FAIL() << "the write never ends";
      }
    }
  }
}

// The table and the calendar alike: the old file or the new one, and no leftover after the next.
TEST(WriterAttacksTest, AKillAtEachCallOfAWholeFileLeavesTheOldOrTheNew) {
  bool ended = false;
  for (int call = 0; !ended; ++call) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("moscow.csv").toStdString();
    Put(path, "old table");
    ended = RunKilledAt(call, true, [&](const FileCalls& calls) {
      WholeFileWriter file(calls);
      return file.open(path) && file.write("new ") && file.write("table") && file.commit();
    });
    const std::string left = ListingOf(dir.path().toStdString())["moscow.csv"];
    EXPECT_TRUE(left == "old table" || left == "new table") << call << ": " << left;
    ASSERT_TRUE(WriteWholeFile(path, "next"));
    EXPECT_EQ(ListingOf(dir.path().toStdString()), (Listing{{"moscow.csv", "next"}})) << call;
    if (call > 100) FAIL() << "the write never ends";
  }
}

// A replaced file keeps its own permission bits, even those the umask would take away, and (where
// the writer may give it, as root) its owner; a new one gets 0666 less the umask.
TEST(WriterAttacksTest, AReplacedFileKeepsItsOwnModeAndOwnerWhateverTheUmask) {
  constexpr uid_t Other = 65534;  // a user of no file of this test's own
  const mode_t saved = ::umask(027);
  for (const mode_t mode : {0666, 0604, 0600, 0755}) {
    QTemporaryDir dir;
    const std::string page = dir.filePath("page.html").toStdString();
    const std::string table = dir.filePath("moscow.csv").toStdString();
    bool owned = true;  // the files now belong to another user
    for (const std::string& path : {page, table}) {
      Put(path, Old);
      owned = ::chown(path.c_str(), Other, Other) == 0 && owned;
      ::chmod(path.c_str(), mode);
    }
    FileReportSink sink;
    ASSERT_TRUE(sink.open(page) && sink.append({"new"}) && sink.close());
    ASSERT_TRUE(WriteWholeFile(table, "new"));
    for (const std::string& path : {page, table}) {
      struct stat status {};
      ASSERT_EQ(::stat(path.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, mode) << path << " " << std::oct << mode;
      if (owned) {
        EXPECT_EQ(status.st_uid, Other) << path;
      }
    }
    const std::string made = dir.filePath("made.csv").toStdString();
    ASSERT_TRUE(WriteWholeFile(made, "new"));
    struct stat status {};
    ASSERT_EQ(::stat(made.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
  }
  ::umask(saved);
}

}  // namespace
}  // namespace ortivo
