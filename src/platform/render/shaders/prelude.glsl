precision highp float;

uniform mat4 uTransform;
uniform mat4 uModel;
uniform mat4 uView;
uniform float uTime;
uniform vec4 uAmbient;
uniform vec4 uFogColor;
uniform vec4 uFogRange;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
#else
#define varying in
out vec4 fragment;
#endif
