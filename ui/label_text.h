// Writing a label of the window: the labels size themselves to their text.
#pragma once

class QLabel;
class QString;

namespace ortivo {

void SetLabelText(QLabel& label, const QString& text);

// A result line: without text it is hidden, so that a screen reader finds no empty line.
void SetLineText(QLabel& line, const QString& text);

}  // namespace ortivo
