/*
 * Makes OpenGL objects on first use and tells whether they still belong to the current context.
 * Each context gets a number of its own, which Name stores with the object and Exists compares, so
 * objects of a lost context count as absent without being visited.
 */
#include "platform/render/gpu_object.h"

#include <GLES3/gl3.h>

#include "base/error.h"

namespace parlour {
namespace {

uint64_t contextCount = 0;
/// 0 while there is none.
uint64_t currentContext = 0;

}  // namespace

bool GpuObject::IsContextAvailable() { return currentContext != 0; }
// Numbers are not reused: an object made in context 1 is absent under 0 and stays so under 2.
void GpuObject::SetContextAvailable(bool available) { currentContext = available ? ++contextCount : 0; }

bool GpuObject::Exists() const { return _name != 0 && _context == currentContext; }

unsigned GpuObject::Name() {
  if (Exists()) return _name;
  if (!IsContextAvailable()) throw Error("there is nothing to draw on");
  _context = currentContext;
  switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    case Kind::Sampler: glGenSamplers(1, &_name); break;
  }
  return _name;
}

void GpuObject::Reset() {
  // A name from an earlier context is not deleted, since the same number may denote another object
  // in the current one.
  if (!Exists()) return;
  switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    case Kind::Sampler: glDeleteSamplers(1, &_name); break;
  }
  _name = 0;
}

}  // namespace parlour
