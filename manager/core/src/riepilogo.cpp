// The printed panel report.
#include "manager/riepilogo.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "model/numeri.h"
#include "model/riga.h"
#include "platform/text.h"

namespace manager {

namespace {

constexpr double kLimitePagina = 260;  // a line asked for below this height opens a new page

std::string Minuscolo(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// A whole number written in a field (blanks around it allowed); false for anything else
// ("v" inside a cycle, blanks).
bool NumeroIntero(std::string_view campo, int32_t* valore) {
  const std::string t = plat::Trim(campo, " ");
  if (t.empty()) return false;
  campo = t;
  std::size_t i = campo[0] == '-' || campo[0] == '+' ? 1 : 0;
  if (i == campo.size() || campo.size() > 6) return false;
  for (std::size_t j = i; j < campo.size(); ++j)
    if (campo[j] < '0' || campo[j] > '9') return false;
  *valore = static_cast<int32_t>(std::stol(std::string(campo)));
  return true;
}

std::string Spazi(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The line printer with its page break and page number.
class Stampa {
 public:
  Stampa(Foglio& f, const DatiReport& d) : f_(f), d_(d) {}
  int Pagina() const { return pagina_; }
  std::string Produttore(std::string_view prodotto) const {
    return std::string(prodotto) + " - " + d_.Produttore + " ";
  }

  void Riga(double x, double y, std::string_view testo) {
    if (f_.Y() > kLimitePagina) {
      f_.Linea(10, 265, 190, 265);
      f_.Grassetto(false);
      f_.Carattere("Book Antiqua");
      f_.Dimensione(10);
      f_.ImpostaX(10);
      f_.ImpostaY(265);
      f_.Scrivi(d_.Data, true);
      f_.ImpostaX(75);
      f_.ImpostaY(265);
      f_.Scrivi(Produttore("Trameo"), true);
      f_.ImpostaX(175);
      f_.ImpostaY(265);
      f_.Scrivi("pagina " + std::to_string(pagina_));
      f_.NuovaPagina();
      ++pagina_;
      y = 20;
      f_.Grassetto(true);
      f_.Carattere("Book Antiqua");
      Riga(60, 9, "Dati riepilogativi del pannello: " + d_.NomePannello);
      f_.Linea(10, 15, 190, 15);
      f_.Carattere("Courier New");
      f_.Dimensione(11);
      f_.Corsivo(false);
      f_.Grassetto(false);
    }
    if (x >= 0) f_.ImpostaX(x);
    if (y >= 0) f_.ImpostaY(y);
    f_.Scrivi(testo);
  }

 private:
  Foglio& f_;
  const DatiReport& d_;
  int pagina_ = 1;
};

}  // namespace

std::string AllineaColonna(std::string_view testo, std::size_t larghezza) {
  if (testo.size() >= larghezza) return std::string(testo.substr(0, larghezza));
  return std::string(larghezza - testo.size(), ' ') + std::string(testo);
}

std::string RiempiColonna(std::string_view testo, std::size_t larghezza) {
  std::string r(testo.substr(0, std::min(testo.size(), larghezza)));
  r.resize(larghezza, ' ');
  return r;
}

std::vector<std::string> RigheReport(const Anteprima& anteprima, int32_t* girolente) {
  const model::Pannello& p = anteprima.Pannello();
  const model::TestataPannello& h = p.Testata;
  const std::string definizione = Minuscolo(p.Elenco().Parola(kParolaDefinizione));
  const bool ranghi = model::LeggiNumero(h.RanghiCm) > 0;
  const bool aghi = model::LeggiNumero(h.AghiCm) > 0;
  auto valore = [](const model::RigaComando& r, int campo) {
    return model::ArrotondaPari(model::LeggiNumero(r.Parte(model::InizioCampo[campo], model::LarghezzaCampo[campo])));
  };
  std::vector<std::string> righe;
  *girolente = -1;
  bool fermo = false;
  for (int i = 0; i < p.Righe.NumeroRighe; ++i) {
    const model::RigaComando& r = p.Righe.Riga(i);
    std::string t = RiempiColonna(r.Parte(0, model::FineCampo[6] + 1), static_cast<std::size_t>(model::FineCampo[6] + 1));
    if (!fermo) {
      const std::string m = Minuscolo(t);
      if (i > 2 && !definizione.empty() && m.find(definizione) != std::string::npos) {
        fermo = true;
      } else if (t.find("girolente") != std::string::npos) {
        int32_t g;
        // A course that isn't a whole number (a row inside a cycle) names no length.
        if (NumeroIntero(t.substr(static_cast<std::size_t>(model::InizioCampo[4]), 4), &g)) *girolente = g;
      }
    }
    std::replace(t.begin(), t.end(), ',', ' ');
    t += "  ";
    t += ranghi ? AllineaColonna(model::RanghiInCm(valore(r, 4), 0, h.RanghiCm), 6) : "  n.d.";
    t += " ";
    t += aghi ? AllineaColonna(model::AghiInCm(valore(r, 5), h.AghiCm), 6) + " " +
                    AllineaColonna(model::AghiInCm(valore(r, 6), h.AghiCm), 6)
              : "  n.d.   n.d.";
    righe.push_back(std::move(t));
  }
  return righe;
}

std::vector<std::string> RigheValoriFinali(const Anteprima& anteprima, int32_t girolente) {
  const engine::TestiValoriFinali& T = anteprima.TestiValoriFinali();
  const engine::RisultatiSimulazione& R = anteprima.Simulazione().R;
  std::vector<std::string> righe;
  const char* etichette[] = {"Larg. Iniziale", "Larg. Massima", "Larg. Finale", "Scollo Iniziale", "Scollo Finale"};
  for (std::size_t k = 0; k < 5; ++k) {
    const std::size_t b = 4 * k;
    righe.push_back(RiempiColonna(etichette[k], 21) + RiempiColonna(T[b], 12) + RiempiColonna(T[b + 1], 13) +
                    RiempiColonna(T[b + 2], 12) + T[b + 3]);
  }
  righe.emplace_back();
  righe.push_back("Lung. Maglia" + Spazi(9) + std::to_string(R.LungMaglia) + Spazi(22) + T[20]);
  if (girolente >= 0)
    righe.push_back("Lung. al Girolente" + Spazi(3) + std::to_string(girolente - 1) + Spazi(22) +
                    engine::LunghezzaInCm(girolente - 1, anteprima.Pannello().Testata));
  righe.push_back("Giri di camma" + Spazi(8) + std::to_string(R.GiriCamma));
  righe.push_back("Giri persi" + Spazi(11) + std::to_string(R.GiriPersi) + Spazi(22) + " Magline: " +
                  engine::TestoNumero(R.Magline));
  return righe;
}

namespace {

// Page set-up: rules 1 unit wide, regular "Courier New" 11 points.
void ImpostaPagina(Foglio& f) {
  f.SpessoreLinea(1);
  f.Grassetto(false);
  f.Carattere("Courier New");
  f.Dimensione(11);
}

// The title line: "Dati riepilogativi del pannello: " with the panel's name after it in
// larger bold type, over a rule; bold stays on.
void ScriviTitolo(Foglio& f, const std::string& nomePannello) {
  f.Carattere("Book Antiqua");
  f.ImpostaX(10);
  f.ImpostaY(3.5);
  f.Scrivi("Dati riepilogativi del pannello: ", true);
  f.Dimensione(13);
  f.ImpostaY(3);
  f.Grassetto(true);
  f.Scrivi(nomePannello);
  f.Dimensione(11);
  f.SpessoreLinea(1);
  f.Linea(10, 10, 190, 10);
  f.ImpostaY(f.Y() + 1);
}

// "DATI INIZIALI" (bold italic, bold still on from the title), then six lines written
// directly: each label in regular type at its x, each header value in bold at its x; the
// left costina and scollo by the symmetry rule.  An empty line follows.
void ScriviDatiIniziali(Foglio& f, Stampa& s, const Anteprima& anteprima) {
  const model::TestataPannello& h = anteprima.Pannello().Testata;
  const int32_t simm = anteprima.Pannello().Parametri().SimmetriaSimulatore;
  const bool larghezzeSimm = engine::LarghezzeSimmetriche(h.ValorePredisposizione, simm);
  const bool scolloSimm = engine::ScolloSimmetrico(h.ValorePredisposizione, simm);
  f.Carattere("Courier New");
  f.Corsivo(true);
  s.Riga(10, -1, "DATI INIZIALI");
  f.Corsivo(false);
  f.Grassetto(false);
  struct Voce {
    const char* etichetta;
    double xEtichetta;
    std::string valore;
    double xValore;
  };
  const std::vector<std::vector<Voce>> linee = {
      {{"Tipo:", 10, h.Tipo, 23}, {"Taglia:", 67, h.Taglia, 86}, {"Parte:", 117, h.Parte, 132}},
      {{"Frontura:", 10, h.Frontura, 33}, {"Densit\xE0:", 67, h.Densita, 87}},
      {{"Costina dx:", 10, h.CostinaDx, 37}, {"Costina sx:", 67, larghezzeSimm ? h.CostinaDx : h.CostinaSx, 94}},
      {{"Scollo dx:", 10, h.ScolloDx, 37}, {"Scollo sx:", 67, scolloSimm ? h.ScolloDx : h.ScolloSx, 94}},
      {{"Altezza bordo:", 10, h.AltezzaBordo, 44}, {"Aghi cm:", 67, h.AghiCm, 88}, {"Ranghi cm:", 117, h.RanghiCm, 143}},
      {{"Predisposizione:", 10, h.Predisposizione, 50}},
  };
  for (const auto& linea : linee) {
    const double y = f.Y();
    for (std::size_t k = 0; k < linea.size(); ++k) {
      const Voce& v = linea[k];
      f.ImpostaX(v.xEtichetta);
      f.ImpostaY(y);
      f.Grassetto(false);
      f.Scrivi(v.etichetta, true);
      f.ImpostaX(v.xValore);
      f.Grassetto(true);
      f.Scrivi(v.valore, k + 1 < linea.size());
    }
  }
  f.Scrivi("");
}

// "NOTE" (still bold) with the notes that are not blank in regular type to its right, the
// first on its line, each untrimmed; nothing at all when every note is blank.  An empty
// line follows.
void ScriviNote(Foglio& f, Stampa& s, const model::TestataPannello& h) {
  auto piena = [](const std::string& n) { return n.find_first_not_of(' ') != std::string::npos; };
  if (!piena(h.Note1) && !piena(h.Note2) && !piena(h.Note3)) return;
  const double y = f.Y();
  s.Riga(10, -1, "NOTE");
  f.ImpostaY(y);
  f.Grassetto(false);
  for (const std::string* n : {&h.Note1, &h.Note2, &h.Note3})
    if (piena(*n)) s.Riga(21, -1, *n);
  s.Riga(-1, -1, "");
}

// A section heading in bold italic at the left margin; the lines under it are regular.
void ScriviIntestazione(Foglio& f, Stampa& s, std::string_view titolo) {
  f.Grassetto(true);
  f.Corsivo(true);
  s.Riga(10, -1, titolo);
  f.Grassetto(false);
  f.Corsivo(false);
}

// "PANNELLO" and the row listing, an empty line after it; the course count of the
// slow-course row (-1: none), which the final values print.
int32_t ScriviPannello(Foglio& f, Stampa& s, const Anteprima& anteprima) {
  ScriviIntestazione(f, s, "PANNELLO");
  int32_t girolente = -1;
  for (const std::string& t : RigheReport(anteprima, &girolente)) s.Riga(10, -1, t);
  s.Riga(-1, -1, "");
  return girolente;
}

// "DATI FINALI", the two column headings and the final values.
void ScriviDatiFinali(Foglio& f, Stampa& s, const Anteprima& anteprima, int32_t girolente) {
  ScriviIntestazione(f, s, "DATI FINALI");
  s.Riga(78, -1, "Aghi                     cm");
  s.Riga(60, -1, "destra      sinistra     destra      sinistra");
  for (const std::string& t : RigheValoriFinali(anteprima, girolente)) s.Riga(10, -1, t);
}

// The footer of the last page, written directly: a rule at 269 mm, then the date, the
// maker line with "Ordimo" and the page number at 270 mm.
void ScriviPiedeUltimaPagina(Foglio& f, const Stampa& s, const DatiReport& dati) {
  f.Grassetto(false);
  f.Carattere("Book Antiqua");
  f.SpessoreLinea(1);
  f.Linea(10, 269, 190, 269);
  f.Dimensione(9);
  f.ImpostaX(10);
  f.ImpostaY(270);
  f.Scrivi(dati.Data, true);
  f.ImpostaX(75);
  f.Scrivi(s.Produttore("Ordimo"), true);
  f.ImpostaX(175);
  f.Scrivi("pagina " + std::to_string(s.Pagina()));
}

}  // namespace

bool ComponiReport(Foglio& f, const Anteprima& anteprima, const DatiReport& dati) {
  if (!anteprima.Valido()) return false;
  Stampa s(f, dati);
  ImpostaPagina(f);
  ScriviTitolo(f, dati.NomePannello);
  ScriviDatiIniziali(f, s, anteprima);
  ScriviNote(f, s, anteprima.Pannello().Testata);
  const int32_t girolente = ScriviPannello(f, s, anteprima);
  ScriviDatiFinali(f, s, anteprima, girolente);
  ScriviPiedeUltimaPagina(f, s, dati);
  return true;
}

std::string DataEstesa(std::chrono::year_month_day data) {
  static const char* const giorni[] = {"Luned\xEC", "Marted\xEC", "Mercoled\xEC", "Gioved\xEC",
                                       "Venerd\xEC", "Sabato",    "Domenica"};
  static const char* const mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                     "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  const unsigned g = std::chrono::weekday(std::chrono::sys_days(data)).iso_encoding();
  return std::string(giorni[g - 1]) + " " + std::to_string(static_cast<unsigned>(data.day())) + " " +
         mesi[static_cast<unsigned>(data.month()) - 1] + " " + std::to_string(static_cast<int>(data.year()));
}

std::string DataEstesa() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return DataEstesa(std::chrono::year_month_day(std::chrono::year(tm.tm_year + 1900),
                                                std::chrono::month(static_cast<unsigned>(tm.tm_mon + 1)),
                                                std::chrono::day(static_cast<unsigned>(tm.tm_mday))));
}

}  // namespace manager
