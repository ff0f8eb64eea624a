#!/bin/sh
# Stands in for the updater "Update.exe" of the support folder.  The manager starts it, and
# ends at once, when the support folder holds a newer manager than its copy in the machine
# folder; the only argument is the host path of that copy ("<machine folder>/Ordimo.exe").
# The support folder's manager (the one beside this script, "Ordimo.exe" or "Ordimo") is put
# over that copy, keeping its date so that the next start finds the two alike.  The new file
# is written beside the old one and renamed over it: the old manager may still be running.
# Exit 0 when the copy is in place; otherwise a message on the standard error and a non-zero
# exit.
set -u

if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "Update: uso: Update <percorso del gestore nella cartella del telaio>" >&2
  exit 2
fi
destinazione=$1
# A program named "...\Ordimo.exe" is found as given, else without ".exe".
if [ ! -e "$destinazione" ] && [ -e "${destinazione%.[eE][xX][eE]}" ]; then
  destinazione=${destinazione%.[eE][xX][eE]}
fi

supporto=$(cd "$(dirname "$0")" && pwd)
for nome in Ordimo.exe Ordimo; do
  if [ -f "$supporto/$nome" ]; then
    origine=$supporto/$nome
    break
  fi
done
if [ -z "${origine:-}" ]; then
  echo "Update: manca il gestore Ordimo in $supporto" >&2
  exit 1
fi
if [ ! -d "$(dirname "$destinazione")" ]; then
  echo "Update: cartella del telaio assente: $(dirname "$destinazione")" >&2
  exit 1
fi

temporaneo=$destinazione.aggiornamento.$$
if cp -p "$origine" "$temporaneo" && mv -f "$temporaneo" "$destinazione"; then
  exit 0
fi
rm -f "$temporaneo"
echo "Update: impossibile aggiornare $destinazione" >&2
exit 1
