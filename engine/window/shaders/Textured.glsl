#version 330 core
// The canvases and the world-space batches. Mode 0: the texture's colour times the tint; mode 1: the
// texture's red channel is the coverage of the tint (glyphs).
in vec2 texCoord;
in vec4 tint;
uniform sampler2D image;
uniform int mode;
out vec4 fragColor;
void main() {
    vec4 texel = texture(image, texCoord);
    fragColor = mode == 1 ? vec4(tint.rgb, tint.a * texel.r) : texel * tint;
}
