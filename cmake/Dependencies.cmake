# Every library comes from Debian packages (see scripts/setup.sh).
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Threads REQUIRED)

# glm is header only.
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
add_library(ws_glm INTERFACE)
target_include_directories(ws_glm SYSTEM INTERFACE ${GLM_INCLUDE_DIR})
target_compile_definitions(ws_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# Bullet physics.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour navigation.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(ws_recast INTERFACE)
target_include_directories(ws_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(ws_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

if(WS_BUILD_WINDOW)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  find_path(IMGUI_INCLUDE_DIR imgui/imgui.h REQUIRED)
  find_library(IMGUI_LIB imgui REQUIRED)
  # Debian's ImGui takes its font rasteriser and rectangle packer from libstb.
  find_library(STB_LIB stb REQUIRED)
  add_library(ws_imgui INTERFACE)
  target_include_directories(ws_imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR}/imgui)
  target_link_libraries(ws_imgui INTERFACE ${IMGUI_LIB} ${STB_LIB})
  find_path(STB_INCLUDE_DIR stb/stb_image_write.h REQUIRED)
endif()

if(WS_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(WS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
