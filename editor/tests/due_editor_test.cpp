// Two editor processes on one panel, both opened before either saves, press "Salva" at the
// same moment: one saves, the other waits for the folder's lock, finds the file changed and
// asks; never do both replace the file unasked.  Each process runs the editor's start-up and
// save (the core the window calls) with a question that records what it was asked and what
// the disk held meanwhile.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/avvio.h"
#include "engine/salva.h"
#include "engine/simulazione.h"
#include "model/funzioni.h"
#include "model/libreria_binding.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"

namespace editor::test {
namespace {

using telaio::testing::RigaComando;
using telaio::testing::RigaDefinizione;
using telaio::testing::Sorgente;

// What one editor process reports.
struct Esito {
  bool scritto = false;
  int domande = 0;
  std::string domanda;        // the last question
  bool discoIntatto = true;   // while each question was open the file was the other's whole panel
};

// Whether `file` is one whole compiled panel whose first note is `nota`.
bool PannelloIntero(const std::string& file, const std::string& nota) {
  const std::size_t codice = file.find('\x1A');
  const std::size_t marcatore = file.find("\r\nSORGENTE.KN3\r\n");
  return codice != std::string::npos && marcatore != std::string::npos && codice < marcatore &&
         file.find(";" + nota) != std::string::npos && file.ends_with("liscio         , 2   , 20  ;   4        \r\n");
}

// The child: start-up on the panel, its own note, then, when `via` closes, the save with a
// question answered `si`.  Reports on `uscita` and ends without returning.
[[noreturn]] void Editore(const std::string& nota, const std::string& notaAltro, bool si, int pronto, int via,
                          int uscita) {
  const editor::LineaComando l = editor::LineaComandoAvvio("C:\\M\\ARCH\\P1/320/1/30/3", "C:\\PROG");
  model::ElencoFunzioni elenco;
  model::Libreria& lib = model::LibreriaProgramma();
  if (!model::CaricaFunzioniMacchina(elenco, lib, l.CartellaTelaio).Ok()) _exit(2);
  model::Pannello p(lib, elenco, l.Parametri, model::ModoPannello::Editor);
  editor::AperturaPannello a = editor::ApriPannello(p, l);
  if (!a.Letto) _exit(3);
  p.Testata.Note1 = nota;
  const std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();
  engine::AggiornaSimulazione(p, *sim);

  char c = 'p';
  if (write(pronto, &c, 1) != 1) _exit(4);
  while (read(via, &c, 1) > 0) {
  }  // both wait here; the parent's close lets them go at once

  Esito e;
  const engine::EsitoSalvataggio s =
      engine::SalvaPannello(p, *sim, a.File, l.CartellaTelaio, 2, [&](std::string_view testo) {
        ++e.domande;
        e.domanda = std::string(testo);
        if (!PannelloIntero(telaio::testing::LeggiFile(std::filesystem::path(std::getenv("TELAIO_DRIVE_C")) / "M/ARCH/P1.KN3"),
                            notaAltro))
          e.discoIntatto = false;
        return si;
      });
  e.scritto = s.Scritto;
  const std::string riga = std::to_string(e.scritto) + " " + std::to_string(e.domande) + " " +
                           std::to_string(e.discoIntatto) + " " + e.domanda + "\n";
  if (write(uscita, riga.data(), riga.size()) != static_cast<ssize_t>(riga.size())) _exit(5);
  _exit(0);
}

Esito Leggi(int fd) {
  std::string testo;
  char buf[512];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) testo.append(buf, static_cast<std::size_t>(n));
  Esito e;
  std::istringstream in(testo);
  int scritto = 0, intatto = 0;
  in >> scritto >> e.domande >> intatto;
  in.get();
  std::getline(in, e.domanda);
  e.scritto = scritto != 0;
  e.discoIntatto = intatto != 0;
  return e;
}

TEST(DueEditor, SavingAtTheSameMomentNeverLosesTheOthersPanelUnasked) {
  telaio::testing::DriveTemporanei drive("trameo-due");
  drive.InstallaLibreria(TRAMEO_DLL);
  drive.Scrivi("M/VELMISA.KEY", telaio::testing::ElencoMacchina());
  telaio::testing::TestataSorgente t;
  t.note1 = "originale";
  const std::string originale = Sorgente(t, {RigaDefinizione("PROFILO ESTERNO"), RigaComando("liscio", "3", "10"),
                                             RigaComando("liscio", "2", "20")});
  const std::string domanda =
      "Il file P1.KN3 \xE8 stato modificato da un altro programma mentre il pannello era aperto: salvando, quelle "
      "modifiche andranno perse. Sostituire il file con questo pannello?";
  const std::array<std::string, 2> note = {"editor 1", "editor 2"};

  for (int giro = 0; giro < 10; ++giro) {
    SCOPED_TRACE("round " + std::to_string(giro));
    drive.Scrivi("M/ARCH/P1.KN3", originale);
    const bool si = giro % 2 == 1;  // the editor that is asked answers No, then Yes, in turn
    int pronto[2], via[2];
    ASSERT_EQ(pipe(pronto), 0);
    ASSERT_EQ(pipe(via), 0);
    std::array<int, 2> uscite{};
    std::array<pid_t, 2> figli{};
    for (int i = 0; i < 2; ++i) {
      int uscita[2];
      ASSERT_EQ(pipe(uscita), 0);
      figli[i] = fork();
      ASSERT_GE(figli[i], 0);
      if (figli[i] == 0) {
        close(pronto[0]);
        close(via[1]);
        close(uscita[0]);
        Editore(note[i], note[1 - i], si, pronto[1], via[0], uscita[1]);
      }
      close(uscita[1]);
      uscite[i] = uscita[0];
    }
    close(pronto[1]);
    close(via[0]);
    char c;
    for (int i = 0; i < 2; ++i) ASSERT_EQ(read(pronto[0], &c, 1), 1) << "an editor did not start";
    close(via[1]);  // "Salva" in both at once
    close(pronto[0]);

    std::array<Esito, 2> e;
    for (int i = 0; i < 2; ++i) {
      e[i] = Leggi(uscite[i]);
      close(uscite[i]);
      int stato = 0;
      ASSERT_EQ(waitpid(figli[i], &stato, 0), figli[i]);
      ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "editor " << i + 1 << " ended with " << stato;
    }

    // One saved unasked; the other found that save and asked, with the disk untouched.
    const bool silenzioso0 = e[0].scritto && e[0].domande == 0;
    const bool silenzioso1 = e[1].scritto && e[1].domande == 0;
    ASSERT_NE(silenzioso0, silenzioso1) << "never both unasked, never neither";
    const int primo = silenzioso0 ? 0 : 1, secondo = 1 - primo;
    EXPECT_EQ(e[secondo].domande, 1);
    EXPECT_EQ(e[secondo].domanda, domanda);
    EXPECT_TRUE(e[secondo].discoIntatto);
    EXPECT_EQ(e[secondo].scritto, si);
    // The file is one whole panel: the asked editor's after a Yes, else the first one's.
    const std::string file = drive.Leggi("M/ARCH/P1.KN3");
    EXPECT_TRUE(PannelloIntero(file, note[si ? secondo : primo])) << file;
    EXPECT_EQ(file.find(";" + note[si ? primo : secondo]), std::string::npos);
  }
}

}  // namespace
}  // namespace editor::test
