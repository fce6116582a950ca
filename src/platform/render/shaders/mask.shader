uniform sampler2D _MainTex;
varying vec2 uv;

#ifdef VERTEX
void main() {
  gl_Position = uTransform * aPosition;
  uv = aUv;
}
#else
void main() {
  if (texture(_MainTex, uv).a < 0.5) discard;
  fragment = vec4(1.0);
}
#endif
