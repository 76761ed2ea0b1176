# The window renderer's shaders: every engine/window/shaders/*.glsl is compiled into engine_window as a
# string constant of ShaderSources (ShaderSources.h and .cpp generated into the build folder at build
# time, again whenever a shader changes), so the program reads no shader file at run time. The file
# Name.glsl becomes ShaderSources::kName.
file(GLOB window_shaders CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.glsl)
set(window_shaders_out ${PROJECT_BINARY_DIR}/generated/engine/window)
add_custom_command(
  OUTPUT ${window_shaders_out}/ShaderSources.h ${window_shaders_out}/ShaderSources.cpp
  COMMAND ${CMAKE_COMMAND} -DSHADER_DIR=${CMAKE_CURRENT_LIST_DIR} -DOUTPUT_DIR=${window_shaders_out}
          -P ${CMAKE_CURRENT_LIST_DIR}/EmbedShaders.cmake
  DEPENDS ${window_shaders} ${CMAKE_CURRENT_LIST_DIR}/EmbedShaders.cmake
  COMMENT "Embedding the window renderer's shaders"
  VERBATIM)
target_sources(engine_window PRIVATE ${window_shaders_out}/ShaderSources.h ${window_shaders_out}/ShaderSources.cpp)
target_include_directories(engine_window PRIVATE ${PROJECT_BINARY_DIR}/generated)
