# Lays assets/ out in the build folder, beside bin/, where the programs look for it. SVG art
# becomes PNG sprites at twice its design size; the fonts come from their packages.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(from ${PROJECT_SOURCE_DIR}/assets)
set(to ${PROJECT_BINARY_DIR}/assets)
set(outputs)

function(add_asset source output)
  cmake_path(GET output PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  if(source MATCHES "\\.svg$")
    string(REGEX REPLACE "\\.svg$" ".png" output ${output})
    set(command ${RSVG_CONVERT} --zoom 2 --output ${output} ${source})
  else()
    set(command ${CMAKE_COMMAND} -E copy ${source} ${output})
  endif()
  add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source} VERBATIM)
  set(outputs ${outputs} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets RELATIVE ${from} CONFIGURE_DEPENDS ${from}/*)
foreach(asset ${assets})
  add_asset(${from}/${asset} ${to}/${asset})
endforeach()

foreach(font Quicksand-Bold.ttf Quicksand-Medium.ttf MaterialIcons-Regular.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts/truetype
            PATH_SUFFIXES quicksand material-design-icons-iconfont)
  add_asset(${FONT_${font}} ${to}/fonts/${font})
endforeach()

# The game loads whole folders, so what has been renamed or deleted must not linger there.
file(GLOB_RECURSE stale ${to}/*)
list(REMOVE_ITEM stale ${outputs})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(assets ALL DEPENDS ${outputs})
