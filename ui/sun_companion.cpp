#include "ui/sun_companion.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "present/sun_lines.h"
#include "ui/announced_label.h"
#include "ui/utf8.h"

namespace ortivo {

namespace {

constexpr int FieldLength = 8;     // characters, as the page's fields
constexpr int MinimumWidth = 480;  // pixels: the lines of a compass check on one line each

// A field of a panel with its caption, which also names it to a screen reader.
QLineEdit* AddField(QFormLayout& form, std::string_view caption, const QString& objectName) {
  auto* field = new QLineEdit;
  field->setObjectName(objectName);
  field->setMaxLength(FieldLength);
  field->setAccessibleName(FromUtf8(caption));
  auto* label = new QLabel(FromUtf8(caption));
  label->setBuddy(field);
  form.addRow(label, field);
  return field;
}

}  // namespace

SunCompanion::SunCompanion(CompanionHost host, const QString& startTime, const FontFamilies& fonts,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), host_(std::move(host)) {
  setObjectName("SunCompanion");
  setWindowTitle(FromUtf8(CompanionWindowTitle));
  setFont(DialogFont(fonts));
  auto* layout = new QVBoxLayout(this);
  auto* hint = new QLabel(FromUtf8(SunPanelTexts{}.hint));
  hint->setWordWrap(true);
  layout->addWidget(hint);
  layout->addWidget(createBearingPanel(startTime));
  layout->addStretch();
  setMinimumWidth(MinimumWidth);
  auto* back = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(back, &QShortcut::activated, this, [this] { host_.back(); });
}

QWidget* SunCompanion::createBearingPanel(const QString& startTime) {
  const SunPanelTexts texts;
  auto* panel = new QGroupBox(FromUtf8(texts.title));
  panel->setObjectName("BearingPanel");
  auto* layout = new QVBoxLayout(panel);
  auto* form = new QFormLayout;
  time_ = AddField(*form, texts.time, "BearingTime");
  time_->setText(startTime);
  compass_ = AddField(*form, texts.compass, "BearingCompass");
  variation_ = AddField(*form, texts.variation, "BearingVariation");
  layout->addLayout(form);
  bearingButton_ = new QPushButton(FromUtf8(texts.button));
  bearingButton_->setObjectName("BearingCompute");
  layout->addWidget(bearingButton_, 0, Qt::AlignLeft);
  bearingLines_ = new AnnouncedLabel(panel);
  bearingLines_->setObjectName("BearingLines");
  bearingLines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  bearingLines_->setTextFormat(Qt::PlainText);
  bearingLines_->hide();
  layout->addWidget(bearingLines_);
  connect(bearingButton_, &QPushButton::clicked, this, &SunCompanion::computeBearing);
  for (QLineEdit* field : {time_, compass_, variation_}) {
    connect(field, &QLineEdit::returnPressed, this, &SunCompanion::computeBearing);
  }
  return panel;
}

void SunCompanion::bringForward() {
  show();
  raise();
  activateWindow();
  time_->setFocus(Qt::OtherFocusReason);
}

void SunCompanion::computeBearing() {
  const SunAnswer answer = AnswerSunPanelOfFields(
      host_.fieldTexts(), time_->text().toStdString(), compass_->text().toStdString(),
      variation_->text().toStdString(), host_.decimalSeparator());
  QStringList lines;
  if (answer.error) lines << FromUtf8(*answer.error);
  for (const std::string& line : answer.lines) lines << FromUtf8(line);
  bearingLines_->setText(lines.join('\n'));
  bearingLines_->show();
  bearingLines_->speak(FromUtf8(SpokenSunAnswer(answer)));
}

}  // namespace ortivo
