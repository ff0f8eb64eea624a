// Fuzz target: arbitrary bytes opened by the simulator as a compiled panel file, then, as
// the window does, the header read, the code walked and drawn (in needles and in
// centimetres, on screen and in the print preview), the guide log checked and every
// summary, the weight and the printed page made from the walk.
//
// Besides the sanitizers it checks what the reader and the walk promise: the text read
// never passes the bytes read and ends with the profile marker; the code lies inside the
// text; the walk's course counter and log stay within their courses; a second walk of the
// same code gives the same figures.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/draw/surface.h"
#include "simulator/guide.h"
#include "simulator/impostazioni.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"
#include "simulator/peso.h"
#include "simulator/riepilogo.h"
#include "simulator/stampa.h"
#include "telaio/testing/fuzz.h"

namespace {

using telaio::testing::DriveFuzz;
using telaio::testing::Verifica;

constexpr std::string_view kPercorso = "C:\\brisola\\telaio1\\PANNELLO.KN3";

// A page that takes every call and keeps nothing but the position.
class PaginaMuta : public simulator::Pagina {
 public:
  double Larghezza() const override { return 190; }
  double Altezza() const override { return 277; }
  void Carattere(std::string_view) override {}
  void Dimensione(double) override {}
  void Grassetto(bool) override {}
  double Y() const override { return y_; }
  void ImpostaX(double) override {}
  void ImpostaY(double mm) override { y_ = mm; }
  void Scrivi(std::string_view) override { y_ += 4; }
  double LarghezzaTesto(std::string_view t) const override { return 2.0 * static_cast<double>(t.size()); }
  void Linea(double, double, double, double) override {}
  void Disegno(const plat::Surface&, double, double, double, double) override {}

 private:
  double y_ = 0;
};

bool Uguali(const simulator::RisultatoMaglia& a, const simulator::RisultatoMaglia& b) {
  return a.RangoFinale == b.RangoFinale && a.TotaleBoccole == b.TotaleBoccole &&
         a.BoccoleGuida == b.BoccoleGuida && a.LarghezzaMassimaDx == b.LarghezzaMassimaDx &&
         a.LarghezzaMassimaSx == b.LarghezzaMassimaSx && a.OltreRanghi == b.OltreRanghi;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DriveFuzz();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(dati), n);
  DriveFuzz().Scrivi("brisola/telaio1/PANNELLO.KN3", bytes);

  const simulator::PannelloLetto p = simulator::LeggiPannelloCompilato(kPercorso);
  Verifica(p.esito == simulator::EsitoLettura::Letto || p.esito == simulator::EsitoLettura::SenzaProfilo,
           "a file that exists is read or refused for its profile");
  Verifica(p.esito == simulator::EsitoLettura::Letto || !simulator::MessaggioLettura(p.esito, kPercorso).empty(),
           "a refused file says why");
  if (p.esito != simulator::EsitoLettura::Letto) return 0;
  Verifica(p.testo.size() <= simulator::kMassimoLettura && p.testo.ends_with(simulator::kFineLettura),
           "the text read ends with the profile marker within the bytes read");
  Verifica(bytes.starts_with(p.testo), "the text read is the file's start");
  simulator::SuggerimentoData(p.data);
  simulator::TipoPannello(p.testo);
  simulator::TagliaPannello(p.testo);
  simulator::PartePannello(p.testo);
  const simulator::DatiTestata t = simulator::LeggiTestata(p.testo);
  if (!simulator::HaCodice(p.testo)) return 0;  // the window refuses it before the walk

  const std::string_view codice = simulator::CodicePannello(p.testo);
  Verifica(codice.empty() || (codice.data() >= p.testo.data() &&
                              codice.data() + codice.size() <= p.testo.data() + p.testo.size()),
           "the code lies inside the text");

  simulator::ImpostazioniSimulatore imp;
  simulator::Maglia m(imp, t, codice);
  plat::Surface s(533, 533);
  simulator::Vista v;
  const simulator::RisultatoMaglia primo = m.Cammina(&s, v);
  Verifica(primo.RangoFinale >= 1 && primo.RangoFinale <= simulator::kMassimoRanghi,
           "the course counter stays within the log");
  Verifica(std::isfinite(primo.TotaleBoccole), "the stitch total is a number");

  // The print preview in centimetres, zoomed in; then the first view again, without a
  // surface: the same figures as the first walk.
  simulator::Vista anteprima;
  anteprima.Centimetri = t.CentimetriDisponibili();
  anteprima.Anteprima = true;
  anteprima.Ingrandimento = 50;
  const simulator::RisultatoMaglia cm = m.Cammina(&s, anteprima);
  Verifica(cm.RangoFinale >= -simulator::kMassimoRanghi && cm.RangoFinale <= simulator::kMassimoRanghi,
           "the course counter stays within the log in centimetres");
  const simulator::RisultatoMaglia& secondo = m.Cammina(nullptr, v);
  Verifica(Uguali(primo, secondo), "a second walk gives the same figures");

  // The guide log and the stripe check, as the chronology and its window read them.
  for (int riga : {1, 0, -1, -primo.RangoFinale, -simulator::kMassimoRanghi - 1}) simulator::DatiRighe(m, riga);
  simulator::MessaggioRigati(simulator::RigheSfasate(m));
  m.Rigato(0, 1, 100);
  m.Rigato(primo.RangoFinale, 1, 1);
  m.RigaRegistro(primo.RangoFinale);

  // The summaries, the weight from a sample and the printed page.
  simulator::Riepilogo(kPercorso, p.testo, t, secondo, false);
  simulator::Riepilogo(kPercorso, p.testo, t, secondo, true);
  simulator::NuovoCampione(imp, kPercorso, 250, secondo);
  simulator::CalcolaPeso(imp, secondo);
  const simulator::RiepilogoDiStampa r = simulator::RiepilogoStampa(p.testo, p.data, t, secondo, imp);
  PaginaMuta pagina;
  simulator::ComponiStampa(pagina, s, kPercorso, p.data, r, imp);
  return 0;
}
