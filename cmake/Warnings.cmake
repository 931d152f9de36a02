# The warnings of every tree, native and browser alike.
add_compile_options(-Wall -Wextra)
# On in CI and in the test builds, so a warning stops the change that made
# it; off by default, so a compiler newer than ours cannot stop a build.
option(ZENTAVO_WERROR "Treat compiler warnings as errors" OFF)
if(ZENTAVO_WERROR)
  add_compile_options(-Werror)
endif()
