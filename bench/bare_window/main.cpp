// What the player's start is measured against: the same window, and one frame in it.

#include <GLES3/gl3.h>
#include <SDL.h>

int main() {
  // The hint goes before SDL_Init, which chooses the video driver; set later, it would not affect
  // that choice.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 750, 1334, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;

  const GLuint program = glCreateProgram();
  const auto attach = [program](GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  // No vertex buffer is needed: vertex IDs 0, 1 and 2 give the corners (0, 0), (1, 0) and (0, 1).
  attach(GL_VERTEX_SHADER,
         "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID / 2, 0, 1); }");
  attach(GL_FRAGMENT_SHADER, "#version 300 es\nout lowp vec4 color; void main() { color = vec4(1); }");
  glLinkProgram(program);
  glUseProgram(program);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  SDL_GL_SwapWindow(window);
  // This waits until the frame is drawn, so "ready" is not logged for work that is merely queued.
  glFinish();

  SDL_Log("ready");
  // The process must outlive its "ready" line: BareStart then reads its peak memory from /proc and
  // kills it.
  SDL_Delay(60'000);
}
