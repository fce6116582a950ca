#pragma name Plane/RubCard
#pragma depth write
#pragma property _Radius 0.8
#pragma property _PosHeight 1
// A card in the x-z plane, with its back (_MainTex) up and its face (_SecTex) down. One edge is rolled over a cylinder
// of _Radius, as far as its amount says. _Lerp lets the curl go and turns the card over, _PosHeight above the table.
uniform sampler2D _MainTex, _SecTex;
uniform float _Radius, _PosHeight, _PosXMax, _PosZMax, _PosX, _Pos_X, _PosZ, _Pos_Z, _Lerp;
varying vec2 uv;
varying vec3 normal;
// How far the point lies inside the shadow of the flap; below 0 outside it.
varying float underFlap;

const float kPi = 3.14159265;

#ifdef VERTEX
// The share of the card that an amount of 1 rolls up, the angle at which the flap leaves the roll, and how far the fold
// is from parallel to the edge: a thumb lifts one corner first.
const float kShare = 0.17;
const float kFlapAngle = 2.85;
const float kSkew = 0.1;

// Where paper lies at that length along the roll: x from the fold into the card, y above the table, and its angle.
vec3 Rolled(float along, float radius) {
  float angle = min(along / radius, kFlapAngle);
  float straight = along - angle * radius;
  return vec3(-radius * sin(angle) - straight * cos(angle), radius * (1.0 - cos(angle)) + straight * sin(angle), angle);
}

void main() {
  vec2 size = vec2(_PosXMax, _PosZMax);
  vec2 pull = vec2(_PosX - _Pos_X, _PosZ - _Pos_Z);
  vec2 inward = pull == vec2(0.0) ? vec2(1.0, 0.0) : normalize(pull);
  inward = normalize(inward + kSkew * vec2(inward.y, -inward.x));
  float span = dot(abs(inward), size);
  float fold = span * min(kShare * length(pull), 0.75) * (1.0 - smoothstep(0.0, 0.7, _Lerp));
  float radius = max(_Radius, 0.01) * (0.55 + 0.9 * fold / span);

  vec2 place = aPosition.xz - size / 2.0;
  float beyondFold = dot(place, inward) + span / 2.0 - fold;
  vec3 rolled = Rolled(max(-beyondFold, 0.0), radius);
  place += inward * (rolled.x - min(beyondFold, 0.0));
  vec3 point = vec3(place.x, rolled.y, place.y);
  normal = vec3(inward.x * sin(rolled.z), cos(rolled.z), inward.y * sin(rolled.z));

  // The flap is shorter where the skewed fold comes nearer to the edge.
  vec2 toEdge = (aPosition.xz - step(inward, vec2(0.0)) * size) / inward;
  float flap = max((abs(inward.x) > abs(inward.y) ? toEdge.x : toEdge.y) - beyondFold, 0.0);
  vec3 tip = Rolled(flap, radius);
  underFlap = tip.x + 0.75 * tip.y - beyondFold - 1.5 * (1.0 - smoothstep(0.0, 0.6, tip.y));

  float turn = kPi * _Lerp * (pull.x < 0.0 ? 1.0 : -1.0);
  mat2 turning = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
  point.xy = turning * point.xy;
  normal.xy = turning * normal.xy;
  point += vec3(size.x / 2.0, abs(sin(turn)) * (_PosHeight + size.x / 2.0), size.y / 2.0);

  gl_Position = uTransform * vec4(point, 1.0);
  uv = aUv;
}
#else
void main() {
  vec4 back = texture(_MainTex, uv);
  vec4 face = texture(_SecTex, vec2(1.0 - uv.x, uv.y));
  vec4 paper = gl_FrontFacing ? back : face;
  if (paper.a < 0.1) discard;

  // Lit from above, so that a card lying flat shows its picture unchanged, with a sheen where it bends away.
  float facing = normalize(normal).y * (gl_FrontFacing ? 1.0 : -1.0);
  float light = mix(0.58, 1.0, clamp(facing, 0.0, 1.0));
  float sheen = 0.04 * smoothstep(0.7, 0.86, facing) * (1.0 - smoothstep(0.86, 0.97, facing));
  if (gl_FrontFacing) light *= 1.0 - 0.45 * smoothstep(-0.5, 1.3, underFlap);
  fragment = vec4(paper.rgb * light + sheen, paper.a);
}
#endif
