# Stages the demo machine tree into a folder:
#   cmake -DDESTINAZIONE=<folder> -DELENCO=<list written by demo/CMakeLists.txt> -P stage.cmake
# <folder>/C becomes drive C: (the demo tree with the built programs and the stand-ins for
# outside programs, each at its path on the drive, executable), <folder>/A the floppy, empty.
# What was in <folder>/C and <folder>/A before goes.
cmake_minimum_required(VERSION 3.25)

foreach(variabile DESTINAZIONE ELENCO)
  if(NOT DEFINED ${variabile})
    message(FATAL_ERROR "stage.cmake: -D${variabile}=... is missing")
  endif()
endforeach()
# STAGE_ALBERO: the demo tree; STAGE_COPIE: "source file|path on drive C:" pairs.
include(${ELENCO})

file(REMOVE_RECURSE ${DESTINAZIONE}/C ${DESTINAZIONE}/A)
file(MAKE_DIRECTORY ${DESTINAZIONE}/C ${DESTINAZIONE}/A)
file(COPY ${STAGE_ALBERO}/ DESTINATION ${DESTINAZIONE}/C)

foreach(copia IN LISTS STAGE_COPIE)
  string(REPLACE "|" ";" copia "${copia}")
  list(GET copia 0 origine)
  list(GET copia 1 percorso)
  set(file ${DESTINAZIONE}/C/${percorso})
  get_filename_component(cartella ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${cartella})
  file(COPY_FILE ${origine} ${file})
  file(CHMOD ${file} FILE_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
