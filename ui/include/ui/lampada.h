#pragma once
// A round lamp filled with one colour (the help lamp, the result window's lamp).
#include <QWidget>

namespace ui {

class Lampada : public QWidget {
  Q_OBJECT
 public:
  explicit Lampada(QWidget* parent = nullptr, const QString& name = {});
  long Colore() const { return colore_; }  // packed RGB, red in the low byte
  void SetColore(long packed);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  long colore_ = 0xE0E0E0;
};

}  // namespace ui
