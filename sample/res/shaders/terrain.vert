#version 140

uniform mat4 u_worldMatrix;
uniform mat4 u_viewProjectionMatrix;

in vec4 a_position;
in vec4 a_texCoord0; // The four material weights, as a vector of length 1.
in vec3 a_normal;
out vec3 v_position;
out vec4 v_weights;
out vec3 v_normal;

void main() {
    v_position = (u_worldMatrix * a_position).xyz;
    v_weights = a_texCoord0;
    v_normal = a_normal;
    gl_Position = u_viewProjectionMatrix * vec4(v_position, 1.0);
}
