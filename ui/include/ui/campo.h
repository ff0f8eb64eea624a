#pragma once
// A one-line text box with the original toolkit's key events: KeyDown (any key, may
// swallow it), KeyPress (the typed character code, which the handler may change or set
// to 0 to discard it), KeyUp, Change and LostFocus.  Pasted text goes through KeyPress
// one character at a time, so a field's key filter also holds for what is pasted, unless
// the field refuses a paste as a whole (onIncolla); drops, the selection paste of the
// middle button and the context menu are off.
#include <QLineEdit>
#include <functional>

namespace ui {

// The character codes KeyPress gives for the keys that type no character.
inline constexpr int kTastoIndietro = 8;  // Backspace
inline constexpr int kTastoInvio = 13;    // Enter
inline constexpr int kTastoEsc = 27;

class CampoTesto : public QLineEdit {
  Q_OBJECT
 public:
  explicit CampoTesto(QWidget* parent = nullptr, const QString& name = {});

  // The character code of a key (Windows-1252), kTastoInvio, kTastoIndietro or kTastoEsc
  // for those keys, 0 for a key that types nothing.
  static int KeyAscii(const QKeyEvent* e);

  std::function<bool(QKeyEvent*)> onKeyDown;   // true: the key is swallowed
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(QKeyEvent*)> onKeyUp;
  std::function<void()> onChange;              // any change of the text
  std::function<void()> onLostFocus;
  std::function<void(QMouseEvent*)> onMouseMove;
  std::function<bool()> onIncolla;             // false: the paste is refused whole

  // Types text as if its characters were keyed one by one (paste).
  void Digita(const QString& text);
  // Inserts one character code at the cursor (the KeyPress handler's changed key).
  void InserisciCarattere(int keyAscii);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace ui
