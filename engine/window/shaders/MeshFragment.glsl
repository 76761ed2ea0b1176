#version 330 core
// The meshes: the material's colour times its texture, lit by one directional light (Lambert) plus
// the ambient light, plus the material's glow; the alpha is the material's.
in vec3 worldNormal;
in vec2 texCoord;
uniform vec4 baseColor;
uniform sampler2D mainTexture;
uniform vec3 ambient;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 emission;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(worldNormal), -lightDirection), 0.0);
    vec4 albedo = baseColor * texture(mainTexture, texCoord);
    fragColor = vec4(albedo.rgb * (ambient + lightColor * lambert) + emission, albedo.a);
}
