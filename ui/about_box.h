// The about box "spr": the name of the calculation, the version, a short description with the
// contact address and the maker's notice. A window of its own, without an owner, shown beside the
// main window. OK or Escape discards it; its own close button ends the program. To a screen
// reader it is a dialog, whose texts are read when it opens.
#pragma once

#include <QWidget>

#include "present/about_box_layout.h"  // the object names the box's behaviour depends on

namespace ortivo {

class AboutBox : public QWidget {
  Q_OBJECT

 public:
  AboutBox();

 signals:
  // The box was closed by its close button, Alt+F4 or the desktop: the whole program ends.
  void programEndRequested();
  // OK was pressed: the box is hidden and deletes itself; the program goes on.
  void dismissed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void dismiss();
};

}  // namespace ortivo
