# The window's figures: frame building, start-up time under Xvfb, memory. Not a test.
add_executable(window_figures ${CMAKE_CURRENT_LIST_DIR}/window_figures.cpp)
target_compile_definitions(window_figures PRIVATE ADVENTURE_BINARY="$<TARGET_FILE:adventure>")
target_link_libraries(window_figures PRIVATE platform_glut X11 project_warnings)
target_compile_features(window_figures PRIVATE cxx_std_20)
