# Installs the build tree into a fresh prefix, then configures, builds and
# runs a separate project that finds the library with find_package.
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
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/install
    "-DCMAKE_CXX_FLAGS=${_flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${_flags}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/RZQConsumer)
