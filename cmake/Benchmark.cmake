# The `bench` target: Google Benchmark of processBlock against a plain gain loop.
# Not built by default and not a test: `cmake --build build --target bench`, then
# run build/bench/bench (a Release build gives the meaningful figures).
find_package(benchmark CONFIG QUIET)

if(benchmark_FOUND AND NOT WENDREL_SANITIZER)
    add_executable(bench EXCLUDE_FROM_ALL bench/ProcessBlockBenchmark.cpp)
    set_target_properties(bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_include_directories(bench PRIVATE
        ${CMAKE_SOURCE_DIR}/Source
        ${CMAKE_SOURCE_DIR}/tests
        $<TARGET_PROPERTY:Wendrel,INCLUDE_DIRECTORIES>)
    target_compile_definitions(bench PRIVATE $<TARGET_PROPERTY:Wendrel,COMPILE_DEFINITIONS>)
    target_compile_options(bench PRIVATE ${WENDREL_WARNING_FLAGS})
    target_link_libraries(bench PRIVATE Wendrel benchmark::benchmark)
endif()
