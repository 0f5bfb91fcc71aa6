#include "platform/decimal_separator.h"

#include <QLocale>

namespace ortivo {

namespace {

constexpr char FallbackSeparator = '.';
constexpr char16_t LastAscii = 0x7F;

}  // namespace

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() != 1 || point.front().unicode() > LastAscii) return FallbackSeparator;
  return static_cast<char>(point.front().unicode());
}

}  // namespace ortivo
