/*
 * Adapts a table of function pointers (FunzioniTrameo) to the Libreria interface. Each method
 * calls its pointer when it is set, passing C strings and fixed, blank-filled buffers, and turns
 * the buffers back into strings; when the pointer is unset it gives a fixed fallback instead.
 * CreaLibreria returns a new object that holds its own copy of the table.
 */
#include "model/libreria.h"

#include <cstring>

namespace model {

namespace {

// A text output buffer as the programs pass it: 32 blanks, cut at the first NUL.
struct Buffer {
  char b[TRAMEO_TESTO + 1];
  // Blank-filled and NUL-terminated at TRAMEO_TESTO, so an output the callee doesn't write reads
  // back as blanks.
  Buffer() {
    std::memset(b, ' ', TRAMEO_TESTO);
    b[TRAMEO_TESTO] = '\0';
  }
  // strnlen stops at TRAMEO_TESTO characters even when the callee overwrote the final NUL.
  std::string Testo() const { return std::string(b, strnlen(b, TRAMEO_TESTO)); }
};

class LibreriaPuntatori final : public Libreria {
 public:
  explicit LibreriaPuntatori(const FunzioniTrameo& f) : f_(f) {}

  IndiceFunzione CercaFunzione(std::string_view parola, std::string* nome) override {
    IndiceFunzione indice = -1;
    Buffer gruppo;
    if (f_.CercaFunzione) {
      // A string_view need not end in NUL, so a NUL-terminated copy is passed.
      std::string p(parola);
      f_.CercaFunzione(p.c_str(), gruppo.b, &indice);
    }
    // The group name is returned only for a function that was found; otherwise the name is empty.
    if (nome) *nome = indice >= 0 && f_.CercaFunzione ? gruppo.Testo() : std::string();
    return f_.CercaFunzione ? indice : -1;
  }

  PosizioniParametri GetPosizioneParametri(IndiceFunzione indice) override {
    PosizioniParametri p;
    if (f_.GetPosizioneParametri) f_.GetPosizioneParametri(indice, &p.InizioP1, &p.FineP1, &p.InizioP2, &p.FineP2);
    return p;
  }

  DefaultFunzione GetDefault(IndiceFunzione indice) override {
    // Without the pointer: empty parameters and "1" for interval and repetition.
    DefaultFunzione d{"", "", "1", "1"};
    if (!f_.GetDefault) return d;
    Buffer p1, p2, in, ri;
    f_.GetDefault(indice, p1.b, p2.b, in.b, ri.b);
    return {p1.Testo(), p2.Testo(), in.Testo(), ri.Testo()};
  }

  std::string Clicca(Clic quale, IndiceFunzione indice, std::string_view testo) override {
    decltype(&::ClickSxP1) fn = nullptr;
    switch (quale) {
      case Clic::SxP1: fn = f_.ClickSxP1; break;
      case Clic::DxP1: fn = f_.ClickDxP1; break;
      case Clic::SxP2: fn = f_.ClickSxP2; break;
      case Clic::DxP2: fn = f_.ClickDxP2; break;
      case Clic::SxIntervallo: fn = f_.ClickSxIntervallo; break;
      case Clic::DxIntervallo: fn = f_.ClickDxIntervallo; break;
      case Clic::SxRipetizione: fn = f_.ClickSxRipetizione; break;
      case Clic::DxRipetizione: fn = f_.ClickDxRipetizione; break;
    }
    // A click with no pointer set gives an empty text.
    if (!fn) return {};
    std::string t(testo);
    Buffer nuovo;
    fn(indice, t.c_str(), nuovo.b);
    return nuovo.Testo();
  }

  void SimulaFunzione(IndiceFunzione indice, DatiSimulazione* dati) override {
    if (!dati) return;
    // Without the pointer, the data is reset to its default values.
    if (f_.SimulaFunzione) {
      f_.SimulaFunzione(indice, dati);
    } else {
      *dati = DatiSimulazione{};
    }
  }

  int32_t Compilazione(std::string_view percorsoPannello, std::string_view cartellaTelaio,
                       std::string* listato) override {
    if (!f_.Compilazione) {
      if (listato) listato->clear();
      // Without the compile pointer the result is kSenzaSorgente, with an empty listing.
      return kSenzaSorgente;
    }
    std::string pp(percorsoPannello), ct(cartellaTelaio);
    // The listing buffer holds TRAMEO_LISTATO blanks and a NUL, and strnlen below is bounded in
    // the same way.
    std::string buf(TRAMEO_LISTATO + 1, ' ');
    buf[TRAMEO_LISTATO] = '\0';
    int32_t r = f_.Compilazione(pp.c_str(), ct.c_str(), buf.data());
    if (listato) *listato = std::string(buf.c_str(), strnlen(buf.c_str(), TRAMEO_LISTATO));
    return r;
  }

 private:
  FunzioniTrameo f_;
};

}  // namespace

std::unique_ptr<Libreria> CreaLibreria(const FunzioniTrameo& funzioni) {
  return std::make_unique<LibreriaPuntatori>(funzioni);
}

}  // namespace model
