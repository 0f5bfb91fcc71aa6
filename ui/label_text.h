// Writing a label of the window: the labels size themselves to their text.
#pragma once

class QLabel;
class QString;

namespace ortivo {

void SetLabelText(QLabel& label, const QString& text);

}  // namespace ortivo
