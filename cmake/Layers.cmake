# zentavo_layer(NAME FOLDER SOURCES file... [LINKS target...]): one folder of
# src as a static library of its own. Every source is named, and a name
# without its file stops the configure, so a target never goes missing or
# empty without a word. Includes are written from src ("shell/app.h"); a
# layer links only the layers under it, and tests/scripts/layers_test.sh
# checks that its includes keep to them.
set(ZENTAVO_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH ZENTAVO_SOURCE_ROOT)

function(zentavo_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "SOURCES;LINKS")
  if(NOT layer_SOURCES)
    message(FATAL_ERROR "${name}: no sources listed")
  endif()
  set(paths)
  foreach(source IN LISTS layer_SOURCES)
    set(path ${ZENTAVO_SOURCE_ROOT}/${folder}/${source})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${name}: the listed source src/${folder}/${source} does not exist")
    endif()
    list(APPEND paths ${path})
  endforeach()
  add_library(${name} STATIC ${paths})
  target_include_directories(${name} PUBLIC ${ZENTAVO_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${layer_LINKS})
endfunction()
