#include "platform/qt/dialogs.h"

#include <QApplication>
#include <algorithm>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <unistd.h>

#include "platform/paths.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"

namespace plat {

namespace {
// The longest name a PDF takes from its title, in characters.
constexpr qsizetype kMaxNomePdf = 100;
// What a file name may hold, in bytes, where the file system does not say.
constexpr qsizetype kMaxByteNomeFile = 255;
// The bytes a PDF's title leaves free after the date for the number of a free name and the
// extension (" (9999).pdf").
constexpr qsizetype kRiservaNumero = 11;

qsizetype Byte(const QString& nome) { return QFile::encodeName(nome).size(); }

// The longest start of `testo` that takes at most `byte` bytes in a file name and `caratteri`
// characters, cut between two whole characters (a letter with its accents, a pair of
// surrogates).
QString TagliaNome(const QString& testo, qsizetype byte, qsizetype caratteri = -1) {
  if (Byte(testo) <= byte && (caratteri < 0 || testo.size() <= caratteri)) return testo;
  QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
  qsizetype fine = 0;
  for (qsizetype at = confini.toNextBoundary(); at > 0; at = confini.toNextBoundary()) {
    if ((caratteri >= 0 && at > caratteri) || Byte(testo.left(at)) > byte) break;
    fine = at;
  }
  return testo.left(fine);
}

// The bytes a file name may take in a folder.
qsizetype MaxByteNome(const QString& cartella) {
  const long n = ::pathconf(QFile::encodeName(cartella).constData(), _PC_NAME_MAX);
  return n > 0 ? static_cast<qsizetype>(n) : kMaxByteNomeFile;
}
}  // namespace

DialogHooks& Hooks() {
  static DialogHooks hooks;
  return hooks;
}

void MessaggioCritico(QWidget* parent, const QString& titolo, const QString& testo) {
  if (Hooks().critico) return Hooks().critico(titolo, testo);
  QMessageBox::critical(parent, titolo, testo);
}

void MessaggioInformazione(QWidget* parent, const QString& titolo, const QString& testo) {
  if (Hooks().informazione) return Hooks().informazione(titolo, testo);
  QMessageBox::information(parent, titolo, testo);
}

void Messaggio(QWidget* parent, const QString& titolo, const QString& testo) {
  if (Hooks().messaggio) return Hooks().messaggio(titolo, testo);
  QMessageBox box(QMessageBox::NoIcon, titolo, testo, QMessageBox::Ok, parent);
  box.exec();
}

Risposta Chiedi(QWidget* parent, const Domanda& d) {
  if (Hooks().domanda) {
    const Risposta r = Hooks().domanda(d);
    return r == Risposta::Annulla && !d.annulla ? Risposta::No : r;
  }
  const QMessageBox::Icon icon = d.icona == Icona::Domanda        ? QMessageBox::Question
                                 : d.icona == Icona::Esclamazione ? QMessageBox::Warning
                                                                  : QMessageBox::NoIcon;
  QMessageBox box(icon, d.titolo, d.testo, QMessageBox::NoButton, parent);
  // Each button with its keyboard letter (S, N, A), as Italian standard buttons have.
  QPushButton* yes = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
  QPushButton* cancel =
      d.annulla ? box.addButton(QStringLiteral("&Annulla"), QMessageBox::RejectRole) : nullptr;
  box.setDefaultButton(no);
  box.setEscapeButton(cancel ? cancel : no);
  box.exec();
  if (box.clickedButton() == yes) return Risposta::Si;
  if (cancel && box.clickedButton() == cancel) return Risposta::Annulla;
  return Risposta::No;
}

bool DomandaSiNo(QWidget* parent, Icona icona, const QString& titolo, const QString& testo) {
  return Chiedi(parent, Domanda{titolo, testo, icona, false}) == Risposta::Si;
}

Risposta DomandaSiNoAnnulla(QWidget* parent, Icona icona, const QString& titolo, const QString& testo) {
  return Chiedi(parent, Domanda{titolo, testo, icona, true});
}

void Beep() {
  if (Hooks().beep) return Hooks().beep();
  QApplication::beep();
}

std::optional<std::int32_t> DialogoColore(std::int32_t corrente, QWidget* parent) {
  if (Hooks().colore) return Hooks().colore(corrente);
  const QColor c = QColorDialog::getColor(ToQColor(corrente), parent);
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

std::optional<SceltaStampante> DialogoStampante(const OpzioniStampante& opzioni, QWidget* parent) {
  if (Hooks().stampante) return Hooks().stampante(opzioni);
  FinestraStampante dialog(opzioni, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Scelta();
}

QString NomeFilePdf(const QString& titolo) {
  QString name;
  for (QChar ch : titolo.trimmed()) {
    const bool bad = ch.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(ch);
    name += bad ? QChar('_') : ch;
  }
  // A name that starts with a dot would be a hidden file, and ".." no file at all.
  while (name.startsWith(QChar('.')) || name.startsWith(QChar(' '))) name.remove(0, 1);
  const QString data = QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd hh.mm.ss"));
  name = TagliaNome(name, kMaxByteNomeFile - Byte(data) - kRiservaNumero, kMaxNomePdf);
  if (name.isEmpty()) name = QStringLiteral("stampa");
  return name + data;
}

QString PercorsoPdfNumero(const QString& percorso, int n) {
  const QFileInfo info(percorso);
  const QString cartella = info.path();
  QString nome = info.fileName();
  QString estensione;
  if (nome.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    estensione = nome.right(4);
    nome.chop(4);
  }
  if (n > 1) {
    // A name that already carries a number gets the next one in its place.
    static const QRegularExpression numero(QStringLiteral(" \\(\\d+\\)$"));
    nome.remove(numero);
    estensione = QStringLiteral(" (%1)").arg(n) + estensione;
  }
  nome = TagliaNome(nome, MaxByteNome(cartella) - Byte(estensione));
  return percorso.left(percorso.size() - info.fileName().size()) + nome + estensione;
}

QString PercorsoPdf(const QString& titolo) {
  // TELAIO_PDF_DIR when set, else the user's documents folder, where a PDF outlives a
  // restart; the temporary folder only when neither can be made.
  QString folder = qEnvironmentVariable("TELAIO_PDF_DIR");
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::tempPath();
  const QString path = QDir(QDir(folder).absolutePath()).filePath(NomeFilePdf(titolo) + QStringLiteral(".pdf"));
  // A link counts as taken even when it points nowhere: the PDF would go where it points.
  const auto taken = [](const QString& p) { return QFileInfo::exists(p) || QFileInfo(p).isSymLink(); };
  int n = 1;
  while (taken(PercorsoPdfNumero(path, n))) ++n;
  return PercorsoPdfNumero(path, n);
}

QString NomeDocumento(std::string_view percorso) {
  const std::string file = FileNamePart(percorso);
  const std::size_t punto = file.rfind('.');
  return QTesto(punto == std::string::npos || punto == 0 ? std::string_view(file) : std::string_view(file).substr(0, punto));
}

FinestraStampante::FinestraStampante(const OpzioniStampante& opzioni, QWidget* parent)
    : QDialog(parent), filePdf_(PercorsoPdf(opzioni.titolo)) {
  setObjectName(QStringLiteral("FinestraStampante"));
  setWindowTitle(QStringLiteral("Stampa"));
  stampanti_ = new QComboBox(this);
  stampanti_->setObjectName(QStringLiteral("Stampante"));
  const QStringList names = QPrinterInfo::availablePrinterNames();
  for (const QString& n : names) stampanti_->addItem(n, n);
  stampanti_->addItem(QStringLiteral("File PDF"), QString());
  const QString def = QPrinterInfo::defaultPrinterName();
  const bool pdfFirst = names.isEmpty() || !qEnvironmentVariableIsEmpty("TELAIO_PDF_DIR");
  stampanti_->setCurrentIndex(pdfFirst ? stampanti_->count() - 1 : std::max(0, static_cast<int>(names.indexOf(def))));
  percorso_ = new QLabel(this);
  percorso_->setObjectName(QStringLiteral("FilePdf"));
  percorso_->setWordWrap(true);
  percorso_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  copie_ = new QSpinBox(this);
  copie_->setObjectName(QStringLiteral("Copie"));
  copie_->setRange(1, 99);
  copie_->setValue(std::clamp(opzioni.copie, 1, 99));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Stampa"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(stampanti_, &QComboBox::currentIndexChanged, this, [this] { AggiornaPercorso(); });

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Stampante:"), stampanti_);
  form->addRow(QStringLiteral("File:"), percorso_);
  form->addRow(QStringLiteral("Copie:"), copie_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  AggiornaPercorso();
  setMinimumWidth(420);
}

void FinestraStampante::AggiornaPercorso() {
  const bool pdf = stampanti_->currentData().toString().isEmpty();
  percorso_->setText(pdf ? QDir::toNativeSeparators(filePdf_) : QStringLiteral("-"));
}

SceltaStampante FinestraStampante::Scelta() const {
  SceltaStampante s;
  s.stampante = stampanti_->currentData().toString();
  s.filePdf = s.IsPdf() ? filePdf_ : QString();
  s.copie = copie_->value();
  return s;
}

}  // namespace plat
