cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that a desktop menu
# finds the program: the binaries, the .desktop entry, the icons, the
# AppStream metadata and the man pages.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE Result OUTPUT_QUIET)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${Result}")
endif()
foreach(File bin/velutorim bin/velutorim-check share/applications/org.velutorim.Velutorim.desktop
             share/icons/hicolor/256x256/apps/velutorim.png
             share/icons/hicolor/48x48/apps/velutorim.png
             share/metainfo/org.velutorim.Velutorim.metainfo.xml
             share/man/man6/velutorim.6.gz share/man/man6/velutorim-check.6.gz)
  if(NOT EXISTS "${PREFIX}/${File}")
    message(FATAL_ERROR "not installed: ${File}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/org.velutorim.Velutorim.desktop" Entry)
foreach(Line "Exec=velutorim" "Icon=velutorim" "Type=Application")
  if(NOT "${Line}" IN_LIST Entry)
    message(FATAL_ERROR "the desktop entry lacks ${Line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
