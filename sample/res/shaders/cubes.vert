#version 140

uniform mat4 u_worldMatrix;
uniform mat4 u_viewProjectionMatrix;

in vec4 a_position; // w is the colour: 4096 red + 256 green + 16 blue + alpha, each from 0 to 15.
out vec3 v_position;
flat out vec3 v_albedo;

void main() {
    vec3 colour = vec3((ivec3(a_position.w) >> ivec3(12, 8, 4)) & 15) / 15.0;
    v_albedo = pow(colour, vec3(2.2));
    v_position = (u_worldMatrix * vec4(a_position.xyz, 1.0)).xyz;
    gl_Position = u_viewProjectionMatrix * vec4(v_position, 1.0);
}
