#version 140

uniform vec4 u_cursor; // The voxel under the pointer, and 1 if there is one.

in vec3 v_position;
flat in vec3 v_albedo;
out vec4 fragment;

float hash(vec3 cell);
vec4 shade(vec3 albedo, vec3 normal, vec3 position);

void main() {
    // Faces share their vertices, so the normal comes from how the position changes across the screen.
    vec3 normal = round(normalize(cross(dFdx(v_position), dFdy(v_position))));
    vec3 voxel = round(v_position - 0.5 * normal);

    // Merged faces would look like slabs, so each voxel gets its own shade and, up close, a darker rim.
    vec3 fromCentre = abs(v_position - voxel) * (1.0 - abs(normal));
    float rim = smoothstep(0.4, 0.5, max(fromCentre.x, max(fromCentre.y, fromCentre.z)));
    float closeness = 1.0 - min(4.0 * length(fwidth(v_position)), 1.0);
    fragment = shade(v_albedo * (0.88 + 0.24 * hash(voxel)) * (1.0 - 0.25 * rim * closeness), normal, v_position);

    if (vec4(voxel, 1.0) == u_cursor)
        fragment.rgb = mix(fragment.rgb, vec3(1.0, 0.9, 0.3), 0.35 + 0.65 * rim);
}
