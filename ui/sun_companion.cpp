#include "ui/sun_companion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "present/sight_lines.h"
#include "present/sun_lines.h"
#include "ui/announced_label.h"
#include "ui/utf8.h"

namespace ortivo {

namespace {

constexpr int FieldLength = 8;  // characters, as the page's fields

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

// A panel's lines under its fields, the refusal alone where there is one, and what a screen reader
// says of them, once.
void ShowAnswer(AnnouncedLabel& shown, const std::vector<std::string>& lines,
                const std::optional<std::string>& error, const std::string& spoken) {
  QStringList texts;
  if (error) texts << FromUtf8(*error);
  for (const std::string& line : lines) texts << FromUtf8(line);
  shown.setText(texts.join('\n'));
  shown.show();
  shown.speak(FromUtf8(spoken));
}

AnnouncedLabel* AddLines(QVBoxLayout& layout, QWidget& panel, const QString& objectName) {
  auto* lines = new AnnouncedLabel(&panel);
  lines->setObjectName(objectName);
  lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lines->setTextFormat(Qt::PlainText);
  lines->hide();
  layout.addWidget(lines);
  return lines;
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
  // The panels side by side, each as high as its lines: a sight's lines fill a screen's height.
  auto* panels = new QHBoxLayout;
  panels->addWidget(createBearingPanel(startTime), 0, Qt::AlignTop);
  panels->addWidget(createSightPanel(startTime), 0, Qt::AlignTop);
  layout->addLayout(panels);
  layout->addStretch();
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
  bearingLines_ = AddLines(*layout, *panel, "BearingLines");
  connect(bearingButton_, &QPushButton::clicked, this, &SunCompanion::computeBearing);
  for (QLineEdit* field : {time_, compass_, variation_}) {
    connect(field, &QLineEdit::returnPressed, this, &SunCompanion::computeBearing);
  }
  return panel;
}

QWidget* SunCompanion::createSightPanel(const QString& startTime) {
  const SightPanelTexts texts;
  auto* panel = new QGroupBox(FromUtf8(texts.title));
  panel->setObjectName("SightPanel");
  auto* layout = new QVBoxLayout(panel);
  auto* hint = new QLabel(FromUtf8(texts.hint));
  hint->setWordWrap(true);
  layout->addWidget(hint);
  auto* form = new QFormLayout;
  sightTime_ = AddField(*form, texts.time, "SightTime");
  sightTime_->setText(startTime);
  sightAltitude_ = AddField(*form, texts.altitude, "SightAltitude");
  sightLimb_ = new QComboBox;
  sightLimb_->setObjectName("SightLimb");
  sightLimb_->setAccessibleName(FromUtf8(texts.limb));
  for (const auto& [word, name] : SightLimbChoices)
    sightLimb_->addItem(FromUtf8(name), FromUtf8(word));
  auto* limbCaption = new QLabel(FromUtf8(texts.limb));
  limbCaption->setBuddy(sightLimb_);
  form->addRow(limbCaption, sightLimb_);
  sightIndex_ = AddField(*form, texts.indexCorrection, "SightIndex");
  sightHeight_ = AddField(*form, texts.height, "SightHeight");
  sightTemperature_ = AddField(*form, texts.temperature, "SightTemperature");
  sightPressure_ = AddField(*form, texts.pressure, "SightPressure");
  layout->addLayout(form);
  sightNoon_ = new QCheckBox(FromUtf8(texts.noon));
  sightNoon_->setObjectName("SightNoon");
  layout->addWidget(sightNoon_);
  auto* button = new QPushButton(FromUtf8(texts.button));
  button->setObjectName("SightCompute");
  layout->addWidget(button, 0, Qt::AlignLeft);
  sightLines_ = AddLines(*layout, *panel, "SightLines");
  connect(button, &QPushButton::clicked, this, &SunCompanion::computeSight);
  for (QLineEdit* field :
       {sightTime_, sightAltitude_, sightIndex_, sightHeight_, sightTemperature_, sightPressure_}) {
    connect(field, &QLineEdit::returnPressed, this, &SunCompanion::computeSight);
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
  ShowAnswer(*bearingLines_, answer.lines, answer.error, SpokenSunAnswer(answer));
}

void SunCompanion::computeSight() {
  const std::string time = sightTime_->text().toStdString(),
                    altitude = sightAltitude_->text().toStdString(),
                    limb = sightLimb_->currentData().toString().toStdString(),
                    index = sightIndex_->text().toStdString(),
                    height = sightHeight_->text().toStdString(),
                    temperature = sightTemperature_->text().toStdString(),
                    pressure = sightPressure_->text().toStdString();
  const SightAnswer answer = AnswerSightPanelOfFields(host_.fieldTexts(),
                                                      {.time = time,
                                                       .altitude = altitude,
                                                       .limb = limb,
                                                       .indexCorrection = index,
                                                       .height = height,
                                                       .temperature = temperature,
                                                       .pressure = pressure,
                                                       .noon = sightNoon_->isChecked()},
                                                      host_.decimalSeparator());
  ShowAnswer(*sightLines_, answer.lines, answer.error,
             answer.error ? *answer.error : answer.interceptLine);
}

}  // namespace ortivo
