#version 140

uniform mat4 u_worldMatrix;
uniform mat4 u_viewProjectionMatrix;

in vec4 a_position;
in vec3 a_normal;
out vec3 v_position;
out vec3 v_normal;

void main() {
    v_position = (u_worldMatrix * a_position).xyz;
    v_normal = a_normal;
    gl_Position = u_viewProjectionMatrix * vec4(v_position, 1.0);
}
