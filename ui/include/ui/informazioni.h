#pragma once
// The about box of the suite's programs ("?" > "Informazioni") and the maker's logo, which
// the about box shows and a program may also show in its window.
#include <QPixmap>
#include <QString>

class QWidget;

namespace ui {

// The suite's version, from the build ("0.9").
QString Versione();

// The maker's logo, a square of `lato` pixels.
QPixmap Logo(int lato);

// The about box's text: "<programma> v<version>", the maker's name and the maker's city,
// one a line, CR LF between them.
QString TestoInformazioni(const QString& programma);

// The information box titled `programma` with that text and the logo, OK only.  With the
// information hook of plat::Hooks() set, the hook gets the title and the text instead.
void Informazioni(QWidget* parent, const QString& programma);

}  // namespace ui
