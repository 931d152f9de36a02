# zentavo_layer(NAME FOLDER [WHEN condition...] SOURCES file... [WINDOWS name...]
#               [LINKS target...]):
# one folder of src as a static library of its own; each of WINDOWS is a
# window in the three files it names: NAME_figures.cc, NAME_paint.cc and
# NAME_window.cc. zentavo_program, with
# the same arguments, makes a program of them. Every source is named, and a
# name without its file stops the configure, so a target never goes missing
# or empty without a word. Includes are written from src ("shell/app.h"); a
# layer links only the layers under it.
#
# A target whose WHEN condition is false (the browser's in a native tree,
# the statistics without Boost) is not built, but its lists still count:
# zentavo_check_layers stops the configure on a source in a layer's folder
# that no list names, and writes every list, with its links, to
# zentavo_layers.txt in the build tree, from which
# tests/scripts/layers_test.sh takes what each folder may include.
set(ZENTAVO_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH ZENTAVO_SOURCE_ROOT)
set_property(GLOBAL PROPERTY ZENTAVO_LAYER_LISTS "")

# Checks and records one list; sets built in the caller when the target is
# to be built in this tree.
macro(zentavo_list kind name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "WHEN;SOURCES;WINDOWS;LINKS")
  foreach(window IN LISTS layer_WINDOWS)
    list(APPEND layer_SOURCES ${window}_figures.cc ${window}_paint.cc ${window}_window.cc)
  endforeach()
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
  list(JOIN layer_SOURCES " " sources_text)
  list(JOIN layer_LINKS " " links_text)
  set_property(GLOBAL APPEND PROPERTY ZENTAVO_LAYER_LISTS
               "${kind}\t${name}\t${folder}\t${sources_text}\t${links_text}")
  set(built TRUE)
  if(layer_WHEN AND NOT (${layer_WHEN}))
    set(built FALSE)
  endif()
endmacro()

function(zentavo_layer name folder)
  zentavo_list(layer ${name} ${folder})
  if(built)
    add_library(${name} STATIC ${paths})
    target_include_directories(${name} PUBLIC ${ZENTAVO_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${layer_LINKS})
  endif()
endfunction()

function(zentavo_program name folder)
  zentavo_list(program ${name} ${folder})
  if(built)
    add_executable(${name} ${paths})
    target_link_libraries(${name} PRIVATE ${layer_LINKS})
  endif()
endfunction()

function(zentavo_check_layers)
  get_property(lists GLOBAL PROPERTY ZENTAVO_LAYER_LISTS)
  set(folders)
  foreach(entry IN LISTS lists)
    string(REPLACE "\t" ";" fields "${entry}")
    list(GET fields 2 folder)
    list(GET fields 3 sources)
    string(REPLACE " " ";" sources "${sources}")
    list(APPEND folders ${folder})
    list(APPEND "named_${folder}" ${sources})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(GLOB present RELATIVE ${ZENTAVO_SOURCE_ROOT}/${folder} CONFIGURE_DEPENDS
         ${ZENTAVO_SOURCE_ROOT}/${folder}/*.cc)
    foreach(source IN LISTS present)
      if(NOT source IN_LIST "named_${folder}")
        message(FATAL_ERROR "src/${folder}/${source} is named in no list of its folder, "
                            "so no target would build it: name it in its layer's SOURCES")
      endif()
    endforeach()
  endforeach()
  list(JOIN lists "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/zentavo_layers.txt "${text}\n")
endfunction()
