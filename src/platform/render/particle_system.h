#pragma once

#include <random>

#include "platform/render/gpu_mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Throws particles out in the x-y plane of its own space. A range is a vector of the least and the greatest value.
class ParticleSystem final : public ScriptComponent {
  PARLOUR_CLASS(ParticleSystem, ScriptComponent, "Engine.ParticleSystem");

  static constexpr int kMostParticles = 100'000;

  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  /// Starts a round with its burst, or goes on after a pause.
  void Play();
  void Pause() { _paused = true; }
  /// Emits no more; the particles that there are live on.
  void Stop() { _emitting = _paused = false; }
  void Clear() { _particles.clear(); }
  /// As many of them as there is room for.
  void Emit(int count);
  bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
  /// The oldest first.
  std::span<const Particle> Particles() const { return _particles; }

  bool playOnEnable = true;
  bool loop = true;
  /// Of a round, in seconds.
  float duration = 1;
  /// Particles a second, and at the start of each round.
  float rate = 10;
  int burst = 0;
  int maxParticles = 1000;
  /// The size of the rectangle about the origin in which they appear.
  Vector2 area{0};
  Vector2 direction{0, 360};
  Vector2 speed{1};
  Vector2 lifetime{1};
  Vector2 size{1};
  Vector2 spin{0};
  Vector2 gravity{0};
  /// Each particle passes from the first colour to the second, and from its size to `endScale` times that.
  Color startColor = Color::White();
  Color endColor = Color::White();
  float endScale = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  float Pick(Vector2 range);

  std::vector<Particle> _particles;
  std::minstd_rand _random;
  float _roundTime = 0;
  float _owed = 0;
  bool _emitting = false;
  bool _paused = false;
};

/// Draws the particles of the system on its object, in one call.
class ParticleSystemRenderer final : public Renderer {
  PARLOUR_CLASS(ParticleSystemRenderer, Renderer, "Engine.ParticleSystemRenderer");

  void Draw(Painter& painter) override;

  /// Without one they show the material's whole texture.
  Ref<Sprite> sprite;

 private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  GpuMesh _mesh;
  Ref<Material> _plainMaterial;
};

}  // namespace parlour
