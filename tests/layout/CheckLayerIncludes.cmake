# Checks that the modeler layer's includes run down its layers only: a file
# of one folder includes headers of its own folder and of the folders below
# it, never of a folder above it or beside it. Run with
#   cmake -DMODELER_DIR=<platform/YDNModeler> -P CheckLayerIncludes.cmake
# and fails, naming every offending include, when one runs the wrong way.
set(_layers base mathematics geometry topology journals operators streams)
# What each folder may include besides itself.
set(_allowed_base "")
set(_allowed_mathematics "")
set(_allowed_geometry base mathematics)
set(_allowed_topology base mathematics geometry)
set(_allowed_journals base mathematics geometry topology)
set(_allowed_operators base mathematics geometry topology journals)
set(_allowed_streams base mathematics geometry topology journals)

# Which folder each header of the layer lies in.
foreach(_layer IN LISTS _layers)
  file(GLOB _headers RELATIVE ${MODELER_DIR}/${_layer}
    ${MODELER_DIR}/${_layer}/*.h ${MODELER_DIR}/${_layer}/*.hxx)
  foreach(_header IN LISTS _headers)
    set(_folder_of_${_header} ${_layer})
  endforeach()
endforeach()

set(_faults "")
foreach(_layer IN LISTS _layers)
  file(GLOB _files ${MODELER_DIR}/${_layer}/*.h ${MODELER_DIR}/${_layer}/*.hxx
    ${MODELER_DIR}/${_layer}/*.cpp)
  foreach(_file IN LISTS _files)
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _header "${_line}")
      if(NOT DEFINED _folder_of_${_header})
        continue()
      endif()
      set(_target ${_folder_of_${_header}})
      if(_target STREQUAL _layer)
        continue()
      endif()
      list(FIND _allowed_${_layer} ${_target} _found)
      if(_found EQUAL -1)
        file(RELATIVE_PATH _shown ${MODELER_DIR} ${_file})
        list(APPEND _faults "${_shown} includes ${_target}/${_header}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every source of the layer lies in one of its folders.
file(GLOB _loose ${MODELER_DIR}/*.h ${MODELER_DIR}/*.hxx ${MODELER_DIR}/*.cpp)
foreach(_file IN LISTS _loose)
  file(RELATIVE_PATH _shown ${MODELER_DIR} ${_file})
  list(APPEND _faults "${_shown} lies in no layer folder")
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Includes against the layers:\n  ${_text}")
endif()
message(STATUS "Every include of the modeler layer runs down its layers")
