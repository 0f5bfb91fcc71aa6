// The decimal separator of the regional settings, as the number text takes it.
#pragma once

class QLocale;

namespace ortivo {

// The locale's decimal point when it is one ASCII character, else a period.
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace ortivo
