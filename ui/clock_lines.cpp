#include "ui/clock_lines.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace ortivo {

namespace {

constexpr char DatePrefix[] = "Сегодня ";
constexpr char ClockPrefix[] = "Время ";
constexpr QChar Quote = u'\'';
constexpr QChar TimeZoneLetter = u't';

// The long time format without its time-zone field: every unquoted "t" goes, with the spaces it
// leaves at the ends or doubled.
QString LongTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == Quote) quoted = !quoted;
    if (quoted || c != TimeZoneLetter) kept += c;
  }
  return kept.simplified();
}

}  // namespace

QString DateLine(const QDate& date, const QLocale& locale) {
  return QString::fromUtf8(DatePrefix) + locale.toString(date, QLocale::ShortFormat);
}

QString ClockLine(const QTime& time, const QLocale& locale) {
  return QString::fromUtf8(ClockPrefix) + locale.toString(time, LongTimeFormat(locale));
}

}  // namespace ortivo
