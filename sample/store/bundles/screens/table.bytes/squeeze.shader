#pragma name Sample/Squeeze
#pragma depth write
// A card of 10 by 14 around the origin, with its back (_MainTex) to the viewer and its face (_MainTex2) behind. _Bend,
// from 0 to 1, rolls its lower edge up.
uniform sampler2D _MainTex, _MainTex2;
uniform float _Bend;
varying vec2 uv;
varying vec3 normal;
varying float shadow;

#ifdef VERTEX
// Where paper lies at that length along the roll: up the card from the fold, towards the viewer, and its angle.
vec3 Rolled(float along) {
  float radius = 0.8 + 0.4 * _Bend;
  float angle = min(along / radius, 2.75);
  float straight = along - angle * radius;
  return vec3(-radius * sin(angle) - straight * cos(angle), radius * (1.0 - cos(angle)) + straight * sin(angle), angle);
}

void main() {
  float flap = 7.0 * _Bend;
  float beyondFold = aPosition.y + 7.0 - flap;
  vec3 rolled = Rolled(max(-beyondFold, 0.0));
  gl_Position = uTransform * vec4(aPosition.x, aPosition.y + rolled.x - min(beyondFold, 0.0), -rolled.y, 1.0);
  normal = mat3(uModel) * vec3(0.0, sin(rolled.z), -cos(rolled.z));
  uv = aPosition.xy / vec2(10.0, 14.0) + 0.5;

  vec3 tip = Rolled(flap);
  shadow = smoothstep(-0.5, 1.3, tip.x + 0.5 * tip.y - beyondFold) * smoothstep(0.0, 0.6, tip.y);
}
#else
void main() {
  vec4 back = texture(_MainTex, uv);
  vec4 face = texture(_MainTex2, vec2(uv.x, 1.0 - uv.y));
  fragment = gl_FrontFacing ? back : face;
  if (fragment.a < 0.1) discard;
  float facing = normalize(normal).z * (gl_FrontFacing ? -1.0 : 1.0);
  fragment.rgb *= mix(0.58, 1.0, clamp(facing, 0.0, 1.0)) * (gl_FrontFacing ? 1.0 - 0.45 * shadow : 1.0);
}
#endif
