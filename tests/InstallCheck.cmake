# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that a desktop menu
# finds the program: the game where Debian's policy puts games, the checker
# with the other programs, the .desktop entry starting the game installed,
# the icons, the AppStream metadata, the man pages in their sections and the
# package's documents.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE Result OUTPUT_QUIET)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${Result}")
endif()
foreach(File ${GAMES}/velutorim bin/velutorim-check share/applications/org.velutorim.Velutorim.desktop
             share/icons/hicolor/256x256/apps/velutorim.png
             share/icons/hicolor/48x48/apps/velutorim.png
             share/metainfo/org.velutorim.Velutorim.metainfo.xml
             share/man/man6/velutorim.6.gz share/man/man1/velutorim-check.1.gz
             share/doc/velutorim/changelog.gz share/doc/velutorim/copyright)
  if(NOT EXISTS "${PREFIX}/${File}")
    message(FATAL_ERROR "not installed: ${File}")
  endif()
endforeach()
set(Strays share/man/man6/velutorim-check.6.gz)
if(NOT GAMES STREQUAL "bin")
  list(APPEND Strays bin/velutorim ${GAMES}/velutorim-check)
endif()
foreach(Stray IN LISTS Strays)
  if(EXISTS "${PREFIX}/${Stray}")
    message(FATAL_ERROR "installed in the wrong place: ${Stray}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/org.velutorim.Velutorim.desktop" Entry)
foreach(Line "Exec=${PREFIX}/${GAMES}/velutorim" "Icon=velutorim" "Type=Application")
  if(NOT "${Line}" IN_LIST Entry)
    message(FATAL_ERROR "the desktop entry lacks ${Line}: ${Entry}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
