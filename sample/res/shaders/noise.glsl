#version 140
// Stands in for textures.

// A repeatable number from 0 to 1 for each whole-numbered point.
float hash(vec3 cell) {
    vec3 p = fract(cell * vec3(0.1371, 0.2713, 0.3917) + 0.37) * 23.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// From 0 to 1, changing smoothly over about one unit.
float noise(vec2 p) {
    vec3 cell = vec3(floor(p), 0.0);
    vec2 t = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(hash(cell), hash(cell + vec3(1, 0, 0)), t.x),
               mix(hash(cell + vec3(0, 1, 0)), hash(cell + vec3(1, 1, 0)), t.x), t.y);
}

// The same in three dimensions, which doesn't streak down cliffs.
float solidNoise(vec3 p) {
    vec2 layer = p.xz + 37.0 * floor(p.y);
    return mix(noise(layer), noise(layer + 37.0), smoothstep(0.0, 1.0, fract(p.y)));
}
