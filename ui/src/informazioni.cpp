/*
 * Builds the program's about box from three parts: a version string from the build, a logo drawn
 * at any size, and a three-line text. The text goes through the dialog hook when one is set,
 * otherwise into a message box.
 */
#include "ui/informazioni.h"

#include <QMessageBox>
#include <QPainter>
#include <algorithm>

#include "platform/qt/dialogs.h"
#include "versione.h"

namespace ui {

namespace {

const char* const kProduttore = "Brisola Sistemi Tessili";
const char* const kCitta = "Carpi";

}  // namespace

QString Versione() { return QString::fromLatin1(build::kVersione); }

QPixmap Logo(int lato) {
  lato = std::max(lato, 8);
  QPixmap logo(lato, lato);
  logo.fill(Qt::transparent);
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing);
  // A blue disc with a white ring and a bold white "T"; drawn for 36 pixels and scaled.
  const qreal scala = lato / 36.0;
  p.setBrush(QColor(0, 0, 160));
  p.setPen(QPen(Qt::white, 2 * scala));
  p.drawEllipse(QRectF(logo.rect()).adjusted(2 * scala, 2 * scala, -2 * scala, -2 * scala));
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setBold(true);
  // For a 48-pixel logo the scale is 48/36 = 1.33, giving a 2.67-pixel ring inset and pen and a
  // 27-pixel font; the font never drops below 1 pixel.
  f.setPixelSize(std::max(1, qRound(20 * scala)));
  p.setFont(f);
  p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("T"));
  return logo;
}

QString TestoInformazioni(const QString& programma) {
  return programma + QStringLiteral(" v") + Versione() + QStringLiteral("\r\n") + QString::fromUtf8(kProduttore) +
         QStringLiteral("\r\n") + QString::fromUtf8(kCitta);
}

void Informazioni(QWidget* parent, const QString& programma) {
  const QString testo = TestoInformazioni(programma);
  // The hook receives the text with its CRLF line ends; only the message box gets them turned into
  // LF.
  if (plat::Hooks().informazione) return plat::Hooks().informazione(programma, testo);
  QString righe = testo;
  righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Information, programma, righe, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("Informazioni"));
  box.setIconPixmap(Logo(48));  // the maker's logo in the icon's place
  box.exec();
}

}  // namespace ui
