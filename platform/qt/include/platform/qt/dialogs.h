#pragma once
// Message boxes, the beep and the colour and printer dialogs.  Each goes through a hook
// that tests (or a scripted run) can set, so nothing blocks on a modal window; with the
// hook empty the real dialog is shown.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace plat {

// What the printer dialog chose: a printer by name, or (name empty) a PDF file.
struct SceltaStampante {
  QString stampante;  // empty: the PDF file below
  QString filePdf;    // the file a PDF print writes (empty: chosen when printing)
  int copie = 1;
  bool IsPdf() const { return stampante.isEmpty(); }
};

struct OpzioniStampante {
  QString titolo;  // what is printed (a panel's, a control program's name): names the PDF file
  int copie = 1;   // copies offered at first
};

// The icon of a question.
enum class Icona { Nessuna, Domanda, Esclamazione };

// The answer to a question.
enum class Risposta { Si, No, Annulla };

// A Yes/No question (Yes/No/Cancel with annulla); No is the default button.  An empty
// title leaves the box without a caption of ours.
struct Domanda {
  QString titolo;
  QString testo;
  Icona icona = Icona::Nessuna;
  bool annulla = false;
};

struct DialogHooks {
  std::function<void(const QString& titolo, const QString& testo)> critico;
  std::function<void(const QString& titolo, const QString& testo)> informazione;
  std::function<void(const QString& titolo, const QString& testo)> messaggio;  // OK, no icon
  // Every question; Annulla counts as No for a question without Cancel.
  std::function<Risposta(const Domanda&)> domanda;
  std::function<void()> beep;
  std::function<std::optional<std::int32_t>(std::int32_t corrente)> colore;  // nullopt: cancel
  std::function<std::optional<SceltaStampante>(const OpzioniStampante&)> stampante;
};
DialogHooks& Hooks();

// Sets hooks for one scope and puts the previous ones back at its end.
class ScopedDialogHooks {
 public:
  explicit ScopedDialogHooks(DialogHooks hooks) : saved_(Hooks()) { Hooks() = std::move(hooks); }
  ~ScopedDialogHooks() { Hooks() = std::move(saved_); }
  ScopedDialogHooks(const ScopedDialogHooks&) = delete;
  ScopedDialogHooks& operator=(const ScopedDialogHooks&) = delete;

 private:
  DialogHooks saved_;
};

// Critical message (error icon), information message and a plain message (no icon),
// each with an OK button.
void MessaggioCritico(QWidget* parent, const QString& titolo, const QString& testo);
void MessaggioInformazione(QWidget* parent, const QString& titolo, const QString& testo);
void Messaggio(QWidget* parent, const QString& titolo, const QString& testo);

// Asks a question.  No is the default button; Escape answers Cancel where it is offered,
// else No.
Risposta Chiedi(QWidget* parent, const Domanda& domanda);
// Yes/No question: true for Yes.
bool DomandaSiNo(QWidget* parent, Icona icona, const QString& titolo, const QString& testo);
// Yes/No/Cancel question.
Risposta DomandaSiNoAnnulla(QWidget* parent, Icona icona, const QString& titolo, const QString& testo);
void Beep();

// The colour dialog, starting from the current colour: the chosen colour (packed RGB,
// red in the low byte), or nullopt when it was cancelled or closed.
std::optional<std::int32_t> DialogoColore(std::int32_t corrente, QWidget* parent = nullptr);

// The printer dialog: the chosen printer and number of copies, or nullopt on cancel.
// A PDF choice carries the file it will write, which the dialog shows.
std::optional<SceltaStampante> DialogoStampante(const OpzioniStampante& opzioni,
                                                QWidget* parent = nullptr);

// The PDF file for a document: an absolute path in the folder TELAIO_PDF_DIR when set
// (created when missing), else the temporary folder; never an existing file.
QString PercorsoPdf(const QString& titolo);
// Its name: the title, then the date and time ("DAV48 2026-12-16 22.50.07").  Characters
// that a file name can't hold or that mean a path ("/", "\", ":", ...) become "_"; leading
// dots and blanks go (".." names no file, ".x" a hidden one); at most 100 characters of the
// title, and no more of it than lets the whole file name, with a number and ".pdf", fit the
// 255 bytes a name takes on the disk (cut between whole characters); "stampa" for a title
// left empty.
QString NomeFilePdf(const QString& titolo);
// The n-th choice of a PDF file: for n 1 the path itself, after that " (n)" before its
// ".pdf" (in place of a number its name already ends with).  The name is cut, between whole
// characters, to what its folder's file system takes.
QString PercorsoPdfNumero(const QString& percorso, int n);

// The name of what a file holds, the title of its print: the file's name without folder and
// extension ("C:\brisola\plc\PROG12.ASM" gives "PROG12").  Windows-1252 path.
QString NomeDocumento(std::string_view percorso);

// The printer dialog's window (shown modally by DialogoStampante).
class FinestraStampante : public QDialog {
  Q_OBJECT
 public:
  explicit FinestraStampante(const OpzioniStampante& opzioni, QWidget* parent = nullptr);
  SceltaStampante Scelta() const;

 private:
  void AggiornaPercorso();
  QComboBox* stampanti_ = nullptr;
  QLabel* percorso_ = nullptr;
  QSpinBox* copie_ = nullptr;
  QString filePdf_;
};

}  // namespace plat
