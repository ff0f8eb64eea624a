#pragma once
// What the fuzz targets of the function list and of a panel that was read share: the
// library, the editor's start-up on a panel file's text with a function list, and the
// manager's preview of a panel file, each run through the panel engine as the program
// runs it, with the checks of what each promises.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/disegno.h"
#include "engine/motore.h"
#include "engine/simulazione.h"
#include "engine/testata.h"
#include "manager/anteprima.h"
#include "model/funzioni.h"
#include "model/pannello.h"
#include "model/sorgente.h"
#include "platform/draw/surface.h"
#include "platform/text.h"
#include "telaio/testing/fuzz.h"
#include "telaio/testing/libreria_statica.h"

namespace fuzz_pannello {

using telaio::testing::Verifica;

inline model::Libreria& Lib() {
  static const std::unique_ptr<model::Libreria> lib = telaio::testing::LibreriaStatica();
  return *lib;
}

// A panel file as the compiler leaves it: a header, the byte 1A, some code, the source.
inline std::string Compilato(const std::string& sorgente) {
  return std::string(24, 'H') + "\x1A\x94\x94\x80\x01" + sorgente;
}

// What a run of the simulation promises whatever the rows: the walk within its courses.
inline void VerificaSimulazione(const engine::Simulazione& s) {
  Verifica(s.R.LungMaglia >= 0 && s.R.LungMaglia <= 9999, "the knitted length stays within 9999 courses");
}

// The editor's start-up on the panel file's text `testo` (as read: padded to whole blocks)
// with the function list `elenco` it loaded: the panel read in the editor's mode (a new
// panel when it can't be read), its header cleaned up, then the first simulation with the
// grid's refresh, the drawing and the measures.  False when the editor would end (a row
// word the machine lacks).
inline bool AvvioEditore(const model::ElencoFunzioni& elenco, std::string_view testo) {
  model::Pannello p(Lib(), elenco, model::ParametriTelaio{}, model::ModoPannello::Editor);
  bool letto = false;
  if (const std::optional<std::size_t> pos = trameo::TrovaSorgente(testo, trameo::LetturaMarcatore::PrimaOccorrenza)) {
    const model::RisultatoLettura r = model::LeggiPannello(p, testo, *pos, "FUZZ");
    if (r.Esito == model::EsitoLettura::FunzioneSconosciuta) return false;
    letto = r.Ok();
    Verifica(letto || !r.Messaggio.empty(), "a panel the editor can't read says why");
  }
  if (!letto) p.NuovoPannello();
  engine::SistemaTestataLetta(p);
  Verifica(p.Righe.NumeroRighe >= 0 && p.Righe.NumeroRighe <= 500, "the rows stay within the store");

  // One simulation for the run, as the editor keeps one for its life (a fresh one per
  // input would cost most of the run).
  static const std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  engine::OpzioniRielaborazione o;
  o.Misure = true;
  o.ValoriFinali = true;
  // The grid shows each row's text in its colour.
  const std::string definizione = plat::LowerCase(elenco.Parola(kParolaDefinizione));
  o.AggiornaGriglia = [&p, &definizione] {
    for (int r = 0; r <= p.Righe.NumeroRighe; ++r) {
      const model::RigaComando& riga = p.Righe.Riga(r);
      Verifica(riga.Testo().size() >= model::kLunghezzaVisibile || riga.Testo().empty(),
               "a row's text fills its grid line");
      model::ColoreRiga(riga, definizione);
    }
  };
  engine::Rielabora(p, *sim, &sup, o);
  VerificaSimulazione(*sim);
  return true;
}

// Whether two drawings are the same, primitive by primitive (a coordinate that is not a
// number equals itself).
inline bool StessoDisegno(const plat::Surface& a, const plat::Surface& b) {
  const auto& pa = a.Primitives();
  const auto& pb = b.Primitives();
  if (pa.size() != pb.size()) return false;
  for (std::size_t i = 0; i < pa.size(); ++i) {
    const plat::Primitive& x = pa[i];
    const plat::Primitive& y = pb[i];
    for (const auto& [u, v] : {std::pair{x.x1, y.x1}, {x.y1, y.y1}, {x.x2, y.x2}, {x.y2, y.y2}}) {
      if (std::memcmp(&u, &v, sizeof u) != 0) return false;
    }
    if (x.kind != y.kind || x.color != y.color || x.unit != y.unit || x.filled != y.filled || x.bold != y.bold ||
        x.outline != y.outline || x.width != y.width || x.fontSize != y.fontSize || a.TextOf(x) != b.TextOf(y)) {
      return false;
    }
  }
  return true;
}

// The manager's preview of what was read (a panel file and the function list) in the
// machine folder `cartella`, after the reading `altra` and again after it once more.  The
// preview says whether it drew the panel or its warning, and a reading previewed again
// after another one draws as it did the first time (nothing of the other stays).  One
// preview for the run, as the manager keeps one for its life; `altra` first, so that a
// run does not depend on the inputs before it.
inline bool AnteprimaManager(const manager::LettureAnteprima& letture, const manager::LettureAnteprima& altra,
                             std::string_view cartella) {
  static manager::Anteprima a(Lib());
  plat::Surface tra(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  a.Carica(altra, cartella, model::ParametriTelaio{}, &tra);
  plat::Surface prima(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  const bool valido = a.Carica(letture, cartella, model::ParametriTelaio{}, &prima);
  Verifica(valido == a.Valido() && valido == a.Avviso().empty(), "the preview draws the panel or a warning");
  Verifica(!letture.pannello || a.Avviso() != manager::kAvvisoFileIlleggibile,
           "a panel that was read is never called unreadable");
  if (valido) {
    Verifica(a.Pannello().Righe.NumeroRighe >= 0 && a.Pannello().Righe.NumeroRighe <= 500,
             "the rows stay within the store");
    VerificaSimulazione(a.Simulazione());
  }
  a.Carica(altra, cartella, model::ParametriTelaio{}, &tra);
  plat::Surface dopo(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  Verifica(a.Carica(letture, cartella, model::ParametriTelaio{}, &dopo) == valido, "the same reading previews alike");
  Verifica(StessoDisegno(prima, dopo), "the same reading draws the same preview");
  return valido;
}

}  // namespace fuzz_pannello
