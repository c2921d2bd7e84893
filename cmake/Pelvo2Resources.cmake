# The resource tree beside the pelvo2 executable: fonts, layers, bitmaps, command
# bitmaps, configuration and the message catalogues. The cursors of the kit are
# written into art/cursors by the canvas package.

set(res_root ${CMAKE_BINARY_DIR})
set(res_outputs)

# The Liberation fonts of the distribution.
set(liberation_dir /usr/share/fonts/truetype/liberation2)
file(GLOB liberation_fonts ${liberation_dir}/Liberation*.ttf)
if(NOT liberation_fonts)
  message(WARNING "No Liberation fonts in ${liberation_dir}: install fonts-liberation2")
endif()
foreach(font ${liberation_fonts})
  get_filename_component(name ${font} NAME)
  add_custom_command(OUTPUT ${res_root}/art/fonts/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/art/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${res_root}/art/fonts/${name}
    DEPENDS ${font})
  list(APPEND res_outputs ${res_root}/art/fonts/${name})
endforeach()

# Our own layers file.
set(layers_source ${CMAKE_SOURCE_DIR}/art/layers/pelvo2layers.cvg)
add_custom_command(OUTPUT ${res_root}/art/layers/pelvo2layers.cvg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/art/layers
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${layers_source} ${res_root}/art/layers/pelvo2layers.cvg
  DEPENDS ${layers_source})
list(APPEND res_outputs ${res_root}/art/layers/pelvo2layers.cvg)

# The toolkit's own German catalogue, under the name the start-up loads.
set(wxstd_de /usr/share/locale/de/LC_MESSAGES/wxstd-3.2.mo)
if(EXISTS ${wxstd_de})
  add_custom_command(OUTPUT ${res_root}/share/locale/de/LC_MESSAGES/wxstd.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/share/locale/de/LC_MESSAGES
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${wxstd_de} ${res_root}/share/locale/de/LC_MESSAGES/wxstd.mo
    DEPENDS ${wxstd_de})
  list(APPEND res_outputs ${res_root}/share/locale/de/LC_MESSAGES/wxstd.mo)
else()
  message(WARNING "No ${wxstd_de}: install wx3.2-i18n")
endif()

# Our catalogues: po/<lang>/<domain>.po.
find_program(PELVO2_MSGFMT msgfmt REQUIRED)
file(GLOB po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*/*.po)
foreach(po ${po_files})
  get_filename_component(domain ${po} NAME_WE)
  get_filename_component(lang_dir ${po} DIRECTORY)
  get_filename_component(lang ${lang_dir} NAME)
  set(mo ${res_root}/share/locale/${lang}/LC_MESSAGES/${domain}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/share/locale/${lang}/LC_MESSAGES
    COMMAND ${PELVO2_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Catalogue ${lang}/${domain}.mo")
  list(APPEND res_outputs ${mo})
endforeach()

# The program's own cursors, XPM texts in art/cursors, written as "cur" files beside
# the kit's by the kit's converter.
file(GLOB app_cursor_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/cursors/*.xpm)
foreach(source ${app_cursor_sources})
  get_filename_component(name ${source} NAME_WE)
  add_custom_command(OUTPUT ${res_root}/art/cursors/${name}.cur
    COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/art/cursors
    COMMAND XpmToCur ${source} ${res_root}/art/cursors/${name}.cur
    DEPENDS XpmToCur ${source}
    COMMENT "Writing cursor ${name}.cur")
  list(APPEND res_outputs ${res_root}/art/cursors/${name}.cur)
endforeach()

add_custom_target(pelvo2_resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/art/bitmaps ${res_root}/art/resources
          ${res_root}/config
  DEPENDS ${res_outputs})
if(TARGET zovov2e_canvas_cursors)
  add_dependencies(pelvo2_resources zovov2e_canvas_cursors)
endif()
