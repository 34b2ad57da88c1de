#version 140

uniform vec4 u_brush; // Its centre and its radius.

in vec3 v_position;
in vec4 v_weights;
in vec3 v_normal;
out vec4 fragment;

float noise(vec2 p);
float solidNoise(vec3 p);
vec4 shade(vec3 albedo, vec3 normal, vec3 position);

void main() {
    float patches = noise(v_position.xz * 0.09);
    float clumps = solidNoise(v_position * 0.6);
    float strata = solidNoise(v_position * vec3(0.1, 0.8, 0.1) + 2.0 * patches);
    // It fades out before it is fine enough to flicker.
    float grain = mix(solidNoise(v_position * 3.1), 0.5, min(1.5 * length(fwidth(v_position)), 1.0));

    vec3 grass = mix(vec3(0.035, 0.13, 0.02), vec3(0.17, 0.27, 0.035), 0.65 * patches + 0.35 * clumps);
    vec3 rock = mix(vec3(0.07, 0.065, 0.06), vec3(0.33, 0.27, 0.20), 0.7 * strata + 0.3 * clumps);
    vec3 sand = mix(vec3(0.62, 0.48, 0.26), vec3(0.74, 0.62, 0.38), patches);
    vec3 snow = mix(vec3(0.8, 0.86, 0.98), vec3(1.0), clumps);

    // Noise roughens the borders between materials, and the power sharpens them.
    vec4 share = pow(max(v_weights, 0.0001) * (0.6 + vec4(clumps, 1.0 - clumps, patches, strata)), vec4(5.0));
    vec3 albedo = mat4x3(grass, rock, sand, snow) * share / dot(share, vec4(1.0)) * (0.8 + 0.4 * grain);
    fragment = shade(albedo, normalize(v_normal + vec3(0.0, 0.001, 0.0)), v_position);

    float fromBrush = distance(v_position, u_brush.xyz);
    float ring = 1.0 - smoothstep(0.0, 1.5 * fwidth(fromBrush), abs(fromBrush - u_brush.w));
    fragment.rgb = mix(fragment.rgb, vec3(1.0, 0.9, 0.3), u_brush.w > 0.0 ? ring : 0.0);
}
