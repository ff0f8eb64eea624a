#include "simulatore/riepilogo.h"

#include "model/numeri.h"

namespace sim {
namespace {

std::string Pezzo(std::string_view t, std::size_t da, std::size_t n) {
  if (da >= t.size()) return {};
  return std::string(t.substr(da, n));
}

}  // namespace

std::string TipoPannello(std::string_view testo) { return Pezzo(testo, 0, 5); }
std::string TagliaPannello(std::string_view testo) { return Pezzo(testo, 6, 2); }
std::string PartePannello(std::string_view testo) { return Pezzo(testo, 8, 11); }

std::vector<std::pair<std::string, std::string>> Riepilogo(std::string_view percorso, std::string_view testo,
                                                           const DatiTestata& t, const RisultatoMaglia& r,
                                                           bool centimetri) {
  // A measure in needles, or in whole centimetres.
  auto m = [&](double aghi) {
    return TestoNumero(centimetri ? model::ArrotondaPari(InCentimetri(aghi, 0, t)) : aghi);
  };
  auto coppia = [&](const char* testa, double dx, double sx) {
    return std::string(testa) + m(dx) + "   Sinistra " + m(sx);
  };
  double massimoSx = r.LarghezzaMassimaSx;
  double scolloSx = r.ScolloCorrenteSx;
  if (t.Predisposizione == 1) {
    massimoSx = r.LarghezzaMassimaDx;
    scolloSx = r.ScolloCorrenteDx;
  }
  std::vector<std::pair<std::string, std::string>> v = {
      {"Label17", centimetri ? "Riepilogo misure espresse in centimetri" : "Riepilogo misure espresse in aghi e ranghi"},
      {"Label1", "Nome file " + std::string(percorso)},
      {"Label2", "Tipo " + TipoPannello(testo)},
      {"Label3", "Taglia " + TagliaPannello(testo)},
      {"Label4", "Parte " + PartePannello(testo)},
      {"Label5", "Densita =  " + t.Densita},
      {"Label11", "Predisposizione  " + TestoNumero(t.Predisposizione)},
      {"Label6", "Costina destra   " + TestoNumero(t.CostinaDx)},
      {"Label7", "Costina sinistra  " + TestoNumero(t.CostinaSx)},
      {"Label8", "Scollo destro  " + TestoNumero(t.ScolloDx)},
      {"Label9", "Scollo sinistro  " + TestoNumero(t.ScolloSx)},
      {"Label14", "Giri cam " + TestoNumero(t.Passi)},
      {"Label15", "Ranghi " + TestoNumero(t.Righe)},
      {"Label12", "Altezza bordo" + TestoNumero(t.AltezzaBordo)},
      {"Label13", "Aghi per centimetro  " + TestoNumero(t.AghiCm)},
      {"Label10", "Ranghi per centimetro " + TestoNumero(t.RanghiCm)},
      {"Label19", coppia(" Misura iniziale:       Destra  ", t.CostinaDx, t.CostinaSx)},
      {"Label18", coppia(" Misura  massima:   Destra  ", r.LarghezzaMassimaDx, massimoSx)},
      {"Label20", coppia(" Misura  minima:    Destra  ", r.LarghezzaDx, r.LarghezzaSx)},
      {"Label16", coppia(" Inizio scollo :    Destra  ", t.ScolloDx, t.ScolloSx)},
      {"Label22", coppia(" Fine   scollo :    Destra  ", r.ScolloCorrenteDx, scolloSx)},
      {"Label21", coppia(" Largezza spalla :  Destra  ", r.LarghezzaDx - r.ScolloCorrenteDx, r.LarghezzaSx - scolloSx)},
      {"Label25", centimetri ? "Lunghezza totale cm. " +
                                   TestoNumero(model::ArrotondaPari(InCentimetri(t.Righe, 1, t)) + t.AltezzaBordo)
                             : "Tot.boccole bordo escluso " + TestoNumero(r.TotaleBoccole)},
      {"Label23", " Giri persi : " + TestoNumero(t.Passi - t.Righe)},
  };
  return v;
}

}  // namespace sim
