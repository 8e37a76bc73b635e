# The DXF mesh reader's fuzz target. The fuzz build leaves the items out of the core, so the
# target compiles the reader itself; the reader stands on the kernel alone.
add_executable(fuzz_mesh_dxf ${CMAKE_CURRENT_LIST_DIR}/fuzz_mesh_dxf.cpp
               ${CMAKE_SOURCE_DIR}/src/items/misc/MeshDxfReader.cpp)
target_link_libraries(fuzz_mesh_dxf PRIVATE tessaro_fuzz_support)
target_link_options(fuzz_mesh_dxf PRIVATE -fsanitize=fuzzer)
