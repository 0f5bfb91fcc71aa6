#include "files/windows_1251.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <optional>
#include <string>

namespace ortivo {
namespace {

constexpr char Windows1251[] = "windows-1251";
// Qt drops the zero-width no-break space (a byte-order mark) without an error; the table refuses it
// as it refuses every character the code page lacks. No page line holds one.
constexpr char32_t ByteOrderMark = 0xFEFF;

// The bytes Qt's own converter gives for a UTF-8 text, or none when it cannot encode it.
std::optional<std::string> QtBytes(const std::string& utf8) {
  const QString text = QString::fromUtf8(utf8);
  if (text.toUtf8() != QByteArray::fromStdString(utf8)) return std::nullopt;  // not UTF-8
  QStringEncoder encoder(Windows1251);
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes.toStdString();
}

std::optional<std::string> TableBytes(const std::string& utf8) {
  std::string out = "kept";
  if (!AppendWindows1251(utf8, out)) {
    EXPECT_EQ(out, "kept") << utf8;
    return std::nullopt;
  }
  return out.substr(4);
}

std::string Utf8Of(char16_t character) { return QString(QChar(character)).toUtf8().toStdString(); }

TEST(Windows1251Test, EveryCharacterOfThePlaneEncodesAsQtEncodesIt) {
  int encodable = 0;
  for (char32_t character = 0; character <= 0xFFFF; ++character) {
    if (character >= 0xD800 && character <= 0xDFFF) continue;  // surrogates are no characters
    const std::string utf8 = Utf8Of(static_cast<char16_t>(character));
    const std::optional<std::string> expected =
        character == ByteOrderMark ? std::nullopt : QtBytes(utf8);
    ASSERT_EQ(TableBytes(utf8), expected) << std::hex << static_cast<int>(character);
    if (expected) ++encodable;
  }
  // One character for each of the code page's bytes (0x98, undefined, holds U+0098).
  EXPECT_EQ(encodable, 256);
}

TEST(Windows1251Test, TextsEncodeAsQtEncodesThemOrFailAsItFails) {
  const std::string texts[] = {
      "",
      "<td><h3 align=center>-23,28</td><td><h3 align=center>N 134,61 E</td></tr>",
      "Расчет восхода и захода Солнца ''№ 1'' — «ёЁ» €",
      "snow \u2603 man",
      "face \U0001F600",
      "\x80 a lone continuation byte",
      "\xC0\xAF an overlong slash",
      "\xED\xA0\x80 a surrogate",
      "a cut sequence \xD0",
      "\xF4\x90\x80\x80 beyond the last plane",
  };
  for (const std::string& text : texts) EXPECT_EQ(TableBytes(text), QtBytes(text)) << text;
}

}  // namespace
}  // namespace ortivo
