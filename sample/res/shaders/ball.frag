#version 140

in vec3 v_position;
in vec3 v_normal;
out vec4 fragment;

vec4 shade(vec3 albedo, vec3 normal, vec3 position);

void main() {
    fragment = shade(vec3(0.9, 0.03, 0.02), normalize(v_normal), v_position);
}
