/*
 * A help panel that shows the text for the control the pointer rests on. Hover keys come through
 * the event filter from controls registered with AssegnaChiave and start a delay. When the delay
 * ends, TempoScaduto makes the pending key the shown one, and RicercaEsperto looks it up, fills
 * the large or small pane and colours the lamp. Errors show at once and hold the display for the
 * error time. The timer's interval tells the two states apart: while it equals the error time, an
 * error is on show and hover keys are only remembered.
 */
#include "ui/esperto.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "aiuti.h"
#include "ui/geometria.h"
#include "ui/lampada.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "ui/timer.h"

namespace ui {

namespace {

// Help texts are stored in CP1252 with CRLF line ends, and the panes want a single LF.
QString Mostra(const std::string& cp1252) {
  QString s = plat::QTesto(cp1252);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

}  // namespace

Esperto::Esperto(QWidget* window, ConfigEsperto cfg)
    : QObject(window), cfg_(std::move(cfg)), window_(window) {
  pannelloGrande_ = new QPlainTextEdit(window);
  pannelloGrande_->setObjectName("Esperto");
  pannelloGrande_->setReadOnly(true);
  pannelloGrande_->setFocusPolicy(Qt::ClickFocus);
  pannelloGrande_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pannelloGrande_->setContextMenuPolicy(Qt::NoContextMenu);
  Posiziona(pannelloGrande_, 1440, 6090, 10335, 1815);

  pannelloPiccolo_ = new QLineEdit(window);
  pannelloPiccolo_->setObjectName("Esperto_2");
  pannelloPiccolo_->setReadOnly(true);
  pannelloPiccolo_->setFocusPolicy(Qt::ClickFocus);
  pannelloPiccolo_->setContextMenuPolicy(Qt::NoContextMenu);
  Posiziona(pannelloPiccolo_, 1440, 7560, 10335, 345);
  pannelloPiccolo_->hide();

  led_ = new Lampada(window, "LedEsperto");
  Posiziona(led_, 1140, 7620, 255, 255);
  led_->SetColore(kGrigioChiaro);

  static const char* const kTips[3] = {"Espandi aiuto", "Riduci aiuto", "Nascondi aiuto"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::number(i + 1), window);
    b->setObjectName(QStringLiteral("Esperto%1").arg(i + 1));
    b->setToolTip(QString::fromUtf8(kTips[i]));
    b->setFocusPolicy(Qt::NoFocus);
    Posiziona(b, 60 + 330 * i, 7620, 315, 255);
    b->installEventFilter(this);
    b->setMouseTracking(true);
    // Button i carries mode i+1, so the buttons numbered 1, 2 and 3 select the modes with those
    // values.
    connect(b, &QPushButton::clicked, this, [this, i] { EspertoN_Click(static_cast<ModoEsperto>(i + 1)); });
    pulsanti_[i] = b;
    AssegnaOff(b);
  }

  timer_ = new TimerControllo(this, cfg_.nomeTimer, 500);
  timer_->onTimer = [this] { TempoScaduto(); };

  // The panes: hovering the large one cancels the pending key, a click on it and the
  // hover of the small one give the context key; keys typed into them are dropped
  // (they are read-only).
  AssegnaOff(pannelloGrande_->viewport());
  AssegnaOff(pannelloGrande_);
  pannelloGrande_->viewport()->installEventFilter(this);
  pannelloPiccolo_->installEventFilter(this);
  pannelloPiccolo_->setMouseTracking(true);
}

Esperto::~Esperto() = default;

bool Esperto::ErroreInMostra() const { return timer_->Interval() == tempoErrore_; }

void Esperto::Esperto123(const std::string& chiave) {
  // The same key again leaves a running delay alone, so moving the pointer over one control does
  // not keep postponing its help.
  if (chiave == chiaveInAttesa_) return;
  chiaveInAttesa_ = chiave;
  // While an error is on show the key is only remembered, and the error time keeps running.
  if (ErroreInMostra()) return;
  timer_->Stop();
  timer_->SetInterval(tempoEsperto_);
  timer_->Start();
}

// Stopping first makes the periodic timer fire only once. After a hover delay the pending key is
// shown. After an error time the interval just returns to the hover delay, and the error text
// stays until another key is shown.
void Esperto::TempoScaduto() {
  timer_->Stop();
  if (!ErroreInMostra()) {
    chiaveEsperto_ = chiaveInAttesa_;
    if (modo_ == ModoEsperto::Nessuno) {
      pannelloGrande_->hide();
      pannelloPiccolo_->hide();
    }
    RicercaEsperto(0);
  } else {
    timer_->SetInterval(tempoEsperto_);
  }
}

void Esperto::Esperto123Immediato(const std::string& chiave) {
  // Shows a key at once, with no delay; a key already shown is not looked up again.
  if (chiave == chiaveEsperto_) return;
  chiaveEsperto_ = chiave;
  RicercaEsperto(0);
}

void Esperto::Esperto123Errore(const std::string& chiave) {
  timer_->Stop();
  timer_->SetInterval(tempoErrore_);
  chiaveEsperto_ = chiave;
  RicercaEsperto(1);
  // In mode Nessuno the error still appears, in the small pane.
  if (modo_ == ModoEsperto::Nessuno) {
    pannelloPiccolo_->show();
    pannelloGrande_->hide();
  }
  timer_->Start();
}

void Esperto::Esperto123Off(const std::string&) {
  if (chiaveInAttesa_.empty()) return;
  chiaveInAttesa_.clear();
  // With an error on show, the timer keeps counting its error time.
  if (!ErroreInMostra()) timer_->Stop();
}

void Esperto::Esperto123CancellaErrore() {
  timer_->Stop();
  // A red lamp counts too, so an error whose time has run out can still be cancelled. The timer
  // stays stopped in either case.
  if (ErroreInMostra() || colore_ == kRosso) {
    timer_->SetInterval(tempoEsperto_);
    chiaveEsperto_ = "Errore_Cancellato";
    if (modo_ == ModoEsperto::Nessuno) {
      pannelloGrande_->hide();
      pannelloPiccolo_->hide();
    }
    RicercaEsperto(0);
  }
}

void Esperto::MostraTesto(QPlainTextEdit* pane, const std::string& text) {
  const QString t = Mostra(text);
  // Rewriting only on change leaves an unchanged pane as it is.
  if (pane->toPlainText() != t) pane->setPlainText(t);
}

void Esperto::RicercaEsperto(int beepIfError) {
  if (aiuti_.empty()) {
    const std::string t = "Aiuto non disponibile.";
    MostraTesto(pannelloGrande_, t);
    pannelloPiccolo_->setText(Mostra(t));
    led_->SetColore(kGrigioChiaro);
    return;
  }
  if (chiaveEsperto_.empty()) return;
  const Aiuto* voce = nullptr;
  // The first entry with the key wins, and an entry with an empty title counts as missing.
  for (const Aiuto& a : aiuti_) {
    if (a.chiave == chiaveEsperto_) {
      voce = &a;
      break;
    }
  }
  if (voce != nullptr && !voce->titolo.empty()) {
    colore_ = voce->colore;
    if (modo_ == ModoEsperto::Grande) {
      MostraTesto(pannelloGrande_, voce->testo.empty() ? voce->titolo : voce->testo);
    } else {
      // Outside the large mode the small pane gets the title, even while hidden in mode Nessuno,
      // so it is ready when an error shows it.
      pannelloPiccolo_->setText(Mostra(voce->titolo));
    }
  } else {
    const std::string t =
        "ATTENZIONE: <" + chiaveEsperto_ + "> mancante. Consultare l'assistenza tecnica.";
    MostraTesto(pannelloGrande_, t);
    pannelloPiccolo_->setText(Mostra(t));
    colore_ = kGrigioChiaro;
  }
  // An entry with no colour lights the lamp light grey.
  if (colore_ == 0) colore_ = kGrigioChiaro;
  led_->SetColore(colore_);
  if (beepIfError != 0 && colore_ == kRosso) plat::Beep();
  pannelloGrande_->viewport()->repaint();
}

void Esperto::EspertoModo(ModoEsperto modo) {
  modo_ = modo;
  pannelloGrande_->setVisible(modo == ModoEsperto::Grande);
  pannelloPiccolo_->setVisible(modo == ModoEsperto::Piccolo);
  if (cfg_.layoutModo) cfg_.layoutModo(modo);
}

void Esperto::EspertoN_Click(ModoEsperto modo) {
  EspertoModo(modo);
  if (cfg_.dopoPulsanteModo) cfg_.dopoPulsanteModo(modo);
  // Mode Nessuno looks the key up only when the configuration asks for it.
  if (modo != ModoEsperto::Nessuno || cfg_.ricercaInModo3) RicercaEsperto(0);
  if (window_) window_->update();
}

bool Esperto::LeggiAiuti() {
  FileAiutiCaricato f = CaricaFileAiuti(cfg_.fileAiuti);
  // A missing file means default times of 500 and 10000 ms and no entries; the true result tells
  // CaricaAiuti to fall back to the small pane.
  if (!f.presente) {
    tempoEsperto_ = 500;
    tempoErrore_ = 10000;
    aiuti_.clear();
    return true;
  }
  tempoEsperto_ = f.tempoEsperto;
  tempoErrore_ = f.tempoErrore;
  aiuti_ = std::move(f.voci);
  return false;
}

void Esperto::CaricaAiuti() {
  // Key "0" becomes the shown key, and it is looked up on the next RicercaEsperto.
  chiaveEsperto_ = "0";
  if (LeggiAiuti()) EspertoModo(ModoEsperto::Piccolo);
}

void Esperto::AssegnaChiave(QWidget* w, const std::string& chiave) {
  AssegnaChiave(w, std::function<std::string()>([chiave] { return chiave; }));
}

void Esperto::AssegnaChiave(QWidget* w, std::function<std::string()> chiave) {
  if (w == nullptr) return;
  // Only the first registration installs the filter and the cleanup on destruction; later calls
  // just replace the key function. An empty function marks the control as one that cancels the
  // pending key.
  if (!chiavi_.count(w)) {
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject* o) { chiavi_.erase(o); });
  }
  w->setMouseTracking(true);
  // The control's key is the only one its pointer movement passes: a control that leaves
  // the move unhandled (a label, a button) must not hand it on to its container's key.
  w->setAttribute(Qt::WA_NoMousePropagation);
  chiavi_[w] = std::move(chiave);
}

void Esperto::AssegnaOff(QWidget* w) { AssegnaChiave(w, std::function<std::string()>()); }

void Esperto::AssegnaNiente(QWidget* w) {
  if (w == nullptr || niente_.count(w)) return;
  niente_[w] = true;
  w->setMouseTracking(true);
  w->installEventFilter(this);
  connect(w, &QObject::destroyed, this, [this](QObject* o) { niente_.erase(o); });
}

bool Esperto::eventFilter(QObject* obj, QEvent* ev) {
  const QEvent::Type t = ev->type();
  if (t == QEvent::MouseMove) {
    if (obj == pannelloPiccolo_) {
      if (led_->Colore() != kRosso && cfg_.chiaveContesto) Esperto123(cfg_.chiaveContesto());
      return false;
    }
    if (niente_.count(obj)) return true;  // the move stops here: no parent's key
    auto it = chiavi_.find(obj);
    if (it != chiavi_.end()) {
      if (it->second) {
        Esperto123(it->second());
      } else {
        Esperto123Off();
      }
    }
    return false;
  }
  // A left click released inside the large pane shows the context key at once, unless the lamp is
  // red.
  if (t == QEvent::MouseButtonRelease && obj == pannelloGrande_->viewport()) {
    auto* me = static_cast<QMouseEvent*>(ev);
    if (me->button() == Qt::LeftButton && pannelloGrande_->viewport()->rect().contains(me->position().toPoint()) &&
        led_->Colore() != kRosso && cfg_.chiaveContesto) {
      Esperto123Immediato(cfg_.chiaveContesto());
      if (window_) window_->update();
    }
    return false;
  }
  if (t == QEvent::MouseButtonRelease) {
    for (QPushButton* b : pulsanti_) {
      if (obj == b) {
        auto* me = static_cast<QMouseEvent*>(ev);
        // The filter sees the release before the button emits clicked. So a Shift, Ctrl or Alt
        // click reloads the texts first, and the mode change then shows the new ones. LeggiAiuti
        // keeps the shown key and the mode.
        if (me->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
          LeggiAiuti();
        }
      }
    }
  }
  return false;
}

}  // namespace ui
