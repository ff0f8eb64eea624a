#pragma once
// Qt's own Italian translations for the standard dialogs and buttons (the colour dialog,
// the message boxes' standard buttons with their keyboard letters), loaded once by every
// program of the suite right after its QApplication is made.
class QCoreApplication;

namespace ui {

// Installs Qt's Italian catalogues (qtbase_it and the others Qt ships beside it) from Qt's
// translations folder.  True when the base catalogue was found and installed; without it
// the standard dialogs stay in English and the program goes on.  A second call adds
// nothing.
bool CaricaTraduzioniQt(QCoreApplication& app);

}  // namespace ui
