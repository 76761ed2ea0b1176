#version 330 core
// The sky box: one triangle over the whole screen at the far plane, drawn without vertex buffers.
out vec2 ndc;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    ndc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
