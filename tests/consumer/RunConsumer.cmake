# Installs the build tree into a fresh prefix, checks that no installed
# header but the bridge (VGTOCCTBridge.h) names OCCT, then configures, builds
# and runs a separate project that finds the library with find_package.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "failed (${_result}): ${ARGV}")
  endif()
endfunction()

set(_flags "${CXX_FLAGS}")
if(SANITIZE)
  set(_flags "${_flags} -fsanitize=address,undefined -fno-omit-frame-pointer")
endif()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/install)

# Every other installed header compiles with the package's headers alone,
# OCCT out of reach, and none declares an OCCT class of its own.
set(_include ${WORK_DIR}/install/include/RZQMoYDNUtilities)
file(GLOB_RECURSE _headers RELATIVE ${_include} ${_include}/*.h)
list(SORT _headers)
set(_all "")
foreach(_header IN LISTS _headers)
  get_filename_component(_name ${_header} NAME)
  if(_name STREQUAL "VGTOCCTBridge.h")
    continue()
  endif()
  string(APPEND _all "#include \"${_header}\"\n")
  file(STRINGS ${_include}/${_header} _occt REGEX
    "^[ \t]*(class|struct)[ \t]+(TopoDS|TopLoc|TopTools|TopAbs|BRep[A-Za-z0-9]*|Geom|Geom2d|gp|Standard|TCol[A-Za-z0-9]*|NCollection)_[A-Za-z0-9_]*[ \t]*;")
  if(_occt)
    message(FATAL_ERROR "${_header} declares OCCT classes: ${_occt}")
  endif()
endforeach()
file(WRITE ${WORK_DIR}/headers.cpp "${_all}")
run(${CXX} -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I${_include} ${WORK_DIR}/headers.cpp)

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/install
    "-DCMAKE_CXX_FLAGS=${_flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${_flags}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/RZQConsumer)
run(${WORK_DIR}/build/RZQConsumerBridge)
