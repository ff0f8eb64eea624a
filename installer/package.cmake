# Lays out the installer's package:
#   cmake -DPACCHETTO=<folder> -DALBERO=<staged drive C:> -DINSTALLATORE=<program>
#         -DSOSTITUTI=<folder of the two system-component stand-ins> -P package.cmake
# <folder> gets the staged "brisola" tree with the machine's configuration (settings,
# function list, help texts, control programs, programs) but no user data: no saved state
# "Ordimo.sav" and no archives of panels (the folders of a machine folder); beside it the
# two stand-ins and the installer.  Files keep their dates.  What was in <folder> goes.
cmake_minimum_required(VERSION 3.25)

foreach(variabile PACCHETTO ALBERO INSTALLATORE SOSTITUTI)
  if(NOT DEFINED ${variabile})
    message(FATAL_ERROR "package.cmake: -D${variabile}=... is missing")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${ALBERO}/brisola)
  message(FATAL_ERROR "package.cmake: ${ALBERO}/brisola is not a folder")
endif()

file(REMOVE_RECURSE ${PACCHETTO})
file(MAKE_DIRECTORY ${PACCHETTO})
file(COPY ${ALBERO}/brisola DESTINATION ${PACCHETTO})
set(albero ${PACCHETTO}/brisola)

# Hidden files and the user's saved state (any spelling) go.
file(GLOB_RECURSE tutti LIST_DIRECTORIES true ${albero}/*)
foreach(voce IN LISTS tutti)
  get_filename_component(nome ${voce} NAME)
  string(TOLOWER "${nome}" minuscolo)
  if(nome MATCHES "^\\." OR minuscolo STREQUAL "ordimo.sav")
    file(REMOVE_RECURSE ${voce})
  endif()
endforeach()

# A machine folder holds "Ordimo.ini"; every folder in it is an archive of panels.
file(GLOB cartelle LIST_DIRECTORIES true ${albero}/*)
foreach(cartella IN LISTS cartelle)
  if(NOT IS_DIRECTORY ${cartella})
    continue()
  endif()
  file(GLOB contenuto LIST_DIRECTORIES true ${cartella}/*)
  set(telaio FALSE)
  foreach(voce IN LISTS contenuto)
    get_filename_component(nome ${voce} NAME)
    string(TOLOWER "${nome}" minuscolo)
    if(minuscolo STREQUAL "ordimo.ini" AND NOT IS_DIRECTORY ${voce})
      set(telaio TRUE)
    endif()
  endforeach()
  if(telaio)
    foreach(voce IN LISTS contenuto)
      if(IS_DIRECTORY ${voce})
        file(REMOVE_RECURSE ${voce})
      endif()
    endforeach()
  endif()
endforeach()

file(COPY ${SOSTITUTI}/comdlg32.ocx ${SOSTITUTI}/msmask32.ocx DESTINATION ${PACCHETTO})
file(COPY ${INSTALLATORE} DESTINATION ${PACCHETTO})
