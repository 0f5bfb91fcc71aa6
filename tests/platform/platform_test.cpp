// The desktop services of the platform layer that can be exercised without a desktop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <ostream>

#include "platform/decimal_separator.h"
#include "platform/internet_shortcut.h"
#include "platform/lock_file_instance_lock.h"
#include "platform/message_box_dialogs.h"
#include "platform/us_keyboard.h"
#include "platform/us_keymap.h"

namespace ortivo {
namespace {

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QString path(const char* name = "ortivo.lock") const {
    return QDir(folder.path()).filePath(QString::fromLatin1(name));
  }
  void write(const QString& file, const QByteArray& content) const {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }
  // The content of a lock file as a live instance writes it.
  QByteArray liveLockContent() const {
    LockFileInstanceLock live({path("live.lock")});
    EXPECT_TRUE(live.tryAcquire());
    QFile file(path("live.lock"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  QTemporaryDir folder;
};

TEST_F(InstanceLockTest, TheSecondInstanceIsRefusedUntilTheFirstEnds) {
  auto first = std::make_unique<LockFileInstanceLock>(QStringList{path()});
  ASSERT_TRUE(first->tryAcquire());
  LockFileInstanceLock second({path()});
  EXPECT_FALSE(second.tryAcquire());
  first.reset();
  EXPECT_TRUE(second.tryAcquire());
}

// The process id of a child that has already ended.
qint64 DeadProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// The lock file's content with another process id in its first line.
QByteArray WithProcessId(QByteArray content, qint64 pid) {
  const qsizetype endOfPid = content.indexOf('\n');
  EXPECT_GT(endOfPid, 0);
  return content.replace(0, endOfPid, QByteArray::number(pid));
}

TEST_F(InstanceLockTest, AStaleOrUnreadableLockIsTakenOver) {
  const QByteArray live = liveLockContent();
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"left by a dead process", WithProcessId(live, DeadProcessId())},
      {"naming a live process of another program", WithProcessId(live, 1)},
      {"empty", ""},
      {"garbage", "garbage\n"},
      {"binary", QByteArray("\xff\xfe\x00\x01\n\x7f", 6)},
      {"a process id alone", QByteArray::number(getpid())},
  };
  for (const auto& c : cases) {
    write(path(), c.content);
    LockFileInstanceLock next({path()});
    EXPECT_TRUE(next.tryAcquire()) << c.name;
    LockFileInstanceLock third({path()});
    EXPECT_FALSE(third.tryAcquire()) << c.name;  // the lock is really held now
  }
}

TEST_F(InstanceLockTest, ALockFileStillBeingWrittenByALiveProcessRefusesTheStart) {
  write(path(), "");
  const int holder = ::open(QFile::encodeName(path()).constData(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  LockFileInstanceLock second({path()});
  EXPECT_FALSE(second.tryAcquire());
  ::close(holder);
  EXPECT_TRUE(second.tryAcquire());
}

TEST_F(InstanceLockTest, AFolderInTheLocksPlaceIsLeftAloneAndTheNextPlaceIsUsed) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("ortivo.lock/kept"));
  LockFileInstanceLock first({path(), path("second.lock")});
  EXPECT_TRUE(first.tryAcquire());
  LockFileInstanceLock second({path(), path("second.lock")});
  EXPECT_FALSE(second.tryAcquire());
  EXPECT_TRUE(QDir(path()).exists("kept"));
  // With no other place the program starts without a lock.
  LockFileInstanceLock only({path()});
  EXPECT_TRUE(only.tryAcquire());
  EXPECT_TRUE(QDir(path()).exists("kept"));
}

TEST_F(InstanceLockTest, WhereNoLockCanBeMadeTheProgramStarts) {
  write(path("plain"), "a file where the folder should be");
  const QStringList unusable[] = {{"/proc/ortivo.lock"}, {path("plain") + "/ortivo.lock"}, {}};
  for (const QStringList& paths : unusable) {
    LockFileInstanceLock lock(paths);
    EXPECT_TRUE(lock.tryAcquire()) << paths.join(' ').toStdString();
  }
  // An unusable place does not stop the next one from working.
  LockFileInstanceLock first({"/proc/ortivo.lock", path()});
  EXPECT_TRUE(first.tryAcquire());
  LockFileInstanceLock second({path()});
  EXPECT_FALSE(second.tryAcquire());
}

// A starting instance has created the file and not yet taken its lock: the next one takes the
// lock of that same file instead of replacing it, so the first then finds it held.
TEST_F(InstanceLockTest, ALockFileBeingCreatedIsNeverReplacedSoOnlyOneInstanceStarts) {
  const int starting =
      ::open(QFile::encodeName(path()).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(starting, 0);
  struct stat created {};
  ASSERT_EQ(::fstat(starting, &created), 0);
  LockFileInstanceLock next({path()});
  ASSERT_TRUE(next.tryAcquire());
  struct stat now {};
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &now), 0);
  EXPECT_EQ(now.st_ino, created.st_ino);
  EXPECT_NE(::flock(starting, LOCK_EX | LOCK_NB), 0);  // the first instance is refused
  ::close(starting);
}

// Instances started at once: exactly one runs.
TEST_F(InstanceLockTest, InstancesStartedTogetherNeverRunTwo) {
  constexpr int Instances = 6;
  for (int round = 0; round < 20; ++round) {
    int results[2];
    int hold[2];
    ASSERT_EQ(::pipe(results), 0);
    ASSERT_EQ(::pipe(hold), 0);
    pid_t children[Instances];
    for (pid_t& child : children) {
      child = fork();
      if (child == 0) {
        ::close(results[0]);
        ::close(hold[1]);
        LockFileInstanceLock lock({path()});
        const char started = lock.tryAcquire() ? '1' : '0';
        (void)!::write(results[1], &started, 1);
        char wait = 0;
        (void)!::read(hold[0], &wait, 1);  // runs until the test lets it end
        _exit(0);
      }
    }
    ::close(results[1]);
    ::close(hold[0]);
    int started = 0;
    char result = 0;
    for (int i = 0; i < Instances && ::read(results[0], &result, 1) == 1; ++i) {
      started += result == '1';
    }
    ::close(hold[1]);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    ::close(results[0]);
    EXPECT_EQ(started, 1) << "round " << round;
  }
}

// Another user could make a folder in the temporary folder, or write into one shared with all,
// and plant a lock there: such a folder holds no lock, and the next place is used.
TEST_F(InstanceLockTest, OnlyAFolderOfTheUsersOwnHoldsTheLock) {
  const QString shared = QDir(folder.path()).filePath("shared");
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QString planted = QDir(shared).filePath("ortivo.lock");
  write(planted, WithProcessId(liveLockContent(), DeadProcessId()));
  const QByteArray plantedContent = [&] {
    QFile file(planted);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }();
  const QStringList places = {planted, path()};
  LockFileInstanceLock first(places);
  ASSERT_TRUE(first.tryAcquire());
  LockFileInstanceLock second(places);
  EXPECT_FALSE(second.tryAcquire());  // the lock is in the second place
  QFile kept(planted);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), plantedContent);
  const int probe = ::open(QFile::encodeName(planted).constData(), O_RDONLY);
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0);  // nobody holds the planted file
  ::close(probe);
  // As root the test can also give a folder to another user.
  if (::geteuid() == 0) {
    const QString foreign = QDir(folder.path()).filePath("foreign");
    ASSERT_TRUE(QDir().mkdir(foreign));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 12345, 12345), 0);
    LockFileInstanceLock inForeign({QDir(foreign).filePath("ortivo.lock")});
    EXPECT_TRUE(inForeign.tryAcquire());  // no lock, and no refusal
    EXPECT_FALSE(QFile::exists(QDir(foreign).filePath("ortivo.lock")));
  }
}

TEST_F(InstanceLockTest, TheFallbackFolderIsMadeForTheUserAloneAndNamedByTheUserId) {
  const QString own = QDir(folder.path()).filePath(QStringLiteral("ortivo-%1").arg(::geteuid()));
  LockFileInstanceLock first({QDir(own).filePath("ortivo.lock")});
  ASSERT_TRUE(first.tryAcquire());
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(status.st_uid, ::geteuid());
  LockFileInstanceLock second({QDir(own).filePath("ortivo.lock")});
  EXPECT_FALSE(second.tryAcquire());
  EXPECT_EQ(
      LockFileInstanceLock::DefaultPaths().back(),
      QDir(QDir::tempPath()).filePath(QStringLiteral("ortivo-%1/ortivo.lock").arg(::geteuid())));
}

TEST_F(InstanceLockTest, TheDefaultPlacesEndInTheTemporaryFolder) {
  const QStringList paths = LockFileInstanceLock::DefaultPaths();
  ASSERT_FALSE(paths.isEmpty());
  EXPECT_TRUE(paths.back().startsWith(QDir::tempPath()));
  EXPECT_TRUE(paths.back().endsWith(".lock"));
}

TEST(InternetShortcutTest, TwoLinesEndedByCarriageReturnAndLineFeed) {
  EXPECT_EQ(InternetShortcutText(QUrl("http://club.example.org/nav/koord2.php")),
            QByteArray("[InternetShortcut]\r\nURL=http://club.example.org/nav/koord2.php\r\n"));
}

TEST(InternetShortcutTest, AFolderThatCannotHoldTheFileIsAFailure) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = QDir(folder.path()).filePath("plain");
  QFile blocker(file);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QUrl url("http://club.example.org/nav/koord2.php");
  EXPECT_FALSE(WriteInternetShortcut(file, url));
  EXPECT_FALSE(WriteInternetShortcut("/proc/self", url));
  // A folder named like the file stands in its place.
  ASSERT_TRUE(QDir(folder.path()).mkdir("TEMP.URL"));
  EXPECT_FALSE(WriteInternetShortcut(folder.path(), url));
}

struct KeyCase {
  quint32 keycode;  // evdev code + 8
  bool shift;
  char32_t character;
};

TEST(UsKeymapTest, PhysicalKeysGiveTheirUsCharacters) {
  const std::unique_ptr<UsKeymap> keymap = UsKeymap::Create();
  ASSERT_NE(keymap, nullptr);
  for (const KeyCase k :
       {KeyCase{57, false, U'n'}, KeyCase{57, true, U'N'}, KeyCase{39, false, U's'},
        KeyCase{26, false, U'e'}, KeyCase{25, false, U'w'}, KeyCase{10, false, U'1'},
        KeyCase{19, false, U'0'}, KeyCase{20, false, U'-'}, KeyCase{15, false, U'6'},
        KeyCase{16, false, U'7'}, KeyCase{22, false, U'\b'}, KeyCase{50, false, 0}}) {
    EXPECT_EQ(keymap->character(k.keycode, k.shift), k.character) << k.keycode;
  }
}

TEST(UsKeyboardTest, AKeyOfARussianLayoutTypesItsUsCharacter) {
  UsKeyboard keyboard;
  keyboard.switchToUsEnglish();
  QLineEdit edit;
  // The key N of a Russian layout types "т"; its keycode is that of N.
  QKeyEvent russianN(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 57, 0, 0,
                     QString::fromUtf8("т"));
  QApplication::sendEvent(&edit, &russianN);
  QKeyEvent russianShiftE(QEvent::KeyPress, Qt::Key_unknown, Qt::ShiftModifier, 26, 0, 0,
                          QString::fromUtf8("У"));
  QApplication::sendEvent(&edit, &russianShiftE);
  // Without a keycode the text stands as it is.
  QKeyEvent synthetic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ж"));
  QApplication::sendEvent(&edit, &synthetic);
  EXPECT_EQ(edit.text(), QString::fromUtf8("nEж"));
}

struct ModifiedKeyCase {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  const char* russian;  // what the key N types on a Russian layout with these modifiers
  const char* us;
};
void PrintTo(const ModifiedKeyCase& testCase, std::ostream* os) { *os << testCase.name; }

class UsKeyboardModifiedTest : public ::testing::TestWithParam<ModifiedKeyCase> {};

TEST_P(UsKeyboardModifiedTest, WithAltOrMetaTheKeyTypesItsUsCharacter) {
  UsKeyboard keyboard;
  keyboard.switchToUsEnglish();
  QLineEdit edit;
  const ModifiedKeyCase& k = GetParam();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, k.modifiers, 57, 0, 0,
                  QString::fromUtf8(k.russian));
  QApplication::sendEvent(&edit, &press);
  EXPECT_EQ(edit.text(), QString::fromLatin1(k.us));
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, UsKeyboardModifiedTest,
    ::testing::Values(ModifiedKeyCase{"Alt", Qt::AltModifier, "т", "n"},
                      ModifiedKeyCase{"AltShift", Qt::AltModifier | Qt::ShiftModifier, "Т", "N"},
                      ModifiedKeyCase{"Meta", Qt::MetaModifier, "т", "n"}),
    [](const ::testing::TestParamInfo<ModifiedKeyCase>& info) { return info.param.name; });

TEST(DecimalSeparatorTest, TheLocalesPointOrAPeriod) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  // The Arabic decimal separator is no ASCII character.
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}

struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  int width = 0;
  qint64 windowIcon = 0;  // its cache key
};

// Once the box's own event loop runs, records the box and presses the button with the given text.
void AnswerNextBox(ShownBox& shown, const QString& press) {
  QTimer::singleShot(0, [&shown, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.icon = box->icon();
    shown.width = box->width();
    shown.windowIcon = box->windowIcon().cacheKey();
    for (QAbstractButton* button : box->buttons()) shown.buttons << button->text();
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == press) button->click();
    }
  });
}

TEST(MessageBoxDialogsTest, WarningHasTheExclamationIconOneOkAndTheProgramTitle) {
  MessageBoxDialogs dialogs{QIcon()};
  ShownBox shown;
  AnswerNextBox(shown, "OK");
  dialogs.showWarning(nullptr, QString::fromUtf8("Карамба!\nВ году 12 месяцев!"));
  EXPECT_EQ(shown.title, QString::fromUtf8("ЛБ \"Румбель-2008\""));
  EXPECT_EQ(shown.text, QString::fromUtf8("Карамба!\nВ году 12 месяцев!"));
  EXPECT_EQ(shown.icon, QMessageBox::Warning);
  EXPECT_EQ(shown.buttons, QStringList{"OK"});
}

QIcon RedSquare() {
  QPixmap square(16, 16);
  square.fill(Qt::red);
  return QIcon(square);
}

// The title in a bold title-bar font, beside a title bar's icon and three buttons of 24 pixels at
// the least.
int TitleBarWidth(const QString& title) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + 4 * 24;
}

TEST(MessageBoxDialogsTest, EveryBoxCarriesTheWindowIconAndIsWideEnoughForItsTitle) {
  const QIcon icon = RedSquare();
  MessageBoxDialogs dialogs(icon);
  const int titleBar = TitleBarWidth(QString::fromUtf8("ЛБ \"Румбель-2008\""));
  ShownBox warning;
  AnswerNextBox(warning, "OK");
  dialogs.showWarning(nullptr, QString::fromUtf8("Карамба!\nВ году 12 месяцев!"));
  EXPECT_EQ(warning.windowIcon, icon.cacheKey());
  EXPECT_GE(warning.width, titleBar);
  ShownBox question;
  AnswerNextBox(question, QString::fromUtf8("Нет"));
  dialogs.askYesNo(nullptr, QString::fromUtf8("Хотите сойти с борта ?"));
  EXPECT_EQ(question.windowIcon, icon.cacheKey());
  EXPECT_GE(question.width, titleBar);
}

TEST(MessageBoxDialogsTest, QuestionAnswersYesOnlyForDa) {
  MessageBoxDialogs dialogs{QIcon()};
  for (const char* press : {"Да", "Нет"}) {
    ShownBox shown;
    AnswerNextBox(shown, QString::fromUtf8(press));
    const bool yes = dialogs.askYesNo(nullptr, QString::fromUtf8("Хотите сойти с борта ?"));
    EXPECT_EQ(yes, QString::fromUtf8(press) == QString::fromUtf8("Да"));
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(shown.title, QString::fromUtf8("ЛБ \"Румбель-2008\""));
    EXPECT_EQ(shown.buttons.size(), 2);
    EXPECT_TRUE(shown.buttons.contains(QString::fromUtf8("Да")));
    EXPECT_TRUE(shown.buttons.contains(QString::fromUtf8("Нет")));
  }
}

}  // namespace
}  // namespace ortivo
