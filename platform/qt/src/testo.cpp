#include "platform/qt/testo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "platform/text.h"

namespace plat {

QString QTesto(std::string_view cp1252) {
  QString s;
  s.reserve(static_cast<qsizetype>(cp1252.size()));
  for (const char c : cp1252) s.append(QChar(static_cast<char32_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
  return s;
}

std::string Cp1252(const QString& testo) { return Utf8ToCp1252(testo.toStdString()); }

namespace {

// How many characters from the start of `testo` fit `larghezza` (at least one).
qsizetype QuantiEntrano(const QString& testo, const QFontMetrics& fm, int larghezza) {
  qsizetype dentro = 1, fuori = testo.size();  // left(dentro) fits, left(fuori) does not
  while (fuori - dentro > 1) {
    const qsizetype m = (dentro + fuori) / 2;
    (fm.horizontalAdvance(testo.left(m)) <= larghezza ? dentro : fuori) = m;
  }
  if (dentro < testo.size() && testo[dentro].isLowSurrogate()) --dentro;  // never half a character
  return std::max<qsizetype>(dentro, 1);
}

}  // namespace

QStringList RigheAdattate(const QString& testo, const QFontMetrics& fm, int larghezza, int righe) {
  QStringList out;
  for (const QString& paragrafo : testo.split(QLatin1Char('\n'))) {
    QString resto = paragrafo;
    const qsizetype prima = out.size();
    while (larghezza > 0 && fm.horizontalAdvance(resto) > larghezza) {
      const qsizetype n = QuantiEntrano(resto, fm, larghezza);
      qsizetype fine = n, riprende = n;
      // A blank at or before the first character that does not fit, with text before it.
      const qsizetype blank = resto.lastIndexOf(QLatin1Char(' '), n);
      const qsizetype sep = std::max(resto.lastIndexOf(QLatin1Char('\\'), n - 1), resto.lastIndexOf(QLatin1Char('/'), n - 1));
      if (blank > 0 && !resto.left(blank).trimmed().isEmpty()) {
        fine = blank;
        riprende = blank;
        while (riprende < resto.size() && resto[riprende] == QLatin1Char(' ')) ++riprende;
      } else if (sep >= 0 && sep + 1 < resto.size()) {
        fine = riprende = sep + 1;
      }
      QString riga = resto.left(fine);
      while (riga.endsWith(QLatin1Char(' ')) && riga.size() > 1) riga.chop(1);
      out << riga;
      resto = resto.mid(riprende);
    }
    if (!resto.isEmpty() || out.size() == prima) out << resto;
  }
  righe = std::max(1, righe);
  if (out.size() > righe) {
    const QString ultima = out.mid(righe - 1).join(QLatin1Char(' '));
    out = out.mid(0, righe - 1);
    out << fm.elidedText(ultima, Qt::ElideMiddle, std::max(1, larghezza));
  }
  return out;
}

int LarghezzaTestoEtichetta(const QLabel* etichetta) {
  int larghezza = etichetta->contentsRect().width() - 2 * etichetta->margin();
  int rientro = etichetta->indent();
  if (rientro < 0 && etichetta->frameWidth() > 0) {
    rientro = etichetta->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - etichetta->margin();
  }
  return larghezza - std::max(0, rientro);
}

bool MostraIntero(const QLabel* etichetta, const QString& testo) {
  const QFontMetrics fm(etichetta->font());
  const QStringList righe = etichetta->text().split(QLatin1Char('\n'));
  if (righe.size() * fm.lineSpacing() > etichetta->contentsRect().height() - 2 * etichetta->margin()) return false;
  const int larghezza = LarghezzaTestoEtichetta(etichetta);
  for (const QString& r : righe) {
    if (fm.horizontalAdvance(r) > larghezza) return false;
  }
  const auto senzaBlank = [](QString t) { return t.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
  return senzaBlank(etichetta->text()) == senzaBlank(testo);
}

namespace {

const QChar kPuntini(0x2026);

// A text with `togli` characters taken out of its middle and "..." in their place.
QString SenzaMezzo(const QString& testo, qsizetype togli) {
  const qsizetype resta = testo.size() - togli;
  qsizetype prima = resta - resta / 2;
  if (prima > 0 && prima < testo.size() && testo[prima].isLowSurrogate()) --prima;  // never half a character
  qsizetype dopo = resta - prima;
  if (dopo > 0 && testo[testo.size() - dopo].isLowSurrogate()) --dopo;
  return testo.left(prima) + kPuntini + testo.right(dopo);
}

// The least of 1 to `massimo` for which `entra(n)` holds (entra grows with n), or none.
std::optional<qsizetype> Minimo(qsizetype massimo, const std::function<bool(qsizetype)>& entra) {
  if (massimo < 1 || !entra(massimo)) return std::nullopt;
  qsizetype no = 0, si = massimo;
  while (si - no > 1) {
    const qsizetype m = (no + si) / 2;
    (entra(m) ? si : no) = m;
  }
  return si;
}

// The text to show in `righe` lines of `larghezza` with the characters from `inizio` to
// `fine` whole: the fewest characters taken out of the middle of what stands before them,
// then, when all of that is not enough, out of the end of what follows them.  As it is
// when even that can't fit.
QString AccorciaAttorno(const QString& testo, qsizetype inizio, qsizetype fine, const QFontMetrics& fm,
                        int larghezza, int righe) {
  const auto entra = [&](const QString& t) {
    return RigheAdattate(t, fm, larghezza, std::numeric_limits<int>::max()).size() <= righe;
  };
  if (entra(testo)) return testo;
  const QString testa = testo.left(inizio), intero = testo.mid(inizio, fine - inizio), coda = testo.mid(fine);
  if (const auto n = Minimo(testa.size(), [&](qsizetype k) { return entra(SenzaMezzo(testa, k) + intero + coda); }))
    return SenzaMezzo(testa, *n) + intero + coda;
  const QString senzaTesta = (testa.isEmpty() ? QString() : QString(kPuntini)) + intero;
  const auto codaCorta = [&](qsizetype k) {
    qsizetype resta = coda.size() - k;
    if (resta > 0 && coda[resta].isLowSurrogate()) --resta;
    return coda.left(resta) + kPuntini;
  };
  if (const auto n = Minimo(coda.size(), [&](qsizetype k) { return entra(senzaTesta + codaCorta(k)); }))
    return senzaTesta + codaCorta(*n);
  return testo;
}

}  // namespace

void TestoInEtichetta(QLabel* etichetta, const QString& testo, qsizetype inizioIntero, qsizetype fineIntero) {
  const QFontMetrics fm(etichetta->font());
  const int altezza = etichetta->contentsRect().height() - 2 * etichetta->margin();
  const int righe = std::max(1, altezza / std::max(1, fm.lineSpacing()));
  const int larghezza = LarghezzaTestoEtichetta(etichetta);
  inizioIntero = std::clamp<qsizetype>(inizioIntero, 0, testo.size());
  fineIntero = std::clamp<qsizetype>(fineIntero, inizioIntero, testo.size());
  const QString mostrato =
      fineIntero > inizioIntero ? AccorciaAttorno(testo, inizioIntero, fineIntero, fm, larghezza, righe) : testo;
  etichetta->setTextFormat(Qt::PlainText);
  etichetta->setWordWrap(false);
  etichetta->setText(RigheAdattate(mostrato, fm, larghezza, righe).join(QLatin1Char('\n')));
  etichetta->setToolTip(MostraIntero(etichetta, testo) ? QString() : testo);
}

Clessidra::Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Clessidra::~Clessidra() { QApplication::restoreOverrideCursor(); }

}  // namespace plat
