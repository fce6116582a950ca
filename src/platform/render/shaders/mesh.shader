#pragma depth write
#pragma cull back
#pragma property _Color 1 1 1 1
uniform vec4 _Color;
uniform sampler2D _MainTex;
varying vec4 color;
varying vec2 uv;
varying float ahead;

#ifdef VERTEX
void main() {
  gl_Position = uTransform * aPosition;
  color = aColor * _Color * vec4(uAmbient.rgb, 1.0);
  uv = aUv;
  ahead = (uView * uModel * aPosition).z;
}
#else
void main() {
  vec4 surface = texture(_MainTex, uv) * color;
  float fog = uFogColor.a * clamp((ahead - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-6), 0.0, 1.0);
  fragment = vec4(mix(surface.rgb, uFogColor.rgb, fog), surface.a);
}
#endif
