#include "ui/clock_lines.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include "present/window_texts.h"
#include "ui/utf8.h"

namespace ortivo {

namespace {

constexpr QChar Quote = u'\'';
constexpr QChar TimeZoneLetter = u't';

// The C and POSIX locales name no country and write the date with English month names; the
// program then takes the Russian formats of its own texts. Every other locale is the user's choice.
QLocale FormatsOf(const QLocale& locale) {
  return locale.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : locale;
}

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
  return FromUtf8(DatePrefix) + FormatsOf(locale).toString(date, QLocale::ShortFormat);
}

QString ClockLine(const QTime& time, const QLocale& locale) {
  const QLocale formats = FormatsOf(locale);
  return FromUtf8(ClockPrefix) + formats.toString(time, LongTimeFormat(formats));
}

}  // namespace ortivo
