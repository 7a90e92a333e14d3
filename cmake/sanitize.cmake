# The sanitizer build: ./build.sh sanitize configures build-sanitize/ with
# -DZENRECH_SANITIZE=ON. Every file of ours and every test compiles with
# AddressSanitizer (leak detection included) and UndefinedBehaviorSanitizer,
# each finding fatal, and with the standard library's own checks of indices
# and preconditions. Each program carries the sanitizers' options itself
# (sanitizeroptions.cpp), so a test fails on any report however it is
# started: by ctest, by its discovery, by hand or as the installed program.
option(ZENRECH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZENRECH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Gives a program of ours the sanitizers' options.
function(zenrech_sanitizer_options target)
  if(ZENRECH_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizeroptions.cpp)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/sanitizeroptions.cpp PROPERTIES
                                SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
