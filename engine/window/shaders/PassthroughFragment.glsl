#version 330 core
// The AR camera's image of the simulated world: each corner's colour, fading into the sky colour with
// the distance from the camera (the haze of a camera image), never quite gone.
in vec3 shade;
in vec3 world;
uniform vec3 eye;
uniform vec3 sky;
uniform float hazeStart;
uniform float hazeEnd;
out vec4 fragColor;
void main() {
    float haze = clamp((distance(world, eye) - hazeStart) / (hazeEnd - hazeStart), 0.0, 1.0);
    fragColor = vec4(mix(shade, sky, haze * 0.85), 1.0);
}
