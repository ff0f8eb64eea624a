#pragma once
// The window of mappa (object name "Form1"): the board drawn in millimetres over the whole
// window, a label for each board (clicking one draws its board), the file and version
// lines, and the button that prints every board.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "boardmap/asm.h"
#include "boardmap/disegno.h"
#include "platform/qt/picture.h"

namespace boardmap {

// The program's title: the caption of its message boxes.
inline constexpr const char* kTitoloProgramma = "mappa";
// The window's caption.
QString TitoloFinestra();

// The width of a text as the drawing paints it (bold, the surface's face), in millimetres.
double LarghezzaTestoMm(std::string_view testo, double puntiFont);
boardmap::MisuraTesto Misura();

class FinestraMappa : public QWidget {
  Q_OBJECT
 public:
  explicit FinestraMappa(QWidget* parent = nullptr);

  // Start-up with the command line (a virtual "C:\..." path, or a host path): reads the
  // file and draws board 0.  False after a failure message: the program then ends.
  bool Form_Load(const std::string& lineaComando);

  // A board's label: its board drawn (the labels run opposite to the boards).
  void Scheda_Click(int indice);
  // "Stampa  I/O mappa": every board printed.
  void Stampa_Click();
  void EvidenziaScheda(int indice);
  void DisegnaScheda(int k);

  const boardmap::DatiAsm& Dati() const { return dati_; }
  plat::PictureBox* Disegno() { return disegno_; }
  QLabel* Scheda(int i) { return schede_[static_cast<std::size_t>(i)]; }
  int SchedaDisegnata() const { return schedaDisegnata_; }

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void Errore(const std::string& testo);

  boardmap::DatiAsm dati_;
  plat::PictureBox* disegno_ = nullptr;
  std::array<QLabel*, boardmap::kMaxSchede> schede_{};  // one label a board
  QLabel* percorso_ = nullptr;    // the file's path and data
  QLabel* versione_ = nullptr;    // the program's version and the board count
  QLabel* nomeScheda_ = nullptr;  // the board drawn
  QPushButton* stampa_ = nullptr;
  int schedaDisegnata_ = -1;
};

}  // namespace boardmap
