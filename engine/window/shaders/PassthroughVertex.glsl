#version 330 core
// The AR camera's image of the simulated world: triangles in world space, each corner with its colour
// (already shaded by the image's fixed sun).
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
uniform mat4 viewProjection;
out vec3 shade;
out vec3 world;
void main() {
    shade = color;
    world = position;
    gl_Position = viewProjection * vec4(position, 1.0);
}
