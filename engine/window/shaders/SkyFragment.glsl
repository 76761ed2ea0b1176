#version 330 core
// The sky box: each pixel coloured by the direction it looks in. Mode 0 blends from the horizon colour
// up to the sky colour and down to the ground colour; mode 1 reads a panorama (longitude along u,
// latitude along v), tinted by the horizon colour.
in vec2 ndc;
uniform mat4 inverseViewProjection;
uniform vec4 skyColor;
uniform vec4 horizonColor;
uniform vec4 groundColor;
uniform float exponent;
uniform sampler2D panorama;
uniform int mode;
out vec4 fragColor;
void main() {
    vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    if (mode == 1) {
        float u = atan(direction.x, direction.z) / 6.2831853 + 0.5;
        float v = asin(clamp(direction.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        fragColor = vec4((texture(panorama, vec2(u, v)) * horizonColor).rgb, 1.0);
        return;
    }
    float up = direction.y;
    vec4 c = up >= 0.0 ? mix(horizonColor, skyColor, pow(up, exponent))
                       : mix(horizonColor, groundColor, pow(-up, exponent));
    fragColor = vec4(c.rgb, 1.0);
}
