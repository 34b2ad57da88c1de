#version 140

in vec3 v_direction;
out vec4 fragment;

vec4 background(vec3 direction);

void main() {
    fragment = background(normalize(v_direction));
}
