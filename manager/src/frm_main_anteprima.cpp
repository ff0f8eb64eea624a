// frmMain: the preview of the panel chosen in a list, and the built-in report of it.
#include <QLabel>
#include <QPushButton>

#include "manager/anteprima.h"
#include "frm_main.h"
#include "model/libreria_binding.h"
#include "platform/qt/picture.h"
#include "report.h"
#include "testi.h"

namespace manager {

void frmMain::CaricaAnteprima(bool dischetto) {
  if (!anteprima_) {
    anteprima_ = std::make_unique<manager::Anteprima>(model::LibreriaProgramma());
  }
  // The built-in report of what this preview loaded (unless a test put its own in place).
  if (!StampaRiepilogo) {
    StampaRiepilogo = [this] {
      if (anteprima_) StampaReportPannello(this, *anteprima_, S(L("Pannello")->text()));
    };
  }
  model::ParametriTelaio parametri;
  parametri.FronturaStandard = cfg_.Frontura;
  parametri.LisciPrimaDopo = cfg_.LisciPrimaDopo;
  parametri.IngombroPettiniStandard = static_cast<int16_t>(cfg_.IngombroPettini);
  parametri.SimmetriaSimulatore = static_cast<int16_t>(cfg_.SimmetriaSimulatore);
  if (!anteprima_->Carica(percorsoPannello_, cartellaTelaio_, parametri, &picture1_->surface())) {
    B("Stampa")->setEnabled(false);
    B(dischetto ? "Lavora_Pannello_FDD" : "Lavora_Pannello")->setEnabled(false);
  }
  picture1_->update();
}

}  // namespace manager
