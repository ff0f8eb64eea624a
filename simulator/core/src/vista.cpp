/*
 * Handles clicks on the panel view: zoom clicks inside a central square, edge clicks that pan the
 * origin by 1000 units, and the starting view. Each call changes a Vista in place and reports
 * whether it must be redrawn. Line thickness follows the zoom through SpessoreLinea.
 */
#include "simulator/vista.h"

namespace simulator {

bool ClicZoom(Vista& v, Tasto tasto, double x, double y) {
  bool cambiato = false;
  // The bounds are strict; the zoom steps by 2 only while it stays within its limits.
  if (x > kZonaZoomMin && x < kZonaZoomMax && y > kZonaZoomMin && y < kZonaZoomMax) {
    if (tasto == Tasto::Sinistro && v.Ingrandimento < kZoomMassimo) {
      v.Ingrandimento = static_cast<std::int16_t>(v.Ingrandimento + 2);
      cambiato = true;
    } else if (tasto == Tasto::Destro && v.Ingrandimento > kZoomMinimo) {
      v.Ingrandimento = static_cast<std::int16_t>(v.Ingrandimento - 2);
      cambiato = true;
    }
  }
  // The thickness is refreshed even when the click changed nothing.
  v.SpessoreLinea = SpessoreLinea(v.Ingrandimento);
  return cambiato;
}

bool PremiBordo(Vista& v, double x, double y) {
  bool ridisegna = false;
  if (x < kMargine) {
    v.OrigineX += 1000;
    ridisegna = true;
  }
  // A corner click passes two of these tests and pans both axes.
  if (x > kAltezzaScala - kMargine) {
    v.OrigineX -= 1000;
    ridisegna = true;
  }
  if (y < kMargine) {
    v.OrigineY += 1000;
    ridisegna = true;
  }
  if (y > kAltezzaScala - kMargine) {
    // The bottom of the piece never leaves the picture upwards.
    if (v.OrigineY > kOrigineY) v.OrigineY -= 1000;
    ridisegna = true;
  }
  return ridisegna;
}

// Uses the same four margin tests as PremiBordo, without touching the view.
bool SuiMargini(double x, double y) {
  return x < kMargine || x > kAltezzaScala - kMargine || y < kMargine || y > kAltezzaScala - kMargine;
}

void VistaIniziale(Vista& v, std::int16_t ingrandimentoIniziale) {
  v.OrigineX = kOrigineX;
  v.OrigineY = kOrigineY;
  v.Ingrandimento = ingrandimentoIniziale;
  v.SpessoreLinea = SpessoreLinea(ingrandimentoIniziale);
}

}  // namespace simulator
