#version 330 core
// Sprites, lines, 3D text and particles: triangles already in world space, each corner with its
// texture coordinates and colour, not lit; drawn with the textured fragment shader (Textured.glsl).
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texCoord;
out vec4 tint;
void main() {
    texCoord = uv;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
