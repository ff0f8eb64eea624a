// frmMain: the preview of the panel chosen in a list, and the built-in report of it.
#include <QLabel>

#include "frm_main.h"
#include "manager/anteprima.h"
#include "model/libreria_binding.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"
#include "report.h"

namespace manager {

// `percorso`: the panel of PercorsoPannello as its folder spells it.
void frmMain::CaricaAnteprima(const std::string& percorso) {
  if (!anteprima_) {
    anteprima_ = std::make_unique<manager::Anteprima>(model::LibreriaProgramma());
  }
  // The built-in report of what this preview loaded (unless a test put its own in place).
  if (!StampaRiepilogo) {
    StampaRiepilogo = [this] {
      if (anteprima_) StampaReportPannello(this, *anteprima_, plat::Cp1252(pannello_->text()));
    };
  }
  const Configurazione& cfg = sessione_.Impostazioni();
  // The preview depends on the panel's bytes and the function list's (the settings stay
  // as read at start): both unchanged since the pane was drawn for this file, it is kept.
  // Read once, for the comparison and the drawing: a file changed meanwhile differs at the
  // next look.
  LettureAnteprima letture = LeggiAnteprima(percorso, sessione_.CartellaTelaio());
  if (disegno_.presente && disegno_.percorso == percorso && disegno_.letture == letture) {
    sessione_.Anteprima(disegno_.valido ? StatoAnteprima::Valida : StatoAnteprima::NonValida);
    return;
  }
  const bool valido = anteprima_->Carica(letture, sessione_.CartellaTelaio(), cfg.Parametri, &panno_->surface());
  disegno_ = {true, percorso, std::move(letture), valido};
  sessione_.Anteprima(valido ? StatoAnteprima::Valida : StatoAnteprima::NonValida);
  panno_->update();
}

}  // namespace manager
