#include "simulator/pannello.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "model/numeri.h"
#include "platform/files.h"
#include "trameo/formato_pannello.h"

namespace simulator {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The piece of the text from `da` (0-based) with `n` characters, cut to the text.
std::string_view Pezzo(std::string_view t, std::size_t da, std::size_t n = npos) {
  if (da >= t.size()) return {};
  return t.substr(da, n);
}

std::int16_t Intero16(double v) {
  const std::int32_t r = model::ArrotondaPari(v);
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(r, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

// The number of a piece with "." as its decimal point.
std::int16_t NumeroIntero(std::string_view pezzo) { return Intero16(model::NumeroIniziale(pezzo)); }

// The number written "120D 96S" right of the "D": between the blank after the first "D"
// and the last "S" of the field.
std::int16_t NumeroSinistro(std::string_view campo) {
  const std::size_t d = campo.find('D');
  if (d == npos) return 0;
  std::string_view resto = campo.substr(d + 1);
  const std::size_t s = resto.rfind('S');
  if (s != npos) resto = resto.substr(0, s);
  return NumeroIntero(resto);
}

// The field of a source header line that follows a label: `n` characters from `scarto`
// after the label's first character.
double CampoDecimale(std::string_view t, std::string_view etichetta, std::size_t scarto, std::size_t n) {
  const std::size_t p = t.find(etichetta);
  if (p == npos) return 0;
  return model::LeggiNumero(Pezzo(t, p + scarto, n));
}

}  // namespace

PannelloLetto LeggiPannelloCompilato(std::string_view percorso) {
  PannelloLetto p;
  if (percorso.empty()) {
    p.esito = EsitoLettura::SenzaPercorso;
    return p;
  }
  std::optional<std::string> letto = plat::ReadFileHead(percorso, kMassimoLettura);
  if (!letto) return p;
  std::string buf = std::move(*letto);
  const std::size_t fine = buf.find(kFineLettura);
  if (fine == npos) {
    p.esito = EsitoLettura::SenzaProfilo;
    return p;
  }
  buf.resize(fine + kFineLettura.size());
  p.testo = std::move(buf);
  if (const std::optional<plat::FileTime> t = plat::ModificationTime(percorso)) {
    char d[40];
    std::snprintf(d, sizeof d, "%02d/%02d/%04d %02d:%02d:%02d", t->day, t->month, t->year, t->hour,
                  t->minute, t->second);
    p.data = d;
  }
  p.esito = EsitoLettura::Letto;
  return p;
}

std::string MessaggioLettura(EsitoLettura esito, std::string_view percorso) {
  const std::string nome(percorso);
  switch (esito) {
    case EsitoLettura::Letto:
      return {};
    case EsitoLettura::SenzaPercorso:
      return "Nessun pannello indicato: avviare il simulatore con il percorso di un pannello compilato.";
    case EsitoLettura::NonLeggibile:
      return "Impossibile leggere il pannello " + nome + ".";
    case EsitoLettura::SenzaProfilo:
      return "Il pannello " + nome + " non contiene la definizione \"PROFILO ESTERNO\" nei primi 32767 byte: "
             "non si puo' simulare.";
  }
  return {};
}

std::string SuggerimentoData(std::string_view data) { return "Data ultima modifica " + std::string(data); }

namespace {
// The compiled layout: the header line, the byte 0x1A, the code, then the marker line
// "SORGENTE.KN3" after a CR LF.  The marker is looked for only after the 0x1A byte, so a
// header field that reads "SORGENTE" is never taken for it.  Position of its CR LF.
std::size_t FineCodice(std::string_view testo, std::size_t a) {
  if (a == npos) return npos;
  return testo.find(trameo::kMarcatoreDopoCodice, a + 1);
}
}  // namespace

bool HaCodice(std::string_view testo) { return !CodicePannello(testo).empty(); }

std::string_view CodicePannello(std::string_view testo) {
  const std::size_t a = testo.find('\x1A');
  const std::size_t fine = FineCodice(testo, a);
  if (fine == npos) return {};
  return testo.substr(a + 1, fine - a - 1);
}

std::string TipoPannello(std::string_view testo) { return std::string(Pezzo(testo, 0, 5)); }
std::string TagliaPannello(std::string_view testo) { return std::string(Pezzo(testo, 6, 2)); }
std::string PartePannello(std::string_view testo) { return std::string(Pezzo(testo, 8, 11)); }

DatiTestata LeggiTestata(std::string_view t) {
  DatiTestata d;
  // The compiled header: "tipo taglia parte,frontura D,densita,predisposizione,
  // costina D S,scollo D S,passi,righe"; the comma that closes the density is the first at
  // or after position 33.
  const std::size_t c3 = t.find(',', 32);
  if (c3 != npos) {
    d.Densita = std::string(t.substr(c3 >= 8 ? c3 - 8 : 0, std::min<std::size_t>(c3, 8)));
    const std::size_t c4 = t.find(',', c3 + 1);
    d.Predisposizione = NumeroIntero(Pezzo(t, c3 + 1, c4 == npos ? npos : c4 - c3));
    if (c4 != npos) {
      d.CostinaDx = NumeroIntero(Pezzo(t, c4 + 1, 3));
      const std::size_t c5 = t.find(',', c4 + 1);
      if (c5 != npos) {
        d.CostinaSx = NumeroSinistro(t.substr(c4 + 1, c5 - c4 - 1));
        d.ScolloDx = NumeroIntero(Pezzo(t, c5 + 1, 3));
        const std::size_t c6 = t.find(',', c5 + 1);
        if (c6 != npos) {
          d.ScolloSx = NumeroSinistro(t.substr(c5 + 1, c6 - c5 - 1));
          // Steps and rows: each whole field, up to the next comma and up to the 0x1A byte.
          const std::size_t c7 = t.find(',', c6 + 1);
          const std::size_t a = t.find('\x1A', c6 + 1);
          const std::size_t fineRighe = a == npos ? t.size() : a;
          const std::size_t finePassi = std::min(c7 == npos ? t.size() : c7, fineRighe);
          d.Passi = Intero16(model::LeggiNumero(t.substr(c6 + 1, finePassi - c6 - 1)));
          if (c7 != npos && c7 < fineRighe) d.Righe = Intero16(model::LeggiNumero(t.substr(c7 + 1, fineRighe - c7 - 1)));
        }
      }
    }
  }
  // The source header: ";Alt.bordo" with its 5-column value at column 12, "Ag.cm" at 23,
  // "Ran.cm" at 35, each read whole with a decimal comma.
  d.AltezzaBordo = CampoDecimale(t, "Alt.bordo", 10, 5);
  d.AghiCm = CampoDecimale(t, "Ag.cm", 6, 5);
  d.RanghiCm = CampoDecimale(t, "Ran.cm", 7, 5);
  // The three note lines follow the source header's line "uscita".
  const std::size_t sorgente = FineCodice(t, t.find('\x1A'));
  const std::size_t u = t.find("uscita", sorgente == npos ? 0 : sorgente);
  if (u != npos) {
    std::size_t p = t.find("\r\n", u);
    for (int i = 0; i < 3 && p != npos; ++i) {
      const std::size_t inizio = p + 2;
      p = t.find("\r\n", inizio);
      if (i > 0) d.Note += "\r\n";
      d.Note += t.substr(inizio, p == npos ? npos : p - inizio);
    }
  }
  return d;
}

}  // namespace simulator
