#pragma once
// The yarn weight of the running panel, estimated from a sample panel once weighed: grams
// per stitch of the sample times the running panel's stitch counts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "simulator/impostazioni.h"
#include "simulator/maglia.h"

namespace simulator {

inline constexpr std::string_view kMancanoDati = "Mancano i dati";
inline constexpr std::string_view kInserirePeso = "Inserire il dato del peso";
inline constexpr std::size_t kCifrePeso = 3;  // the grams typed: at most 999

// A sample is usable only with a weight and a stitch count both above zero; without one
// the multiplier is 0 and no weight is given.
bool CampioneValido(const ImpostazioniSimulatore& imp);
// Grams per stitch of the sample, 0 without a usable sample.
double Moltiplicatore(const ImpostazioniSimulatore& imp);

// The weight of a stitch count: grams cut to a tenth, plain decimal text without a leading
// blank; "Mancano i dati" when the multiplier is 0 (no usable sample).
std::string TestoPeso(double moltiplicatore, double boccole);

// The texts of the weight window.
struct TestiPeso {
  std::string totale;                  // Label7
  std::array<std::string, 8> guide;    // Label8, Label10, Label11, Label13 .. Label21
  std::string campione, nome, molt;    // Label6, Label5, Label9
  std::string nota;                    // Label23: the walk stopped at the log's end; else empty
};
TestiPeso CalcolaPeso(const ImpostazioniSimulatore& imp, const RisultatoMaglia& r);

// The grams typed for a new sample: the leading number, rounded; nothing when it is not
// above zero (the caller says "Inserire il dato del peso").
std::optional<std::int16_t> GrammiDigitati(std::string_view testo);

// Why the running panel can't be the sample: its walk knitted no stitch, or stopped at the
// log's last course before the code's end (its stitches are not all counted).  Empty when
// it can.
std::string CampioneRifiutato(const RisultatoMaglia& r);

// Makes the running panel the sample; false, and the sample as it was, when the walk can't
// give one (CampioneRifiutato) or the grams are not above zero.
bool NuovoCampione(ImpostazioniSimulatore& imp, std::string_view percorso, std::int16_t grammi,
                   const RisultatoMaglia& r);

}  // namespace simulator
