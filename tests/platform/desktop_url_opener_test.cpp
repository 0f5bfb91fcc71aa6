// The desktop's opener, with stand-ins for xdg-open: a script that ends as a browser would, and a
// program that is not there.
#include "platform/desktop_url_opener.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace ortivo {
namespace {

constexpr int Waited = 10000;  // ms: a stand-in ends within it

class DesktopUrlOpenerTest : public ::testing::Test {
 protected:
  // A stand-in opener: records the address it was given, then exits with the status.
  QString opener(int status) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("opener%1").arg(status));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                     .arg(given(), QString::number(status))
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  QString given() const { return QDir(folder.path()).filePath(QStringLiteral("given")); }
  QByteArray givenAddress() const {
    QFile file(given());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Opens the address and waits until the opener has ended or reported a failure.
  bool fails(const QString& program) {
    bool failed = false;
    DesktopUrlOpener(program).open(url, [&failed] { failed = true; });
    QTest::qWaitFor([&] { return failed || !givenAddress().isEmpty(); }, Waited);
    QTest::qWait(100);  // the end of the opener is reported after its output
    return failed;
  }

  QTemporaryDir folder;
  const QUrl url = QUrl::fromLocalFile(QString::fromUtf8("/opt/Морские карты/cities.html"));
};

TEST_F(DesktopUrlOpenerTest, AnOpenerThatSucceedsReportsNothing) {
  EXPECT_FALSE(fails(opener(0)));
  EXPECT_EQ(givenAddress(), url.toEncoded());
}

TEST_F(DesktopUrlOpenerTest, AnOpenerThatFindsNoBrowserIsAFailure) {
  EXPECT_TRUE(fails(opener(3)));  // xdg-open's status when no method to open is available
  EXPECT_EQ(givenAddress(), url.toEncoded());
}

TEST_F(DesktopUrlOpenerTest, NoOpenerAtAllIsAFailure) {
  EXPECT_TRUE(fails(QDir(folder.path()).filePath(QStringLiteral("nothing-here"))));
}

}  // namespace
}  // namespace ortivo
