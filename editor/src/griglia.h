#pragma once
// The row grid of the editor's window: the frame "Righe" with the labels Riga_0..Riga_17,
// one program row each, drawn in a fixed pitch of 105 twips (7 pixels) per character so
// that the column under the pointer is X \ 105, and the scroll bar "VScroll".
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/modo_esperto.h"

namespace editor {

inline constexpr int kEtichetteRighe = 18;
inline constexpr int kLarghezzaCarattere = 105;  // twips per character
inline constexpr int kPassoRiga = 240;           // twips between two rows

// One label of the grid.  Mouse positions are handed on in twips within the label, the
// buttons as 1 left, 2 right, 4 middle.
class RigaEtichetta : public QLabel {
  Q_OBJECT
 public:
  RigaEtichetta(QWidget* parent, int index);
  // The row text (8-bit), as the label shows it.
  const std::string& Testo() const { return testo_; }
  void SetTesto(const std::string& t);
  void SetColoreTesto(long packed);
  long ColoreTesto() const { return coloreTesto_; }
  // Selected: opaque on dark blue with the row pointer; otherwise transparent.
  void SetSelezionata(bool on);
  bool Selezionata() const { return selezionata_; }

  std::function<void(int index, int button, int shift, double x, double y)> onMouseDown,
      onMouseUp, onMouseMove;
  std::function<void(int index)> onDblClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int index_;
  std::string testo_;
  long coloreTesto_ = 0xFFFFFF;
  bool selezionata_ = false;
};

// A mouse button as the row and caption events pass it: engine::kPulsanteSinistro,
// engine::kPulsanteDestro, the middle one, or none.
inline constexpr int kNessunPulsante = 0;
inline constexpr int kPulsanteCentrale = 4;
int PulsanteVb(Qt::MouseButton b);
int ShiftVb(Qt::KeyboardModifiers m);

class GrigliaRighe : public QFrame {
  Q_OBJECT
 public:
  explicit GrigliaRighe(QWidget* parent);
  RigaEtichetta* Riga(int i) const { return righe_[static_cast<std::size_t>(i)]; }
  QScrollBar* VScroll() const { return vscroll_; }
  // Heights of the frame and of the scroll bar: 2925 twips in help mode 1, 4395 otherwise.
  void ImpostaAltezza(ui::ModoEsperto modoEsperto);

 protected:
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  std::array<RigaEtichetta*, kEtichetteRighe> righe_{};
  QScrollBar* vscroll_;
};

}  // namespace editor
