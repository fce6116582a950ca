#pragma property _Color 1 1 1 1
uniform vec4 _Color;
uniform sampler2D _MainTex;
varying vec4 color;
varying vec2 uv;

#ifdef VERTEX
void main() {
  gl_Position = uTransform * aPosition;
  color = aColor * _Color;
  uv = aUv;
}
#else
void main() { fragment = texture(_MainTex, uv) * color; }
#endif
