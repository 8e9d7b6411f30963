# Shared compile settings: every target links vexlow_options.
add_library(vexlow_options INTERFACE)
target_compile_features(vexlow_options INTERFACE cxx_std_20)
# GCC and Clang spell the warnings alike; other compilers keep their defaults.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vexlow_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
    $<$<BOOL:${VEXLOW_WERROR}>:-Werror>)
elseif(MSVC)
  target_compile_options(vexlow_options INTERFACE /W4 $<$<BOOL:${VEXLOW_WERROR}>:/WX>)
endif()
target_compile_definitions(vexlow_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(VEXLOW_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vexlow_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vexlow_options INTERFACE -fsanitize=address,undefined)
endif()
