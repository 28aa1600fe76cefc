# quillet_embed_resources(target FILE...) compiles text form resources into a target.
# At build time a generated source holds each file's bytes and registers them
# (RegisterFormResource, platform/runtime/streaming.h) under the class name of the file's top
# `object Name: TClass` line. A file without that line, or two files of one class,
# stop the build.
#
# Nothing in a program refers to the generated object, so a linker would drop it from
# a static library; for a static library the consumers' link therefore asks for the
# object's symbol, and the resources cannot be lost silently.
set(QUILLET_EMBED_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/EmbedResourcesGenerate.cmake)

function(quillet_embed_resources target)
  set(files)
  foreach(f IN LISTS ARGN)
    get_filename_component(abs "${f}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND files "${abs}")
  endforeach()
  string(MAKE_C_IDENTIFIER "${target}" id)
  set(symbol "quillet_form_resources_${id}")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_form_resources.cpp")
  string(REPLACE ";" "|" fileArg "${files}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DSYMBOL=${symbol}" "-DFILES=${fileArg}"
            -P "${QUILLET_EMBED_GENERATOR}"
    DEPENDS ${files} "${QUILLET_EMBED_GENERATOR}"
    COMMENT "Embedding form resources in ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_options(${target} INTERFACE "LINKER:--undefined=${symbol}")
  endif()
endfunction()
