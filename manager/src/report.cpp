// The built-in panel report on the shared printer.
#include "report.h"

#include <QStringList>

#include "manager/anteprima.h"
#include "manager/configurazione.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/printer.h"
#include "manager/riepilogo.h"
#include "platform/qt/testo.h"
#include "ui/informazioni.h"

namespace manager {

namespace {

// The report's page on the printer.
class FoglioStampante final : public manager::Foglio {
 public:
  // Only holds a reference, so the printer must outlive the sheet, as the local in
  // StampaReportPannello does.
  explicit FoglioStampante(plat::Printer& p) : p_(p) {}
  // Each Foglio call forwards one-to-one to plat::Printer. ComponiReport draws only through this
  // interface.
  void Carattere(std::string_view nome) override { p_.SetFontName(plat::QTesto(nome)); }
  void Dimensione(double punti) override { p_.SetFontSize(punti); }
  void Grassetto(bool si) override { p_.SetBold(si); }
  void Corsivo(bool si) override { p_.SetItalic(si); }
  void SpessoreLinea(int unita) override { p_.SetDrawWidth(unita); }
  double X() const override { return p_.CurrentX(); }
  double Y() const override { return p_.CurrentY(); }
  void ImpostaX(double mm) override { p_.SetCurrentX(mm); }
  void ImpostaY(double mm) override { p_.SetCurrentY(mm); }
  void Scrivi(std::string_view testo, bool resta) override { p_.Print(testo, resta); }
  void Linea(double x1, double y1, double x2, double y2) override { p_.Line(x1, y1, x2, y2); }
  void NuovaPagina() override { p_.NewPage(); }

 private:
  plat::Printer& p_;
};

}  // namespace

EsitoStampa StampaReportPannello(QWidget* genitore, const manager::Anteprima& anteprima,
                                 const std::string& nomePannello) {
  const QString programma = plat::QTesto(manager::kNomeProgramma);
  // An invalid preview shows the critical message and never opens the printer dialog.
  if (!anteprima.Valido()) {
    plat::MessaggioCritico(genitore, programma,
                           QStringLiteral("Il pannello %1 non pu\u00F2 essere stampato: contiene errori.")
                               .arg(plat::QTesto(nomePannello)));
    return EsitoStampa::Errore;
  }
  manager::DatiReport dati;
  dati.NomePannello = nomePannello;
  dati.Data = manager::DataEstesa();
  // Takes the second CRLF-separated line of the information text. value(1) yields an empty string
  // when there are fewer than two lines.
  dati.Produttore = plat::Cp1252(ui::TestoInformazioni(programma).split(QStringLiteral("\r\n")).value(1));

  // The PDF is named after the panel.
  plat::OpzioniStampante opzioni;
  // Set before the dialog and read again when the printer is built.
  opzioni.titolo = plat::QTesto(nomePannello);
  const auto scelta = plat::DialogoStampante(opzioni, genitore);
  if (!scelta) return EsitoStampa::Annullato;

  plat::Printer stampante(*scelta, opzioni.titolo);
  stampante.SetCopies(scelta->copie);
  FoglioStampante foglio(stampante);
  // A failed composition is not returned here. FineStampa receives it along with the printer, and
  // its false result becomes Errore.
  const bool composto = manager::ComponiReport(foglio, anteprima, dati);
  if (!plat::FineStampa(stampante, genitore, programma,
                        QStringLiteral("Errore di stampa: il riepilogo del pannello %1 non \u00E8 stato stampato")
                            .arg(plat::QTesto(nomePannello)),
                        composto)) {
    return EsitoStampa::Errore;
  }
  return EsitoStampa::Stampato;
}

}  // namespace manager
