set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Game rules depend on single-precision sums, which must come out the same on every processor.
add_compile_options(-fPIC -pthread -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=lld)

if(QUORRIX_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignores.txt)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(QUORRIX_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()

# The headers that nearly every source reads, parsed once for each target.
function(quorrix_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <functional> <map> <memory> <optional> <span> <string> <unordered_map> <vector>
        <glm/glm.hpp> ${ARGN})
endfunction()
