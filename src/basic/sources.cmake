target_sources(krivel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/int16.h
  ${CMAKE_CURRENT_LIST_DIR}/rounding.h
  ${CMAKE_CURRENT_LIST_DIR}/rounding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbertext.h
  ${CMAKE_CURRENT_LIST_DIR}/numbertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse.h
  ${CMAKE_CURRENT_LIST_DIR}/parse.cpp)
target_sources(krivel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/qtext.h
  ${CMAKE_CURRENT_LIST_DIR}/qtext.cpp)
