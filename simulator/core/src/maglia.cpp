#include "simulator/maglia.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "model/numeri.h"
#include "platform/draw/colors.h"
#include "trameo/codice_telaio.h"

namespace simulator {

namespace {
using E = Effetto;
using R = Rango;
using D = Disegno;
}  // namespace

// One row per command code: what it changes (by `passo` times the amount), when the course
// moves, what is drawn, whether it consumes a following count.  AUMENTAZIONE draws a band
// per round of its own.
const std::array<VoceComando, 64> kComandi = {{
    {E::ScolloDx, 1, R::Fermo, D::ScolloN, true},              // 0 SCOLLO D+1
    {E::ScolloSx, 1, R::Fermo, D::ScolloL, true},              // 1 SCOLLO S+1
    {E::ScolloDx, 2, R::Fermo, D::ScolloN, true},              // 2 SCOLLO D+2
    {E::ScolloSx, 2, R::Fermo, D::ScolloL, true},              // 3 SCOLLO S+2
    {E::ScolloDx, -1, R::Fermo, D::ScolloN, true},             // 4 SCOLLO D-1
    {E::ScolloSx, -1, R::Fermo, D::ScolloN, true},             // 5 SCOLLO S-1
    {E::ScolloDx, -2, R::Fermo, D::ScolloN, true},             // 6 SCOLLO D-2
    {E::ScolloSx, -2, R::Fermo, D::ScolloL, true},             // 7 SCOLLO S-2
    {E::ScolloDx, -1, R::Prima, D::Fascia, false},             // 8 RIENTRO D-1
    {E::ScolloSx, -1, R::Prima, D::Fascia, false},             // 9 RIENTRO S-1
    {E::ScolloDx, -2, R::Prima, D::Fascia, false},             // 10 RIENTRO D-2
    {E::ScolloSx, -2, R::Prima, D::Fascia, false},             // 11 RIENTRO S-2
    {E::ScolloDx, 1, R::Prima, D::Fascia, false},              // 12 RIENTRO D+1
    {E::ScolloSx, 1, R::Prima, D::Fascia, false},              // 13 RIENTRO S+1
    {E::ScolloDx, 2, R::Prima, D::Fascia, false},              // 14 RIENTRO D+2
    {E::ScolloSx, 2, R::Prima, D::Fascia, false},              // 15 RIENTRO S+2
    {E::LarghezzaDx, -1, R::Fermo, D::CalatoDx, true},         // 16 CALATO D-1
    {E::LarghezzaSx, -1, R::Fermo, D::CalatoSx, true},         // 17 CALATO S-1
    {E::LarghezzaDx, -2, R::Fermo, D::CalatoDx, true},         // 18 CALATO D-2
    {E::LarghezzaSx, -2, R::Fermo, D::CalatoSx, true},         // 19 CALATO S-2
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 20 LISCIO
    {E::Rigato, 1, R::Prima, D::Fascia, false},                // 21 RIGATO 1
    {E::Rigato, 2, R::Prima, D::Fascia, false},                // 22 RIGATO 2
    {E::Rigato, 3, R::Prima, D::Fascia, false},                // 23 RIGATO 3
    {E::AumentaDx, 0, R::Avanza, D::Niente, false},            // 24 AUMENTAZIONE D
    {E::AumentaSx, 0, R::Avanza, D::Niente, false},            // 25 AUMENTAZIONE S
    {E::Nessuno, 0, R::Fermo, D::ScolloN, true},               // 26 SEGNACENTRO
    {E::PunzonatoDx, 0, R::Fermo, D::ScolloN, true},           // 27 PUNZONATO
    {E::Fine, 0, R::Fermo, D::Niente, false},                  // 28 end byte
    {E::Predisposizione, 0, R::Avanza, D::Niente, false},      // 29 predisposition 1
    {E::Predisposizione, 0, R::Avanza, D::Niente, false},      // 30 predisposition 2
    {E::Predisposizione, 0, R::Avanza, D::Niente, false},      // 31 predisposition 3
    {E::Nessuno, 0, R::Avanza, D::Stop, false},                // 32 STOP
    {E::Nessuno, 0, R::Avanza, D::Stop, false},                // 33 GIROLENTE
    {E::Nessuno, 0, R::Fermo, D::Niente, false},               // 34 no command
    {E::Rigato, 4, R::Prima, D::Fascia, false},                // 35 RIGATO 4
    {E::Rigato, 5, R::Prima, D::Fascia, false},                // 36 RIGATO 5
    {E::Rigato, 6, R::Prima, D::Fascia, false},                // 37 RIGATO 6
    {E::Rigato, 7, R::Prima, D::Fascia, false},                // 38 RIGATO 7
    {E::Rigato, 8, R::Prima, D::Fascia, false},                // 39 RIGATO 8
    {E::PunzonatoSx, 0, R::Fermo, D::ScolloL, true},           // 40 PUNZONATOS
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 41 TUK
    {E::Nessuno, 0, R::Fermo, D::Niente, false},               // 42 PRODUCO_9
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 43 PRODUCO_10
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 44 PRODUCO_11
    {E::Nessuno, 0, R::Avanza, D::Fascia, true},               // 45 NONPRODUCO_9
    {E::Nessuno, 0, R::Avanza, D::Fascia, true},               // 46 NONPRODUCO_10
    {E::Nessuno, 0, R::Avanza, D::Fascia, true},               // 47 NONPRODUCO_11
    {E::SegniScollo, 1, R::Avanza, D::Fascia, false},          // 48 PRODUCO 1: left mark
    {E::SegniScollo, 2, R::Avanza, D::Fascia, false},          // 49 PRODUCO 2: right mark
    {E::SegniScollo, 3, R::Avanza, D::Fascia, false},          // 50 PRODUCO 3: both
    {E::SegniScollo, 0, R::Avanza, D::Fascia, false},          // 51 PRODUCO 4: none
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 52 PRODUCO 5
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 53 PRODUCO 6
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 54 PRODUCO 7
    {E::Nessuno, 0, R::Avanza, D::Fascia, false},              // 55 PRODUCO 8
    {E::Nessuno, 0, R::Fermo, D::Niente, false},               // 56 NONPRODUCO 1
    {E::Nessuno, 0, R::Fermo, D::ScolloN, true},               // 57 NONPRODUCO 2
    {E::Nessuno, 0, R::Fermo, D::ScolloN, true},               // 58 NONPRODUCO 3
    {E::Nessuno, 0, R::Fermo, D::ScolloN, true},               // 59 NONPRODUCO 4
    {E::Nessuno, 0, R::Fermo, D::ScolloN, true},               // 60 NONPRODUCO 5
    {E::Entrambe, -4, R::Fermo, D::CalatoEntrambi, true},      // 61 NONPRODUCO 6
    {E::Entrambe, -3, R::Fermo, D::CalatoEntrambi, true},      // 62 NONPRODUCO 7
    {E::AllargaEntrambe, 1, R::Fermo, D::CalatoEntrambi, true},  // 63 NONPRODUCO 8
}};

Maglia::Maglia(const ImpostazioniSimulatore& imp, const DatiTestata& testata, std::string_view codice)
    : imp_(imp), t_(testata), codice_(codice), registro_(kMassimoRanghi + 1) {
  Rigato(0, 1, 100);
}

const std::string& Maglia::RigaRegistro(int rango) const {
  static const std::string vuota;
  if (rango < 0 || rango > kMassimoRanghi) return vuota;
  return registro_[static_cast<std::size_t>(rango)];
}

double Maglia::Coordinata(double v) {
  std::int32_t r = model::ArrotondaPari(v);
  if (r < -32768 || r > 32767) {
    r = std::clamp(r, -32768, 32767);
    r_.FuoriScala = true;
  }
  return r;
}

void Maglia::SegnaSottoZero() {
  r_.SottoZero = true;
  r_.RangoSottoZero = rango_;
}

void Maglia::AlzaMassimi() {
  r_.LarghezzaMassimaDx = std::max(r_.LarghezzaMassimaDx, r_.LarghezzaDx);
  r_.LarghezzaMassimaSx = std::max(r_.LarghezzaMassimaSx, r_.LarghezzaSx);
}

bool Maglia::Avanza(int n) {
  rango_ += n;
  if (rango_ > kMassimoRanghi) {
    rango_ = kMassimoRanghi;
    r_.OltreRanghi = true;
    return false;
  }
  return true;
}

void Maglia::DisegnaRiga(int rango, int tipo, bool segnoSx, bool segnoDx, bool bordoDx, bool bordoSx) {
  // The neckline is always drawn symmetric; in symmetric work the left side follows the right.
  if (t_.Predisposizione == 1) {
    r_.LarghezzaSx = r_.LarghezzaDx;
    bordoSx = bordoDx;
  }
  r_.ScolloCorrenteSx = r_.ScolloCorrenteDx;
  const double z = v_.Ingrandimento;
  const double y = Coordinata(v_.OrigineY - rango * z);
  if (s_ != nullptr) {
    const double xS = Coordinata(v_.OrigineX - r_.LarghezzaSx * z);
    const double xD = Coordinata(v_.OrigineX + r_.LarghezzaDx * z);
    const double nS = Coordinata(v_.OrigineX - r_.ScolloCorrenteSx * z);
    const double nD = Coordinata(v_.OrigineX + r_.ScolloCorrenteDx * z);
    switch (tipo) {
      case kBanda:
        s_->Box(xS, y, xD, yPrecedente_, colore_, true);
        break;
      case kBordo:
        DisegnaFasciaBordo(*s_, xS, xD, y, yPrecedente_, colore_);
        break;
      case kFasciaStop:
        s_->Box(xS, y + 2, xD, y + 20, colore_, true);  // the stop band in the current colour
        break;
      default:
        break;
    }
    if (segnoSx) s_->Dot(nS, y + 20, kBianco);
    if (segnoDx) s_->Dot(nD, y + 20, kBianco);
    if (tipo == kCalato) {
      if (bordoDx) s_->Dot(xD - 70, y + 20, kBianco);
      if (bordoSx) s_->Dot(xS + 70, y + 20, kBianco);
    }
  }
  yPrecedente_ = y;
}

void Maglia::ContaBoccole(int rango, int guida) {
  if (rango < 2) {
    rangoPrecedente_ = 2;
    totale_ = 0;
    conteggi_.fill(0);
  }
  const int delta = rango - rangoPrecedente_;
  rangoPrecedente_ = rango;
  const double boccole = model::ArrotondaPari((r_.LarghezzaDx + r_.LarghezzaSx) * delta);
  totale_ += boccole;
  if (guida >= 1 && guida <= 8) conteggi_[static_cast<std::size_t>(guida - 1)] += boccole;
  r_.TotaleBoccole = totale_;
  r_.BoccoleGuida = conteggi_;
}

void Maglia::Rigato(int rango, int guida, int modo) {
  if (rigatoBloccato_) return;
  if (modo == 100) {
    for (int k = 1; k <= 8; ++k) latoGuida_[static_cast<std::size_t>(k)] = imp_.Lati[static_cast<std::size_t>(k - 1)];
    guidaRigato_ = guida;
    guidaPrecedente_ = 0;
    ultimaScritta_ = 0;
    for (std::string& r : registro_) r.clear();
    return;
  }
  const int ultima = std::clamp(modo != 0 ? rango : rango + 1, 0, kMassimoRanghi);
  const bool giro = imp_.GiroAVuoto == 1;
  for (int i = ultimaScritta_; i <= ultima; ++i) {
    const bool pari = i % 2 == 0;
    const std::uint8_t lato = (imp_.InizioConteggio() != 1 && pari) || (imp_.InizioConteggio() == 1 && !pari) ? 2 : 1;
    int& g = guidaRigato_;
    const auto gi = static_cast<std::size_t>(std::clamp(g, 1, 8));
    char segno = '*';
    if (g != guidaPrecedente_ && guidaPrecedente_ != 0) {
      const auto pi = static_cast<std::size_t>(guidaPrecedente_);
      if (latoGuida_[gi] != latoGuida_[pi]) {
        segno = 'E';
      } else if (giro && g >= 4 && g <= 6) {
        segno = 'V';
      }
    }
    latoGuida_[gi] = lato;
    if (giro && g >= 4 && g <= 6) g -= 3;
    guidaPrecedente_ = g;
    std::string riga = " " + std::to_string(g) + segno;
    for (int k = 1; k <= 8; ++k) riga += " " + std::to_string(latoGuida_[static_cast<std::size_t>(k)]);
    riga += " " + std::to_string(i);
    registro_[static_cast<std::size_t>(i)] = std::move(riga);
  }
  ultimaScritta_ = ultima;
  guidaRigato_ = guida;
}

const RisultatoMaglia& Maglia::Cammina(plat::Surface* s, const Vista& v) {
  IniziaCamminata(s, v);
  const bool fine = PercorriCodice();
  ChiudiCamminata(fine);
  return r_;
}

void Maglia::IniziaCamminata(plat::Surface* s, const Vista& v) {
  s_ = s;
  v_ = v;
  r_ = RisultatoMaglia{};
  rango_ = 1;
  r_.LarghezzaDx = r_.LarghezzaMassimaDx = t_.CostinaDx;
  r_.LarghezzaSx = r_.LarghezzaMassimaSx = t_.CostinaSx;
  r_.ScolloCorrenteDx = t_.ScolloDx;
  r_.ScolloCorrenteSx = t_.ScolloSx;
  segnoScolloSx_ = segnoScolloDx_ = false;
  guidaCorrente_ = 1;
  colore_ = imp_.ColoreGuida(1);
  yPrecedente_ = Coordinata(v.OrigineY);
  if (s_ != nullptr) {
    s_->SetUserScale(0, 0, kAltezzaScala, kAltezzaScala);
    s_->SetDrawWidth(v.SpessoreLinea);
    s_->Clear(v.Anteprima ? kBianco : static_cast<std::int32_t>(std::clamp(imp_.ColoreSfondo, 0.0, 16777215.0)));
  }
  ContaBoccole(1, guidaCorrente_);
  if (v.Centimetri) {
    rango_ = std::clamp(model::ArrotondaPari(t_.AltezzaBordo * t_.RanghiCm), -kMassimoRanghi, kMassimoRanghi);
    DisegnaRiga(rango_, kBordo, false, false, false, false);
  }
}

bool Maglia::PercorriCodice() {
  const std::span<const std::uint8_t> codice(reinterpret_cast<const std::uint8_t*>(codice_.data()), codice_.size());
  std::size_t pos = 0;
  trameo::ElementoCodice e;
  int comando = -1;  // no command yet: a count before the first command does nothing
  bool consumato = false;
  bool fine = false;
  // A half-width below zero is no piece: the walk stops there.
  if (r_.LarghezzaDx < 0 || r_.LarghezzaSx < 0) SegnaSottoZero();
  while (!fine && !r_.OltreRanghi && !r_.SottoZero && trameo::LeggiElemento(codice, pos, e)) {
    pos += e.lunghezza;
    int quanti = 1;
    if (e.conteggio) {
      if (comando < 0) continue;
      quanti = e.byte + 1;
      if (!consumato && comando != trameo::kAumentazioneDx && comando != trameo::kAumentazioneSx) {
        Avanza(e.byte);  // past the log's end the course stays at its last cell
      }
    } else {
      comando = e.codice;
    }
    const VoceComando& c = kComandi[static_cast<std::size_t>(comando)];
    consumato = c.consuma;
    fine = EseguiComando(c, quanti, e.segue ? 0 : 1, e.salto + e.ago);
    ContaBoccole(rango_, guidaCorrente_);
    if (r_.LarghezzaDx < 0 || r_.LarghezzaSx < 0) SegnaSottoZero();
  }
  return fine;
}

bool Maglia::EseguiComando(const VoceComando& c, int quanti, int avanzo, int spostamento) {
  if (c.rango == R::Prima) Avanza(avanzo);
  // A punch draws its step before its change, every other command after it.
  const bool punzone = c.effetto == E::PunzonatoDx || c.effetto == E::PunzonatoSx;
  if (punzone) DisegnaPasso(c.disegno);
  const bool fine = ApplicaEffetto(c, quanti, avanzo, spostamento);
  // AUMENTAZIONE has moved the course round by round.
  if (c.rango == R::Avanza && c.effetto != E::AumentaDx && c.effetto != E::AumentaSx) Avanza(avanzo);
  if (!punzone) DisegnaPasso(c.disegno);
  return fine;
}

bool Maglia::ApplicaEffetto(const VoceComando& c, int quanti, int avanzo, int spostamento) {
  switch (c.effetto) {
    case E::Nessuno:
      break;
    case E::ScolloDx:
      r_.ScolloCorrenteDx += c.passo * quanti;
      break;
    case E::ScolloSx:
      r_.ScolloCorrenteSx += c.passo * quanti;
      break;
    case E::LarghezzaDx:
      r_.LarghezzaDx += c.passo * quanti;
      break;
    case E::LarghezzaSx:
      r_.LarghezzaSx += c.passo * quanti;
      break;
    case E::Entrambe:
      r_.LarghezzaDx += c.passo * quanti;
      r_.LarghezzaSx += c.passo * quanti;
      break;
    case E::AllargaEntrambe:
      r_.LarghezzaDx += c.passo * quanti;
      r_.LarghezzaSx += c.passo * quanti;
      AlzaMassimi();
      break;
    case E::Rigato:
      guidaCorrente_ = c.passo;
      Rigato(rango_, c.passo, avanzo);
      colore_ = imp_.ColoreGuida(c.passo);
      break;
    case E::AumentaDx:
      AumentaPerGiri(r_.LarghezzaDx, quanti, avanzo);
      break;
    case E::AumentaSx:
      AumentaPerGiri(r_.LarghezzaSx, quanti, avanzo);
      break;
    case E::PunzonatoDx:
      r_.ScolloCorrenteDx += spostamento;
      break;
    case E::PunzonatoSx:
      r_.ScolloCorrenteSx += spostamento;
      break;
    case E::Fine:
      DisegnaRiga(rango_, kNessuno, false, false, false, false);
      Rigato(rango_, 1, 0);
      return true;
    case E::Predisposizione:
      // The widest half-widths start from the rib's and are never lowered, here neither:
      // an increase before this byte stays the widest.
      Rigato(0, 1, avanzo);
      break;
    case E::SegniScollo:
      segnoScolloSx_ = (c.passo & 1) != 0;
      segnoScolloDx_ = (c.passo & 2) != 0;
      break;
  }
  return false;
}

void Maglia::AumentaPerGiri(double& larghezza, int quanti, int avanzo) {
  for (int i = 0; i < quanti && !r_.OltreRanghi; ++i) {
    larghezza += 0.5;
    AlzaMassimi();
    Avanza(avanzo);
    DisegnaRiga(rango_, kBanda, false, false, false, false);
  }
}

void Maglia::DisegnaPasso(Disegno d) {
  switch (d) {
    case D::Niente:
      break;
    case D::Fascia:
      DisegnaRiga(rango_, kBanda, false, false, false, false);
      break;
    case D::ScolloN:
      DisegnaRiga(rango_, kBanda, segnoScolloSx_, segnoScolloDx_, false, false);
      break;
    case D::ScolloL:
      DisegnaRiga(rango_, kBanda, segnoScolloSx_, false, false, false);
      break;
    case D::CalatoDx:
      DisegnaRiga(rango_, kCalato, false, false, true, false);
      break;
    case D::CalatoSx:
      DisegnaRiga(rango_, kCalato, false, false, false, true);
      break;
    case D::CalatoEntrambi:
      DisegnaRiga(rango_, kCalato, false, false, true, true);
      break;
    case D::Stop:
      DisegnaRiga(rango_, kFasciaStop, false, false, false, false);
      break;
  }
}

void Maglia::ChiudiCamminata(bool fine) {
  // A walk cut at the log's last course closes the log there as the end byte does: the
  // lines of the guide in use are written only by the next change or by the end.
  if (r_.OltreRanghi && !fine) Rigato(rango_, 1, 0);
  r_.RangoFinale = rango_;
  rigatoBloccato_ = true;
  if (s_ != nullptr) s_->Refresh();
}

namespace {

constexpr double kPassoBordo = 4;     // picture units: a strip of colour and one of grey
constexpr double kStrisciaBordo = 2;  // the coloured strip at the start of each step
constexpr int kLivelliMiscela = 16;   // shades between the two colours of a mixed column

// The two colours mixed: `quota` (0..1) of the first, the rest of the second; the share is
// held to a few levels so that columns of almost the same mix make one box.
std::int32_t Miscela(std::int32_t a, std::int32_t b, double quota) {
  const double q = static_cast<double>(std::lround(std::clamp(quota, 0.0, 1.0) * kLivelliMiscela)) / kLivelliMiscela;
  auto canale = [q](int x, int y) { return static_cast<int>(std::lround(x * q + y * (1 - q))); };
  return plat::Rgb(canale(plat::Rosso(a), plat::Rosso(b)), canale(plat::Verde(a), plat::Verde(b)),
                   canale(plat::Blu(a), plat::Blu(b)));
}

}  // namespace

void DisegnaFasciaBordo(plat::Surface& s, double xS, double xD, double y1, double y2, std::int32_t colore) {
  const int larghezza = s.WidthPx();
  if (xD < xS || larghezza <= 0) return;
  // Steps start at xS up to xD included: the last one ends past xD.
  const double fine = xS + kPassoBordo * (std::floor((xD - xS) / kPassoBordo) + 1);
  // Units of colour between xS and t.
  auto colorate = [xS](double t) {
    const double d = t - xS;
    const double passi = std::floor(d / kPassoBordo);
    return passi * kStrisciaBordo + std::min(kStrisciaBordo, d - passi * kPassoBordo);
  };
  const plat::ScaleUnit u = s.Unit();
  auto inUnita = [&](double px) { return s.FromPixels(px, 0, u).x; };
  // Column c spans the pixels [c, c + 1); the painter fills a box over its rounded corners,
  // both included, so a box from the left edge of c0 to the left edge of c1 fills c0..c1.
  const int c0 = std::max(0, static_cast<int>(std::floor(s.ToPixels(xS, 0, u).x)));
  const int c1 = std::min(larghezza - 1, static_cast<int>(std::ceil(s.ToPixels(fine, 0, u).x)) - 1);
  int inizio = c0;
  std::int32_t corrente = 0;
  for (int c = c0; c <= c1; ++c) {
    const double a = std::max(xS, inUnita(c));
    const double b = std::min(fine, inUnita(c + 1));
    const std::int32_t m = b > a ? Miscela(colore, kGrigioChiaro, (colorate(b) - colorate(a)) / (b - a)) : corrente;
    if (c > c0 && m != corrente) {
      s.Box(inUnita(inizio), y1, inUnita(c - 1), y2, corrente, true);
      inizio = c;
    }
    corrente = m;
  }
  if (c1 >= c0) s.Box(inUnita(inizio), y1, inUnita(c1), y2, corrente, true);
}

std::string MessaggioSottoZero(std::string_view percorso, const RisultatoMaglia& r) {
  auto aghi = [](double v) { return model::FormattaNumero(v, v == std::floor(v) ? 0 : 1); };
  const bool dx = r.LarghezzaDx < 0, sx = r.LarghezzaSx < 0;
  const std::string lati = dx && sx ? "la larghezza destra (" + aghi(r.LarghezzaDx) + " aghi) e la sinistra (" +
                                          aghi(r.LarghezzaSx) + " aghi) del telo scendono"
                           : dx ? "la larghezza destra del telo scende a " + aghi(r.LarghezzaDx) + " aghi,"
                                : "la larghezza sinistra del telo scende a " + aghi(r.LarghezzaSx) + " aghi,";
  return "Il pannello " + std::string(percorso) + " non si pu\xF2 simulare: al rango " +
         std::to_string(r.RangoSottoZero) + " " + lati +
         " sotto zero. Correggere il pannello e compilarlo di nuovo.";
}

std::string NotaOltreRanghi() {
  return "Valori calcolati solo fino al rango " + std::to_string(kMassimoRanghi) + " (il pannello ne ha di pi\xF9)";
}

double InCentimetri(double valore, int tipo, const DatiTestata& t) {
  const double perCm = tipo == 0 ? t.AghiCm : tipo == 1 ? t.RanghiCm : 0;
  if (tipo != 0 && tipo != 1) return valore;
  if (perCm == 0) return 0;
  return model::ArrotondaPari(valore / (perCm / 10)) / 10.0;
}

Lettura LetturaPuntatore(double x, double y, const Vista& v, const DatiTestata& t) {
  const double z = v.Ingrandimento > 0 ? v.Ingrandimento : 1;
  const std::int32_t aghi = model::ArrotondaPari((x - v.OrigineX) / z);
  const std::int32_t ranghi = model::ArrotondaPari((y - v.OrigineY) / z);
  auto senzaSegno = [](double d) {
    const std::string s = TestoNumero(std::fabs(d));
    return s.substr(1);
  };
  Lettura l;
  if (!v.Centimetri) {
    l.aghi = "Aghi = " + TestoNumero(aghi);
    l.ranghi = "Ranghi = " + senzaSegno(ranghi);
  } else {
    l.aghi = "Centim. " + TestoNumero(InCentimetri(aghi, 0, t));
    l.ranghi = "Centim. " + senzaSegno(InCentimetri(ranghi, 1, t));
  }
  return l;
}

}  // namespace simulator
