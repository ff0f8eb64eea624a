// Every caption of the manager's window reads whole: each label, button and check box
// visible in every state of the window (every operation state, both work modes, every
// help mode, the floppy's states and the control-program page's outcomes) and of its name
// dialogs holds its text in its own font, and so does every caption painted while an
// operation runs.  The suite sets no font of its own: the window runs in the application's
// default one, the same on the offscreen platform as on the demo's X server.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>
#include <set>

#include "ambiente.h"
#include "telaio/testing/drive.h"

namespace manager::test {
namespace {

namespace fs = std::filesystem;

QString SenzaAcceleratori(QString t) {
  t.replace("&&", QChar(1));
  t.remove('&');
  t.replace(QChar(1), "&");
  return t;
}

// What a caption lacks to read whole in its widget, as "name 'text': needs WxH px, has WxH px";
// empty when it fits.  A label has its contents rect less its margin; a word-wrapped one is
// measured by its wrapped lines.  A button's text needs the room its style puts around a
// text (its size hint's margins) across, and its line height inside the button's frame.  A
// widget reaching past its frame's inside has only the part the frame shows.
std::string Taglio(const QWidget* w) {
  QString testo;
  QSize serve, ha;
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    testo = l->text();
    if (testo.isEmpty() || Qt::mightBeRichText(testo)) return {};
    const int m = l->margin();
    QRect r = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->indent() > 0) r.setWidth(r.width() - l->indent());
    const QFontMetrics fm = l->fontMetrics();
    serve = l->wordWrap() ? fm.boundingRect(QRect(0, 0, r.width(), 1 << 20), Qt::TextWordWrap, testo).size()
                          : fm.size(0, testo);
    ha = r.size();
  } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    testo = SenzaAcceleratori(b->text());
    if (testo.isEmpty()) return {};
    const QFontMetrics fm = b->fontMetrics();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QSize testoSize = fm.size(Qt::TextShowMnemonic, testo);
    if (qobject_cast<const QPushButton*>(b)) {
      // The style's margins, asked for a wide text so that no least width of its own counts.
      constexpr int kLargo = 1000;
      const int margini =
          b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(kLargo, testoSize.height()), b).width() -
          kLargo;
      const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
      serve = QSize(testoSize.width() + margini + icona, testoSize.height());
      ha = QSize(b->width(), b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).height());
    } else {
      const auto tipo = qobject_cast<const QRadioButton*>(b) ? QStyle::CT_RadioButton : QStyle::CT_CheckBox;
      serve = b->style()->sizeFromContents(tipo, &opt, testoSize, b);
      ha = b->size();
    }
  } else {
    return {};
  }
  if (const QWidget* p = w->parentWidget()) {
    const QRect mostrato = w->geometry().intersected(p->contentsRect());
    ha -= w->size() - mostrato.size();
  }
  if (serve.width() <= ha.width() && serve.height() <= ha.height()) return {};
  return QString("%1 '%2': needs %3x%4 px, has %5x%6 px")
      .arg(w->objectName(), testo)
      .arg(serve.width())
      .arg(serve.height())
      .arg(ha.width())
      .arg(ha.height())
      .toStdString();
}

bool Didascalia(const QObject* o) {
  return (qobject_cast<const QLabel*>(o) || qobject_cast<const QAbstractButton*>(o)) &&
         !o->objectName().startsWith("qt_");
}

// Every visible caption of the window that does not read whole, one a line.
std::string Tagliate(const QWidget& finestra) {
  std::string t;
  for (const QWidget* w : finestra.findChildren<QWidget*>()) {
    if (!Didascalia(w) || !w->isVisible()) continue;
    if (const std::string s = Taglio(w); !s.empty()) t += s + "\n";
  }
  return t;
}

// Watches every caption of the window as it is painted: the texts shown only while an
// operation runs (the progress lines) are measured at that moment.
class Pittura : public QObject {
 public:
  explicit Pittura(QWidget& finestra) {
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
      if (Didascalia(w)) w->installEventFilter(this);
    }
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      const auto* w = static_cast<QWidget*>(o);
      const auto* l = qobject_cast<const QLabel*>(w);
      dipinti[w->objectName()].insert(l ? l->text() : static_cast<const QAbstractButton*>(w)->text());
      if (const std::string s = Taglio(w); !s.empty()) tagliate.insert(s);
    }
    return false;
  }
  std::map<QString, std::set<QString>> dipinti;  // the texts painted, by widget
  std::set<std::string> tagliate;
};

class OrdimoDidascalie : public Ambiente {
 public:
  void SetUp() override {
    Ambiente::SetUp();
    // The demo's descriptions, an archive and a panel with long names.
    ScriviIni("Telaio3=PLC3.exe\r\nDescrizione3=Programma di controllo con pettini\r\n", "Format=Formatta.exe a:\r\n");
    ScriviFile("PLC/PLC3.exe", "programma con pettini");
    ScriviFile("TELAIO/" + std::string(kArchivioLungo) + "/WWWWWWWW.KN3", "w");
    Formato("exit 0");
  }
  static constexpr const char* kArchivioLungo = "CAMPIONARIO_AUTUNNO_INVERNO_2026";
  static constexpr const char* kPlc = "PLC3 - Programma di controllo con pettini";

  void Formato(const std::string& corpo) { ScriviScript("brisola/supporto/Formatta", corpo); }
  // A floppy holding a panel, the system when `sistema` and the control program `plc` when
  // named (the same file as its copy in C:\PLC when `attuale`, else an older one).
  void Dischetto(bool sistema, const char* plc, bool attuale) {
    fs::remove_all(A());
    fs::create_directories(A());
    if (sistema) {
      for (const char* f : {"Velmisa.exe", "Corvix.exe", "Ulmex.exe"}) Floppy(f);
    }
    if (*plc) {
      const std::string file = std::string(plc) + ".exe";
      if (attuale) {
        fs::copy_file(C("PLC/" + file), A() / file);
        fs::last_write_time(A() / file, fs::last_write_time(C("PLC/" + file)));
      } else {
        Floppy(file, "vecchio");
      }
    }
    Floppy("P1.KN3", "pannello");
  }
  // The floppy read again, as coming back to the floppy mode does.
  void RileggiDischetto() {
    W().Lavora_Magazzino_Click();
    W().Lavora_Dischetto_Click();
  }
  // Opens the name dialog of each button and cancels it, keeping what its captions lack.
  void Dialoghi(std::initializer_list<const char*> pulsanti) {
    for (const char* p : pulsanti) {
      bool visto = false;
      AlDialogo([this, p, &visto](manager::frmNuovo& d) {
        visto = true;
        if (const std::string t = Tagliate(d); !t.empty()) dialoghi_ += p + std::string(": ") + t;
        d.AnnullaPulsante()->click();
      });
      Clic(p);
      EXPECT_TRUE(visto) << p;
    }
  }
  // A system file missing at its source while `azione` runs: nothing is written.
  void SenzaVelmisa(const std::function<void()>& azione) {
    const fs::path velmisa = C("PLC/Velmisa.exe");
    const std::string contenuto = telaio::testing::LeggiFile(velmisa);
    fs::remove(velmisa);
    azione();
    ScriviFile("PLC/Velmisa.exe", contenuto);
  }
  // A write-protected key list on the floppy while `azione` runs: the write of the system
  // fails.
  void UlmexProtetto(const std::function<void()>& azione) {
    const fs::path ulmex = A() / "Ulmex.key";
    Floppy("Ulmex.key");
    fs::permissions(ulmex, fs::perms::owner_read);
    azione();
    fs::permissions(ulmex, fs::perms::owner_read | fs::perms::owner_write);
  }
  std::string dialoghi_;  // the dialogs' captions that do not read whole
};

TEST_F(OrdimoDidascalie, EveryCaptionReadsWholeInEveryState) {
  const QFontInfo carattere(QApplication::font());
  RecordProperty("font", QString("%1 %2pt").arg(carattere.family()).arg(carattere.pointSizeF()).toStdString());
  ASSERT_EQ(Avvia(), 0);
  Pittura pittura(W());
  risposta_ = plat::Risposta::Si;
  using T = OrdimoDidascalie;
  struct Passo {
    const char* nome;  // also the screenshot's
    std::function<void(T&)> azione;
    int stato;  // StatoOperazione afterwards
  };
  const Passo passi[] = {
      {"magazzino",
       [](T& t) {
         t.ClicVoce("Archivio", "Estate");
         t.ClicVoce("Elenco_Pannelli", "ALFA");
       },
       0},
      {"scelta_archivio", [](T& t) { t.Clic("Seleziona_Archivio"); }, 100},
      {"archivio_lungo", [](T& t) { t.ClicVoce("Archivio", T::kArchivioLungo); }, 100},
      {"nomi_di_archivio", [](T& t) { t.Dialoghi({"Aggiungi_Archivio", "Rinomina_Archivio"}); }, 100},
      {"pannello_lungo",
       [](T& t) {
         t.Clic("Abbandona");
         t.ClicVoce("Elenco_Pannelli", "WWWWWWWW");
       },
       0},
      {"nomi_di_pannello",
       [](T& t) {
         t.Dialoghi({"Nuovo_Pannello", "Duplica_Pannello", "Rinomina_Pannello"});
         t.ClicVoce("Elenco_Pannelli", "WWWWWWWW");
       },
       0},
      {"copia_su_archivio", [](T& t) { t.Clic("Copia_Pannelli"); }, 200},
      {"copia_destinazione", [](T& t) { t.ClicVoce("Archivio", "Estate"); }, 201},
      {"sposta_su_archivio",
       [](T& t) {
         t.Clic("Abbandona");
         t.Clic("Sposta_Pannelli");
       },
       300},
      {"sposta_destinazione", [](T& t) { t.ClicVoce("Archivio", "Estate"); }, 301},
      {"copia_su_dischetto",
       [](T& t) {
         t.Clic("Abbandona");
         t.Clic("Copia_Pannelli");
         t.Clic("CopiaSuDisco");
       },
       0},
      {"dischetto",
       [](T& t) {
         t.Dischetto(true, "PLC3", true);
         t.W().Lavora_Dischetto_Click();
         t.ClicVoce("Elenco_Pannelli_FDD", "P1");
       },
       1},
      {"nome_sul_dischetto",
       [](T& t) {
         t.Dialoghi({"Nuovo_Pannello_FDD"});
         t.ClicVoce("Elenco_Pannelli_FDD", "P1");
       },
       1},
      {"copia_dal_dischetto", [](T& t) { t.Clic("Copia_Pannelli_FDD"); }, 200},
      {"formattazione",
       [](T& t) {
         t.Clic("Abbandona");
         t.Clic("Formatta_Disco");
       },
       400},
      {"formattazione_plc", [](T& t) { t.ClicVoce("Plc", T::kPlc); }, 401},
      {"formattazione_fallita",
       [](T& t) {
         t.Formato("exit 3");
         t.Clic("Formatta");
       },
       401},
      {"formattazione_scrittura_fallita",
       [](T& t) {
         t.Formato("exit 0");
         t.ClicVoce("Plc", T::kPlc);
         t.UlmexProtetto([&] { t.Clic("Formatta"); });
       },
       401},
      {"formattazione_sistema_incompleto",
       [](T& t) {
         t.ClicVoce("Plc", T::kPlc);
         t.SenzaVelmisa([&] { t.Clic("Formatta"); });
       },
       401},
      {"formattazione_riuscita",
       [](T& t) {
         t.ClicVoce("Plc", T::kPlc);
         t.Clic("Formatta");
       },
       401},
      {"cambio_plc",
       [](T& t) {
         t.Clic("Annulla");
         t.Clic("Cambia_Plc");
       },
       500},
      {"cambio_plc_scelto", [](T& t) { t.ClicVoce("Plc", "PLC1 - Standard"); }, 501},
      {"cambio_plc_riuscito", [](T& t) { t.Clic("Cambia_PLC2"); }, 501},
      {"cambio_plc_scrittura_fallita",
       [](T& t) {
         t.ClicVoce("Plc", T::kPlc);
         t.UlmexProtetto([&] { t.Clic("Cambia_PLC2"); });
       },
       501},
      {"cambio_plc_sistema_incompleto",
       [](T& t) {
         t.ClicVoce("Plc", T::kPlc);
         t.SenzaVelmisa([&] { t.Clic("Cambia_PLC2"); });
       },
       501},
      {"cambio_plc_cancellazione_fallita",
       [](T& t) {
         fs::remove_all(t.A());
         t.ClicVoce("Plc", T::kPlc);
         t.Clic("Cambia_PLC2");
       },
       501},
      {"dischetto_illeggibile",
       [](T& t) {
         t.Clic("Annulla");
         t.RileggiDischetto();
       },
       1},
      {"plc_obsoleto",
       [](T& t) {
         t.Dischetto(true, "PLC3", false);
         t.RileggiDischetto();
       },
       1},
      {"sistema_assente",
       [](T& t) {
         t.Dischetto(false, "", false);
         t.RileggiDischetto();
       },
       1},
      {"ritorno_al_magazzino", [](T& t) { t.W().Lavora_Magazzino_Click(); }, 0},
  };
  const QString cartella = telaio::testing::ArtifactsDir() + "/didascalie";
  QDir().mkpath(cartella);
  std::set<int> stati;
  int n = 0;
  for (const Passo& p : passi) {
    SCOPED_TRACE(p.nome);
    p.azione(*this);
    if (HasFatalFailure()) return;
    EXPECT_EQ(static_cast<int>(W().StatoOperazione()), p.stato);
    stati.insert(static_cast<int>(W().StatoOperazione()));
    // Each help mode: the frames and lists take their heights; the shortest, 1, last.
    for (const char* modo : {"Esperto2", "Esperto3", "Esperto1"}) {
      Pulsante(modo)->click();
      EXPECT_EQ(Tagliate(W()), "") << modo;
    }
    W().grab().save(QString("%1/%2_%3.png").arg(cartella).arg(++n, 2, 10, QChar('0')).arg(p.nome));
    EXPECT_EQ(pittura.tagliate, std::set<std::string>{});
    pittura.tagliate.clear();
    EXPECT_EQ(dialoghi_, "");
    dialoghi_.clear();
  }
  // Every operation state was on show, and every progress line was painted.
  EXPECT_EQ(stati, (std::set<int>{0, 1, 100, 200, 201, 300, 301, 400, 401, 500, 501}));
  for (const char* testo :
       {"Formattazione in corso...", "Installazione sistema in corso...", "Formattazione completata correttamente.",
        "Errore durante la formattazione del dischetto.", "Errore durante la scrittura del nuovo PLC.",
        "Sostituzione PLC in corso...", "Sostituzione PLC completata correttamente.",
        "Errore durante la cancellazione del vecchio PLC.", "Errore: sistema del telaio incompleto."}) {
    EXPECT_EQ(pittura.dipinti["lblOperazioneInCorso"].count(testo), 1u) << testo;
  }
  EXPECT_EQ(pittura.dipinti["lblOperazionePannello"].count("Copia dei pannelli in corso..."), 1u);
}

}  // namespace
}  // namespace manager::test
