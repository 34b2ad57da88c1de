#version 140
// The light, the sea and the haze that all the materials share. Colours are linear until toScreen.

uniform vec3 u_cameraPosition;

const vec3 toSun = normalize(vec3(-0.80, 0.52, 0.05));
const vec3 sunlight = vec3(1.55, 1.33, 1.02);
const vec3 skylight = vec3(0.26, 0.36, 0.56);
const vec3 groundlight = vec3(0.13, 0.12, 0.10);
const vec3 horizon = vec3(0.62, 0.82, 1.12);
const vec3 zenith = vec3(0.10, 0.28, 0.72);
const vec3 deepSea = vec3(0.008, 0.085, 0.20);
const float seaLevel = 13.8; // The scripts know it too: see island.lua.

float noise(vec2 p);

vec4 toScreen(vec3 colour) {
    return vec4(pow(1.0 - exp(-1.35 * colour), vec3(1.0 / 2.2)), 1.0);
}

vec3 skyColour(vec3 direction) {
    float glow = max(dot(direction, toSun), 0.0);
    return mix(horizon, zenith, sqrt(clamp(1.4 * direction.y, 0.0, 1.0))) +
           sunlight * (0.12 * pow(glow, 12.0) + 4.0 * pow(glow, 900.0));
}

vec3 addHaze(vec3 colour, float range) {
    return mix(horizon, colour, exp(-pow(range / 2200.0, 1.5)));
}

// The sea is no mesh: it is painted over whatever lies behind it. `below` is the colour under the water.
vec3 addSea(vec3 below, vec3 direction) {
    float range = (seaLevel - u_cameraPosition.y) / direction.y;
    vec2 point = u_cameraPosition.xz + direction.xz * range;
    vec2 ripple = vec2(noise(point * 0.45), noise(point.yx * 0.31)) - 0.5;
    vec3 normal = normalize(vec3(ripple.x, 7.0 + range / 25.0, ripple.y));
    float mirror = 0.02 + 0.75 * pow(1.0 - max(dot(normal, -direction), 0.0), 5.0);
    return addHaze(mix(below, skyColour(reflect(direction, normal)), mirror), range);
}

// What is seen in a direction in which there is no land.
vec4 background(vec3 direction) {
    if (direction.y < 0.0)
        return toScreen(addSea(deepSea, direction));
    vec2 overhead = direction.xz / (direction.y + 0.08);
    float cloud = 0.55 * noise(overhead * 0.9) + 0.3 * noise(overhead * 2.3) + 0.15 * noise(overhead * 6.1);
    float cover = smoothstep(0.5, 0.8, cloud) * smoothstep(0.0, 0.15, direction.y);
    return toScreen(mix(skyColour(direction), vec3(1.7), cover));
}

// What is seen of a surface: lit, and then behind water or air.
vec4 shade(vec3 albedo, vec3 normal, vec3 position) {
    vec3 colour = albedo * (sunlight * max(dot(normal, toSun), 0.0) + mix(groundlight, skylight, 0.5 + 0.5 * normal.y));
    vec3 view = position - u_cameraPosition;
    float depth = seaLevel - position.y;
    if (depth <= 0.0)
        return toScreen(addHaze(colour, length(view)));

    // Water swallows red first, and by a depth of 11 everything, which hides the edges of the volume.
    vec3 clear = exp(-depth * vec3(0.75, 0.17, 0.13)) * (1.0 - smoothstep(2.0, 11.0, depth));
    float foam = 0.4 * (1.0 - smoothstep(0.0, 0.25, depth));
    return toScreen(addSea(mix(deepSea, colour, clear) + foam, normalize(view)));
}
