// Soft lighting in the game's axes (+x is the screen's left, -z its top): a sky-and-ground
// ambient, a warm key light from the top left, a faint highlight and rim, and a little
// darkening where blocks meet the ground.
uniform vec3 uCameraPosition;

const vec3 kLightDirection = vec3(0.3846, 0.8549, -0.3481);
// Chosen so that a face turned straight up shows its palette colour as it is.
const vec3 kSky = vec3(0.62, 0.62, 0.66);
const vec3 kGround = vec3(0.40, 0.40, 0.46);
const vec3 kKey = vec3(0.45, 0.44, 0.40);

vec3 Shade(vec3 base, vec3 normal, vec3 world) {
    vec3 n = normalize(normal);
    vec3 toEye = normalize(uCameraPosition - world);
    vec3 ambient = mix(kGround, kSky, 0.5 + 0.5 * n.y);
    float diffuse = max(dot(n, kLightDirection), 0.0);
    float highlight = pow(max(dot(n, normalize(kLightDirection + toEye)), 0.0), 60.0) * 0.08;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.10;
    float contact = world.y > 0.001 ? mix(0.72, 1.0, smoothstep(0.0, 0.35, world.y)) : 1.0;
    return base * (ambient + kKey * diffuse) * contact + vec3(highlight + rim);
}
