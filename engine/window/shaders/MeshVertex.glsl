#version 330 core
// The meshes: each vertex placed by its object's model matrix and the camera's view and projection,
// its normal turned into the world for the light, its world position for the reveal.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 worldPosition;
out vec2 texCoord;
void main() {
    worldNormal = mat3(model) * normal;
    worldPosition = (model * vec4(position, 1.0)).xyz;
    texCoord = uv;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
