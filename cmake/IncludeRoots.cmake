# Each layer compiles against an include root of its own: a folder in the build tree that
# holds links to just the source folders the layer may see. Sources keep including from the
# top of src/ ("engine/core/World.h", "store/MarketManager.h"), but a header of a folder the
# layer may not see is simply not found, so a wrong include fails to build.
#
#   <build>/include/engine/  engine
#   <build>/include/game/    data store delivery ... content   (plus engine's root, by linking)
#   <build>/include/render/  render                            (plus engine's root, by linking)
#
# A new game subsystem folder goes into WS_GAME_DIRS below; a new layer calls ws_include_root.

# The game's subsystem folders and its authored content. Folders not written yet are linked
# already, so that they are seen as soon as they exist.
set(WS_GAME_DIRS data store delivery fixtures player customers checkout staff animals bot
                 progression tutorial app ambience content)

# ws_include_root(<layer> <folder>...): makes <build>/include/<layer> with a link to each
# src/<folder>, drops links to folders no longer listed, and sets WS_INCLUDE_ROOT_<layer>.
function(ws_include_root layer)
  set(root "${CMAKE_BINARY_DIR}/include/${layer}")
  file(MAKE_DIRECTORY "${root}")
  file(GLOB present LIST_DIRECTORIES true "${root}/*")
  foreach(entry IN LISTS present)
    get_filename_component(name "${entry}" NAME)
    if(NOT name IN_LIST ARGN)
      file(REMOVE "${entry}")  # removes the link, never what it points at
    endif()
  endforeach()
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC RESULT failed)
    if(failed)
      message(FATAL_ERROR "cannot link ${root}/${folder} to src/${folder}: ${failed}")
    endif()
  endforeach()
  set(WS_INCLUDE_ROOT_${layer} "${root}" PARENT_SCOPE)
endfunction()

ws_include_root(engine engine)
ws_include_root(game ${WS_GAME_DIRS})
ws_include_root(render render)

# The window's system headers (SDL, OpenGL, ImGui) sit in the compiler's own search path,
# where no include root can hide them. The engine and the game compile with a folder
# searched first in which each of them is a header that stops the build.
set(WS_WINDOW_HEADERS SDL2/SDL.h SDL2/SDL_events.h SDL2/SDL_video.h SDL2/SDL_opengl.h
                      SDL2/SDL_mixer.h SDL.h epoxy/gl.h epoxy/egl.h epoxy/glx.h GL/gl.h GL/glext.h
                      GLES2/gl2.h GLES3/gl3.h imgui/imgui.h imgui.h)
set(WS_NO_WINDOW_ROOT "${CMAKE_BINARY_DIR}/include/no-window")
foreach(header IN LISTS WS_WINDOW_HEADERS)
  set(text "#error \"${header}: the engine and the game know no window; drawing belongs in src/render\"\n")
  # Written only when it changes, so that reconfiguring rebuilds nothing.
  set(path "${WS_NO_WINDOW_ROOT}/${header}")
  set(old "")
  if(EXISTS "${path}")
    file(READ "${path}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${path}" "${text}")
  endif()
endforeach()
