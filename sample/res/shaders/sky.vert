#version 140

uniform mat4 u_viewProjectionMatrix;

in vec3 a_position;
out vec3 v_direction;

void main() {
    v_direction = -a_position; // Turns the sphere inside out, since it is seen from within.
    // With w = 0 it goes where the camera goes; with z = w it lies on the far plane, behind everything.
    gl_Position = (u_viewProjectionMatrix * vec4(v_direction, 0.0)).xyww;
}
