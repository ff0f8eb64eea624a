#pragma once
// Window helpers shared by the programs: centring a window and run-and-wait.
#include <string_view>

class QWidget;

namespace plat {

// Centres a window on its screen, 200 twips above the middle (15 twips to a pixel): a
// window taller than the screen gets a negative top.
void CentraForm(QWidget* finestra);

// Run-and-wait: starts the command line (the program up to the first blank, the rest as
// one argument; the program a virtual path found as the settings name it) and waits until
// the program has ended, polling every 200 ms while the caller's window events and timers
// keep running.  Gives the program's exit code (0 to 255; 128 + the signal for a program
// ended by a signal), or one of the negative codes below.  The window style (1: a normal
// window that takes the focus) is left to the program.
int EseguiEAttendi(std::string_view comando, int stile);

// Not started: the program could not be started, or another run-and-wait is still
// waiting (answered at once).
inline constexpr int kNonAvviato = -1;
// The program has ended but its exit code could not be read (the system reaped it).
inline constexpr int kEsitoIgnoto = -2;

// True while a run-and-wait is waiting.
bool AttesaInCorso();

}  // namespace plat
