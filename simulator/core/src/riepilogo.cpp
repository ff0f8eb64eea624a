/*
 * Builds the two summaries of a simulated panel. The on-screen one is a list of label-name and
 * text pairs. The printed one is a CR LF text with per-colour flags for the print legend. Both
 * join the header values of DatiTestata, the type, size and part cut from the panel text, and the
 * measures of RisultatoMaglia. The printed one also adds weights through Moltiplicatore and
 * TestoPeso, using the sample held in the settings.
 */
#include "simulator/riepilogo.h"

#include "model/numeri.h"
#include "simulator/peso.h"

namespace simulator {

// Each pair holds a label name and its text, in the order written. The header counts (costina,
// scollo, steps, rows) stay in needles and rows whatever centimetri says; only the measures built
// by coppia switch to whole centimetres.
std::vector<std::pair<std::string, std::string>> Riepilogo(std::string_view percorso, std::string_view testo,
                                                           const DatiTestata& t, const RisultatoMaglia& r,
                                                           bool centimetri) {
  // A measure in needles, or in whole centimetres.
  auto m = [&](double aghi) {
    return TestoNumero(centimetri ? model::ArrotondaPari(InCentimetri(aghi, 0, t)) : aghi);
  };
  // Builds the label, then the right measure, then "   Sinistra " and the left measure.
  auto coppia = [&](const char* testa, double dx, double sx) {
    return std::string(testa) + m(dx) + "   Sinistra " + m(sx);
  };
  double massimoSx = r.LarghezzaMassimaSx;
  double scolloSx = r.ScolloCorrenteSx;
  // With predisposition 1 the left maximum and left final neckline copy the right ones. The left
  // shoulder then is LarghezzaSx minus ScolloCorrenteDx: for example, 80 minus 30 gives 50.
  if (t.Predisposizione == 1) {
    massimoSx = r.LarghezzaMassimaDx;
    scolloSx = r.ScolloCorrenteDx;
  }
  // In centimetres Label25 is the rounded length of the rows plus the border height; otherwise it
  // is the stitch total. Lost rounds are steps minus rows, so 300 steps and 280 rows give 20.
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
  // The note about courses beyond the limit comes last, and only when the walk overflowed.
  if (r.OltreRanghi) v.emplace_back("Label24", NotaOltreRanghi());
  return v;
}

// NomeColore(3) gives "Colore 3"; the print legend passes guide numbers 1 to 8.
std::string NomeColore(int guida) { return "Colore " + std::to_string(guida); }

RiepilogoDiStampa RiepilogoStampa(std::string_view testo, std::string_view data, const DatiTestata& t,
                                  const RisultatoMaglia& r, const ImpostazioniSimulatore& imp) {
  RiepilogoDiStampa p;
  std::string& s = p.testo;
  // In print, any predisposition but 2 takes the left maximum from the right one, unlike the
  // on-screen summary, which copies it only for 1.
  const auto n = [](double v) { return TestoNumero(v); };
  // Only work with both sides of its own keeps a left maximum apart from the right one.
  const double massimoSx = t.Predisposizione != 2 ? r.LarghezzaMassimaDx : r.LarghezzaMassimaSx;
  s += " Tipo " + TipoPannello(testo) + "     Taglia " + TagliaPannello(testo) + "     Parte " + PartePannello(testo) +
       "     Densit\xE0 " + t.Densita + "   Ultima modifica " + std::string(data) + "\r\n";
  // The frame index is half the needle count: 120 needles gives 60, and 121 gives 60.5.
  s += " AGHI DI INIZIO  Des.= " + n(t.CostinaDx) + "  Sin.= " + n(t.CostinaSx) + "  Scollo  = " + n(t.ScolloDx) +
       "    INDICE TELAIO Des.= " + n(t.CostinaDx / 2.0) + "  Sin.= " + n(t.CostinaSx / 2.0) +
       "  Scollo = " + n(t.ScolloDx / 2.0) + "\r\n";
  s += " MISURE MASSIME  Des.= " + n(r.LarghezzaMassimaDx) + "  Sin.= " + n(massimoSx) +
       "                   INDICE TELAIO  Des.= " + n(r.LarghezzaMassimaDx / 2) + " Sin.= " + n(massimoSx / 2) + "\r\n";
  s += " MISURE FINALI   Des.= " + n(r.LarghezzaDx) + "  Sin.=  " + n(r.LarghezzaSx) + " Scollo = " +
       n(r.ScolloCorrenteDx) + "   INDICE TELAIO  Des.= " + n(r.LarghezzaDx / 2) + "  Sin.= " + n(r.LarghezzaSx / 2) +
       " Scollo = " + n(r.ScolloCorrenteDx / 2.0) + "\r\n";
  s += " RANGHI TOTALI = " + n(t.Righe) + "  GIRI PERSI = " + n(t.Passi - t.Righe);
  // The length needs the centimetre data; without it a warning line takes its place.
  if (t.CentimetriDisponibili())
    s += "  LUNGHEZZA SMACCHINATA cm. " + n(model::ArrotondaPari(InCentimetri(t.Righe, 1, t)) + t.AltezzaBordo) + "\r\n";
  else
    s += " MANCANO I DATI PER IL CALCOLO DELLA LUNGHEZZA !\r\n";
  // The measures above and the weights below count the courses the walk reached.
  if (r.OltreRanghi) s += " " + NotaOltreRanghi() + "\r\n";
  // Without a sample path the text ends here without a final CR LF, and no colour is flagged for
  // the legend.
  if (imp.PercorsoCampione.empty()) {
    s += " NON ESISTE UN PANNELLO CAMPIONE PER IL CALCOLO DEL PESO !";
    return p;
  }
  s += " Calcolo del peso riferito al campione " + imp.PercorsoCampione + " Di peso = grammi " +
       n(imp.GrammiCampione) + "\r\n";
  // A sample with zero grams or stitches gives a multiplier of 0, so every weight below reads
  // kMancanoDati.
  const double m = Moltiplicatore(imp);
  s += " PESO TOTALE BORDO ESCLUSO = " + TestoPeso(m, r.TotaleBoccole) + "\r\n";
  s += " PESI PER COLORI \r\n";
  static const char* const kTeste[] = {" Col.1 =", "  Col.2 =", "  Col.3 =", "  Col.4 =",
                                       "  Col.5 =", " Col.6 =",  " Col.7 =",  " Col.8 ="};
  for (std::size_t k = 0; k < 8; ++k) {
    // A guide with no stitches is left out of the line and out of the legend that ComponiStampa
    // draws from p.legenda.
    if (r.BoccoleGuida[k] == 0) continue;
    s += kTeste[k] + TestoPeso(m, r.BoccoleGuida[k]);
    p.legenda[k] = true;
  }
  return p;
}

}  // namespace simulator
