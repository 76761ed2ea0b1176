#version 330 core
// The meshes: the material's colour times its texture, lit by one directional light (Lambert) plus
// the ambient light, plus the material's glow; the alpha is the material's. A material with the
// reveal keyword shows only inside its spotlight's cone (from spotPosition along spotDirection, the
// cosine of its half-angle spotCos, out to spotRange): outside, its alpha is minimumAlpha.
in vec3 worldNormal;
in vec3 worldPosition;
in vec2 texCoord;
uniform vec4 baseColor;
uniform sampler2D mainTexture;
uniform vec3 ambient;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 emission;
uniform int reveal;
uniform vec3 spotPosition;
uniform vec3 spotDirection;
uniform float spotCos;
uniform float spotRange;
uniform float minimumAlpha;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(worldNormal), -lightDirection), 0.0);
    vec4 albedo = baseColor * texture(mainTexture, texCoord);
    float alpha = albedo.a;
    if (reveal == 1) {
        vec3 toPoint = worldPosition - spotPosition;
        float distance = length(toPoint);
        bool inside = distance <= spotRange &&
                      (distance < 1e-5 || dot(toPoint / distance, normalize(spotDirection)) >= spotCos);
        alpha = inside ? alpha : minimumAlpha;
    }
    fragColor = vec4(albedo.rgb * (ambient + lightColor * lambert) + emission, alpha);
}
