target_sources(krivel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colors.h
  ${CMAKE_CURRENT_LIST_DIR}/labelslots.h
  ${CMAKE_CURRENT_LIST_DIR}/labelslots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawtarget.h
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.h
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingtarget.h
  ${CMAKE_CURRENT_LIST_DIR}/recordingtarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/scripteddialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/scripteddialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.h
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprinter.h
  ${CMAKE_CURRENT_LIST_DIR}/recordingprinter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tableview.h)
target_sources(krivel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui.h
  ${CMAKE_CURRENT_LIST_DIR}/ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qtdialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/qtdialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawingwindow.h
  ${CMAKE_CURRENT_LIST_DIR}/drawingwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell.h
  ${CMAKE_CURRENT_LIST_DIR}/pagetarget.h
  ${CMAKE_CURRENT_LIST_DIR}/pagetarget.cpp)
