#!/bin/sh
# Stands in for the floppy formatter of the demo machine.  The manager runs the line
# "command.com /C C:\brisola\supporto\" followed by the Format value of "Ordimo.ini"
# ("Formatta.exe a:"), so this program gets the drive as its argument.  "Formatting" empties
# drive A:, the folder in TELAIO_DRIVE_A (default $XDG_DATA_HOME/telaio/A), and keeps the
# folder itself.  Exit 0 when the floppy is empty afterwards; otherwise a message on the
# standard error and a non-zero exit.
set -u

unita=${1:-}
case $unita in
  [aA]: | [aA]:\\) ;;
  *)
    echo "Formatta: unita' non valida: '$unita' (si formatta solo a:)" >&2
    exit 2
    ;;
esac

dischetto=${TELAIO_DRIVE_A:-${XDG_DATA_HOME:-$HOME/.local/share}/telaio/A}
if [ ! -d "$dischetto" ]; then
  echo "Formatta: dischetto assente: $dischetto" >&2
  exit 1
fi

find "$dischetto" -mindepth 1 -maxdepth 1 -exec rm -rf -- {} + 2>/dev/null
if [ -n "$(ls -A -- "$dischetto" 2>/dev/null)" ] || [ ! -w "$dischetto" ]; then
  echo "Formatta: impossibile cancellare il dischetto: $dischetto" >&2
  exit 1
fi
exit 0
