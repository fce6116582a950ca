#include "platform/render/shader.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "platform/assets/resources.h"

namespace parlour {
namespace {

constexpr std::string_view kPrelude =
#include "shaders/prelude.glsl.inc"
    ;
constexpr std::string_view kGraphicSource =
#include "shaders/graphic.shader.inc"
    ;
constexpr std::string_view kMeshSource =
#include "shaders/mesh.shader.inc"
    ;
constexpr std::string_view kMaskSource =
#include "shaders/mask.shader.inc"
    ;
constexpr std::string_view kEmojiSource =
#include "shaders/emoji.shader.inc"
    ;
constexpr std::string_view kBrokenSource =
#include "shaders/broken.shader.inc"
    ;

constexpr std::string_view kDirective = "#pragma ";

struct BuiltIn {
  std::string_view name;
  std::string_view blend;
  std::string_view source;
};

// Three of the rows share one source and differ only in how they blend.
constexpr BuiltIn kBuiltIns[] = {
    {Shader::kGraphic, "alpha", kGraphicSource}, {Shader::kAdditive, "additive", kGraphicSource},
    {Shader::kCopy, "off", kGraphicSource},      {Shader::kMesh, "alpha", kMeshSource},
    {Shader::kMask, "off", kMaskSource},         {"Built-in/Emoji", "alpha", kEmojiSource},
};

// Runs parallel to `kBuiltIns`; a slot stays null until Find is first asked for that name.
auto& builtInShaders = *new std::array<Ref<Shader>, std::size(kBuiltIns)>;
/// Oldest first.
auto& allShaders = *new std::vector<Shader*>;

// Searches from the newest back, so of two shaders with the same name the one made last wins.
Shader* FindLoaded(const std::string& name) {
  const auto found = std::find_if(allShaders.rbegin(), allShaders.rend(),
                                  [&](Shader* shader) { return !shader->IsDestroyed() && shader->Name() == name; });
  return found == allShaders.rend() ? nullptr : *found;
}

template <class Choice>
Choice Choose(std::string_view word, std::initializer_list<std::string_view> choices) {
  const auto found = std::ranges::find(choices, word);
  if (found == choices.end()) throw Error("\"{}\" is not one of the choices", word);
  // The position of the word becomes the enum value, so `choices` must follow the order of the
  // enumerators: "additive" is at index 3, which is Blend::Additive.
  return static_cast<Choice>(found - choices.begin());
}

template <class GetLog>
std::string LogOf(GLuint object, GetLog getLog) {
  // Starts out empty so that a missing log reads as "". A log of more than 2047 characters is cut
  // short.
  char text[2048] = "";
  getLog(object, sizeof text, nullptr, text);
  return std::string(Trim(text));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const std::string text = fmt::format("#version 300 es\n#define {}\n{}#line 1\n{}",
                                       stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", kPrelude, source);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  // From here on it lasts as long as the program does.
  glAttachShader(program, shader);
  glDeleteShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // The log can still be read, because a deleted shader remains while it is attached.
  if (!compiled) throw Error(LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader, Asset>& type) { type.Static("Find", &Find); }

Shader::Shader(std::string_view source) {
  int number = 0;
  for (const std::string_view line : Split(source, '\n')) {
    const std::string_view text = Trim(line);
    ++number;
    if (text.starts_with(kDirective)) {
      AtPlace(fmt::format("line {}", number), [&] { ReadDirective(Trim(text.substr(kDirective.size()))); });
    } else {
      _source += line;
    }
    _source += '\n';
  }
  // Comes last, since no destructor runs after a constructor that throws, and the list would keep
  // a dangling pointer.
  allShaders.push_back(this);
}

Shader::~Shader() { std::erase(allShaders, this); }

void Shader::ReadDirective(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  // Several spaces in a row give empty words.
  std::erase(words, "");
  if (words.size() < 2) throw Error("a directive needs a value");
  if (words[0] == "name") {
    // Takes the rest of the line rather than one word, so a name may contain spaces.
    SetName(std::string(Trim(text.substr(words[0].size()))));
  } else if (words[0] == "blend") {
    _blend = Choose<Blend>(words[1], {"off", "alpha", "premultiplied", "additive", "multiply"});
  } else if (words[0] == "depth") {
    _depth = Choose<Depth>(words[1], {"off", "test", "write"});
  } else if (words[0] == "cull") {
    _cull = Choose<Cull>(words[1], {"off", "back", "front"});
  } else if (words[0] == "property") {
    // Numbers left out are 0: "property P 1 2" gives (1, 2, 0, 0). A fifth number throws.
    Vector4& value = _defaults[std::string(words[1])] = Vector4(0);
    for (int i = 0; i + 2 < std::ssize(words); ++i) {
      const auto number = ParseNumber<float>(words[i + 2]);
      if (!number || i == 4) throw Error("a property takes up to four numbers");
      value[i] = *number;
    }
  } else {
    throw Error("there is no directive \"{}\"", words[0]);
  }
}

Shader* Shader::Find(const std::string& name) {
  if (const auto builtIn = std::ranges::find(kBuiltIns, name, &BuiltIn::name); builtIn != std::end(kBuiltIns)) {
    Ref<Shader>& shader = builtInShaders[builtIn - kBuiltIns];
    if (!shader) {
      shader = New<Shader>(fmt::format("#pragma name {}\n#pragma blend {}\n{}", name, builtIn->blend, builtIn->source));
    }
    return shader.Get();
  }
  if (Shader* loaded = FindLoaded(name)) return loaded;
  // A shader's name stands inside its file and need not match the path, so they are all loaded.
  // Their constructors put them in `allShaders`, where the second search finds them.
  if (AssetBundle* resources = AssetBundle::FindOpen(Resources::kBundleName)) {
    // Asking for all its shaders would also load every data asset, and among them the material that may be asking.
    for (const std::string& path : resources->AssetPaths()) {
      if (path.ends_with(kFileSuffix)) resources->LoadAsset<Shader>(path);
    }
  }
  return FindLoaded(name);
}

const Vector4* Shader::DefaultOf(std::string_view property) const {
  const auto found = _defaults.find(property);
  return found == _defaults.end() ? nullptr : &found->second;
}

std::span<const Shader::Uniform> Shader::Use() {
  if (!_program.Exists()) {
    try {
      Link(_source);
    } catch (const Error& error) {
      Log::Error("the shader \"{}\" does not compile: {}", Name(), error.what());
      // The program exists from now on, so later calls skip this block and the error is logged
      // once.
      Link(std::string(kBrokenSource));
    }
  }
  glUseProgram(_program.Name());
  return _uniforms;
}

void Shader::Link(const std::string& source) {
  // Drops what a failed attempt left, as its stages would still be attached.
  _program.Reset();
  _uniforms.clear();
  const GLuint program = _program.Name();
  AttachStage(program, GL_VERTEX_SHADER, source);
  AttachStage(program, GL_FRAGMENT_SHADER, source);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw Error(LogOf(program, glGetProgramInfoLog));

  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLint size;
    GLenum type;
    glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
    // An array is listed once, with "[0]" after its name, and a uniform inside a block has
    // location -1.
    _uniforms.push_back({name, glGetUniformLocation(program, name), type});
  }
}

}  // namespace parlour
