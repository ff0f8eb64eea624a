/*
 * Adapts the trameo::Libreria binding to the Libreria interface, turning each failed call into a
 * fixed fallback. LibreriaProgramma gives the single instance bound to trameo::Libreria::Istanza
 * and creates it at its first call.
 */
#include "model/libreria_binding.h"

#include "trameo/libreria.h"

namespace model {

namespace {

// Forwards to the binding, which loads the shared object at its first call and leaves the
// outputs untouched when it can't make a call; the answers are then the end row's.
class LibreriaBinding final : public Libreria {
 public:
  explicit LibreriaBinding(trameo::Libreria& b) : b_(b) {}

  IndiceFunzione CercaFunzione(std::string_view parola, std::string* nome) override {
    std::string gruppo;
    IndiceFunzione indice = -1;
    // A failed call resets both outputs, because the binding leaves them untouched.
    if (!b_.Cerca(parola, &gruppo, &indice)) {
      indice = -1;
      gruppo.clear();
    }
    // The group name is kept only with a non-negative index.
    if (indice < 0) gruppo.clear();
    if (nome) *nome = gruppo;
    return indice;
  }

  PosizioniParametri GetPosizioneParametri(IndiceFunzione indice) override {
    PosizioniParametri p;
    if (!b_.GetPosizioneParametri(indice, &p.InizioP1, &p.FineP1, &p.InizioP2, &p.FineP2)) p = {};
    return p;
  }

  DefaultFunzione GetDefault(IndiceFunzione indice) override {
    trameo::TestiDefault t;
    if (!b_.Default(indice, &t)) return {"", "", "1", "1"};
    return {t.P1, t.P2, t.Intervallo, t.Ripetizione};
  }

  std::string Clicca(Clic quale, IndiceFunzione indice, std::string_view testo) override {
    std::string nuovo;
    // The click is mapped by its numeric value, so the order of Clic must match that of
    // trameo::Click.
    if (!b_.Clicca(static_cast<trameo::Click>(static_cast<int>(quale)), indice, testo, &nuovo)) return {};
    return nuovo;
  }

  void SimulaFunzione(IndiceFunzione indice, DatiSimulazione* dati) override {
    if (!dati) return;
    if (!b_.SimulaFunzione(indice, dati)) *dati = DatiSimulazione{};
  }

  int32_t Compilazione(std::string_view percorsoPannello, std::string_view cartellaTelaio,
                       std::string* listato) override {
    // A compile that fails gives result 3 and an empty listing.
    int32_t r = 3;
    std::string l;
    if (!b_.Compila(percorsoPannello, cartellaTelaio, &l, &r)) {
      l.clear();
      r = 3;
    }
    if (listato) *listato = l;
    return r;
  }

 private:
  trameo::Libreria& b_;
};

}  // namespace

std::unique_ptr<Libreria> CreaLibreriaBinding(trameo::Libreria& binding) {
  return std::make_unique<LibreriaBinding>(binding);
}

Libreria& LibreriaProgramma() {
  // A function-local static, built once at its first use and kept until the program ends; it keeps
  // a reference to the binding's instance.
  static LibreriaBinding istanza(trameo::Libreria::Istanza());
  return istanza;
}

}  // namespace model
