# The packages the other checks read, made from this build into this test's folder.
set(folder "${CMAKE_CURRENT_BINARY_DIR}")
remove_packages("${folder}")
run("${folder}/cpack.log" ${cpack_environment} ${cpack} --config "${build}/CPackConfig.cmake" -C ${config}
    -B "${folder}")
packages("${folder}")
message(STATUS "made ${archive} ${deb}")
