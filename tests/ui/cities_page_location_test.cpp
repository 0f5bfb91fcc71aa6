// Where the program finds its page of city coordinates: beside itself in a build tree, in the
// data folder of an install.
#include "platform/cities_page_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ortivo {
namespace {

class CitiesPageLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("libexec/ortivo"));
    ASSERT_TRUE(QDir(root.path()).mkpath("share/ortivo"));
  }
  QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
  void touch(const QString& relative) const {
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir root;
};

TEST_F(CitiesPageLocationTest, ThePageBesideTheProgramComesFirst) {
  touch("libexec/ortivo/cities.html");
  touch("share/ortivo/cities.html");
  EXPECT_EQ(CitiesPagePath(path("libexec/ortivo")), path("libexec/ortivo/cities.html"));
}

TEST_F(CitiesPageLocationTest, AnInstalledProgramFindsItInTheDataFolder) {
  touch("share/ortivo/cities.html");
  EXPECT_EQ(CitiesPagePath(path("libexec/ortivo")), path("share/ortivo/cities.html"));
}

TEST_F(CitiesPageLocationTest, AFolderOfThePagesNameIsNoPage) {
  ASSERT_TRUE(QDir(root.path()).mkpath("libexec/ortivo/cities.html"));
  EXPECT_EQ(CitiesPagePath(path("libexec/ortivo")), path("share/ortivo/cities.html"));
}

}  // namespace
}  // namespace ortivo
