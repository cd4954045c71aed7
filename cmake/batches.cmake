# Batches: a target's units are compiled a few at a time, one compiler run per
# batch (a generated file that includes them). The standard library and the
# platform's headers, the precompiled header's pending templates and the templates
# the units share are then compiled once a batch instead of once a unit: a test
# unit cost about 4 s alone and about 1.2 s more in a batch.
#
# The batch files live in the build folder and name their units relative to the
# source folder (which is on their include path), so that another clone of the same
# commit hits what this one compiled; they are written only when their content
# changes. Where a batch ends depends on its last unit's name alone, so a new or
# removed unit changes only its own batch, and the others still hit the cache.
#
# A unit being edited (changed from the commit, or new: git status) leaves its
# batch for the batch's "edits" file, compiled beside it, so that an edit compiles
# that one unit again and not the whole batch (cmake/batches_refresh.cmake, run
# by the build before the compiles). With nothing edited, as in CI, every edits
# file is empty.
#
# The tables that every table class and form names alike (kCampos, kLayout ...:
# CONTRIBUTING.md) are told apart by the batch file, which defines each such name
# to one of its own around each unit. Other names local to a file must differ from
# those of the other files of its target (scripts/check_batches, run as a test),
# or the unit is left out of batches (source property VEL_ALONE).
#
# VEL_BATCH=OFF compiles every unit alone.
option(VEL_BATCH "compile each target's units in batches, one compiler run per batch" ON)
set(VEL_BATCH_SIZE 8 CACHE STRING "mean number of units in a batch")
set(VEL_BATCH_LOCAL_NAMES kCampos kChave kSemFlag kSemFlagSeHouver kJuncoes kLayout kColunas)

include(${CMAKE_CURRENT_LIST_DIR}/batches_refresh.cmake)

# The source properties a batch takes from its units: units are batched only with
# units that have the same ones.
set(VEL_BATCH_PROPS COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
    SKIP_PRECOMPILE_HEADERS)

# Gives the generated SOURCE the properties of UNIT (both of TARGET_DIR's scope),
# and the source folder on its include path.
function(vel_batch_props source unit target_dir)
  foreach(p IN LISTS VEL_BATCH_PROPS)
    get_source_file_property(v "${unit}" DIRECTORY "${target_dir}" ${p})
    if(NOT v STREQUAL "NOTFOUND")
      set_source_files_properties("${source}" DIRECTORY "${target_dir}" PROPERTIES ${p} "${v}")
    endif()
  endforeach()
  set_property(SOURCE "${source}" DIRECTORY "${target_dir}" APPEND PROPERTY INCLUDE_DIRECTORIES
               "${CMAKE_SOURCE_DIR}")
  # The compiler warns of a class of a unit whose member's type is the unit's
  # own only when the unit is not the file it compiles, as in a batch.
  set_property(SOURCE "${source}" DIRECTORY "${target_dir}" APPEND PROPERTY COMPILE_OPTIONS
               -Wno-subobject-linkage)
  set_property(SOURCE "${source}" DIRECTORY "${target_dir}" PROPERTY GENERATED TRUE)
endfunction()

# Replaces the C++ units of TARGET by batches of them.
function(vel_batch_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(srcs ${target} SOURCES)
  if(imported OR NOT srcs)
    return()
  endif()
  get_target_property(tdir ${target} SOURCE_DIR)
  get_target_property(bdir ${target} BINARY_DIR)
  # The precompiled header the target's units take, for the edits files, which
  # include it themselves (an empty one then costs nothing).
  set(pch "-")
  set(gch "")
  get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(reuse)
    get_target_property(pdir ${reuse} BINARY_DIR)
    set(pch "${pdir}/CMakeFiles/${reuse}.dir/cmake_pch.hxx")
    set(gch "${pch}.gch")
  endif()

  set(kept "")
  set(keys "")
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\$<")
      list(APPEND kept "${s}")
      continue()
    endif()
    get_filename_component(abs "${s}" ABSOLUTE BASE_DIR "${tdir}")
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${abs}")
    get_source_file_property(alone "${abs}" DIRECTORY "${tdir}" VEL_ALONE)
    get_source_file_property(generated "${abs}" DIRECTORY "${tdir}" GENERATED)
    if(NOT abs MATCHES "\\.cpp$" OR rel MATCHES "^\\.\\./" OR alone OR generated)
      list(APPEND kept "${s}")
      continue()
    endif()
    set(key "k")
    foreach(p IN LISTS VEL_BATCH_PROPS)
      get_source_file_property(v "${abs}" DIRECTORY "${tdir}" ${p})
      if(NOT v STREQUAL "NOTFOUND")
        string(APPEND key "${p}=${v};")
      endif()
    endforeach()
    string(MD5 key "${key}")  # property values hold ';'
    list(FIND keys "${key}" k)
    if(k EQUAL -1)
      list(LENGTH keys k)
      list(APPEND keys "${key}")
      set(group_${k} "")
    endif()
    list(APPEND group_${k} "${rel}")
  endforeach()

  list(LENGTH keys nkeys)
  set(n 0)
  set(new "${kept}")
  string(REPLACE ";" "," names "${VEL_BATCH_LOCAL_NAMES}")
  math(EXPR cap "2 * ${VEL_BATCH_SIZE}")
  if(nkeys GREATER 0)
    math(EXPR last "${nkeys} - 1")
    foreach(k RANGE ${last})
      list(SORT group_${k})
      list(LENGTH group_${k} len)
      set(chunk "")
      set(i 0)
      foreach(rel IN LISTS group_${k})
        math(EXPR i "${i} + 1")
        list(APPEND chunk "${rel}")
        list(LENGTH chunk clen)
        string(MD5 h "${rel}")
        string(SUBSTRING "${h}" 0 6 h)
        math(EXPR cut "0x${h} % ${VEL_BATCH_SIZE}")
        if(NOT (cut EQUAL 0 OR clen GREATER_EQUAL cap OR i EQUAL len))
          continue()
        endif()
        if(clen EQUAL 1)
          list(APPEND new "${CMAKE_SOURCE_DIR}/${chunk}")
        else()
          set(batch "${bdir}/${target}_batches/b${n}.cpp")
          set(edits "${bdir}/${target}_batches/b${n}_edits.cpp")
          string(REPLACE ";" "|" units "${chunk}")
          set_property(GLOBAL APPEND_STRING PROPERTY VEL_BATCH_LIST "${batch}|${edits}|${pch}|${names}|${units}\n")
          set_property(GLOBAL APPEND PROPERTY VEL_BATCH_FILES "${batch}" "${edits}")
          list(APPEND new "${batch}" "${edits}")
          list(GET chunk 0 first)
          vel_batch_props("${batch}" "${CMAKE_SOURCE_DIR}/${first}" "${tdir}")
          vel_batch_props("${edits}" "${CMAKE_SOURCE_DIR}/${first}" "${tdir}")
          set_property(SOURCE "${edits}" DIRECTORY "${tdir}" PROPERTY SKIP_PRECOMPILE_HEADERS ON)
          if(gch)
            set_property(SOURCE "${edits}" DIRECTORY "${tdir}" APPEND PROPERTY COMPILE_OPTIONS -Winvalid-pch)
            set_property(SOURCE "${edits}" DIRECTORY "${tdir}" APPEND PROPERTY OBJECT_DEPENDS "${gch}")
          endif()
          math(EXPR n "${n} + 1")
        endif()
        set(chunk "")
      endforeach()
    endforeach()
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES "${new}")
  if(n GREATER 0)
    set_property(GLOBAL APPEND PROPERTY VEL_BATCH_TARGETS ${target})
  endif()
endfunction()

# Every target under DIR and its subfolders.
function(vel_batch_dir dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    if(NOT t MATCHES "^vel_pch_")
      vel_batch_target(${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    vel_batch_dir("${d}")
  endforeach()
endfunction()

# Called once, after every folder's targets are defined.
function(vel_batch_all)
  if(NOT VEL_BATCH)
    return()
  endif()
  vel_batch_dir("${CMAKE_SOURCE_DIR}")
  get_property(list GLOBAL PROPERTY VEL_BATCH_LIST)
  get_property(files GLOBAL PROPERTY VEL_BATCH_FILES)
  get_property(targets GLOBAL PROPERTY VEL_BATCH_TARGETS)
  set(list_file "${CMAKE_BINARY_DIR}/batches.txt")
  vel_write_if_changed("${list_file}" "${list}")
  vel_batch_refresh("${CMAKE_SOURCE_DIR}" "${list_file}")
  # Before every compile: the units being edited leave their batches, and those no
  # longer edited come back. A file it leaves as it was keeps its time stamp, and
  # nothing compiled from it is compiled again.
  add_custom_target(vel_batches
    COMMAND ${CMAKE_COMMAND} -DVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR} -DVEL_BATCH_LIST=${list_file}
            -P ${CMAKE_SOURCE_DIR}/cmake/batches_refresh.cmake
    BYPRODUCTS ${files}
    COMMENT "Batches: the units being edited compile alone"
    VERBATIM)
  foreach(t IN LISTS targets)
    add_dependencies(${t} vel_batches)
  endforeach()
endfunction()
