#pragma once
// What every window needs between the suite's 8-bit texts and Qt: the one conversion from
// Windows-1252 bytes to a QString and back, a long text (a path) fitted to a label, and the
// hourglass shown during a long step.
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

class QFontMetrics;
class QLabel;

namespace plat {

// Windows-1252 bytes as a QString for display (every byte one character).
QString QTesto(std::string_view cp1252);
// A QString as Windows-1252 bytes (a character outside the code page becomes '?').
std::string Cp1252(const QString& testo);

// A text broken into lines no wider than `larghezza` pixels: at blanks where it can, else
// right after a path separator ("\\" or "/"), else between any two characters; a line end in
// the text is kept.  At most `righe` lines: what does not fit them is cut out of the middle
// of the last line ("..."), so that the end of a path (the file's name) stays in view.
QStringList RigheAdattate(const QString& testo, const QFontMetrics& metrica, int larghezza, int righe);

// Shows a text in a label of fixed size, broken into the lines its width and height hold
// (RigheAdattate).  When it does not show whole, the whole text is the label's tooltip.
// The characters from `inizioIntero` to `fineIntero` (a file's name within a path) stay
// whole when they fit the label: what goes ("...") is taken from the middle of the text
// before them, and only when all of that is not enough, from the end of the text after them.
void TestoInEtichetta(QLabel* etichetta, const QString& testo, qsizetype inizioIntero = 0, qsizetype fineIntero = 0);
// Whether a label shows `testo` whole: no line of its text wider than the label holds, no
// more lines than its height holds, and every character of `testo` there (the blanks
// aside, since a line may break at one).
bool MostraIntero(const QLabel* etichetta, const QString& testo);
// The width in pixels that a label's text may take on a line: its contents less the
// margin and the indent that a framed label keeps from its border.
int LarghezzaTestoEtichetta(const QLabel* etichetta);

// The hourglass over every window of the program while it lives; nested ones stack.
class Clessidra {
 public:
  Clessidra();
  ~Clessidra();
  Clessidra(const Clessidra&) = delete;
  Clessidra& operator=(const Clessidra&) = delete;
};

}  // namespace plat
