#include "platform/decimal_separator.h"

#include <QLocale>

#include "engine/arithmetic.h"

namespace ortivo {

char DecimalSeparatorOf(const QLocale& locale) {
  return DecimalSeparatorOfText(locale.decimalPoint().toStdString());
}

}  // namespace ortivo
