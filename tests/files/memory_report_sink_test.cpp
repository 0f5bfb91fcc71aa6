#include "files/memory_report_sink.h"

#include <gtest/gtest.h>

#include <string>

#include "files/file_report_sink.h"
#include "files/windows_1251.h"

namespace ortivo {
namespace {

TEST(MemoryReportSinkTest, HoldsTheFilesBytesOfThePage) {
  MemoryReportSink page;
  EXPECT_FALSE(page.append({"before open"}));
  ASSERT_TRUE(page.open("-"));
  EXPECT_TRUE(page.append({"Дата ё «Ё»", "</font></h3><br><br>\r\n"}));
  EXPECT_TRUE(page.append({""}));
  EXPECT_TRUE(page.append({}));
  EXPECT_TRUE(page.close());
  EXPECT_EQ(page.bytes(), std::string("\xC4\xE0\xF2\xE0 \xB8 \xAB\xA8\xBB\r\n"
                                      "</font></h3><br><br>\r\n\r\n"
                                      "\r\n"));
}

TEST(MemoryReportSinkTest, AnUnencodableCharacterEndsThePageAtItsLastWholePiece) {
  MemoryReportSink page;
  ASSERT_TRUE(page.open("-"));
  EXPECT_TRUE(page.append({"head"}));
  EXPECT_FALSE(page.append({"a whole line", "snow \u2603 man"}));
  EXPECT_FALSE(page.append({"later"}));
  EXPECT_TRUE(page.close());
  EXPECT_EQ(page.bytes(), "head\r\n");
  // A new page starts afresh.
  ASSERT_TRUE(page.open("-"));
  EXPECT_TRUE(page.append({"next"}));
  EXPECT_EQ(page.bytes(), "next\r\n");
}

}  // namespace
}  // namespace ortivo
