/*
 * Simulates particles on the CPU and draws them as quads in one mesh. Update moves and ages those
 * alive, removes the expired and then emits new ones by rate and round; Emit picks their starting
 * values at random within the configured ranges. The renderer finds the system through
 * GetComponent and rebuilds its mesh from the particles at each Draw.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/render/painter.h"

namespace parlour {
namespace {

// Counts counterclockwise from the x axis: 0 gives (1, 0), 90 gives (0, 1).
Vector2 Toward(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem, ScriptComponent>& type) {
  type.Field("playOnEnable", &ParticleSystem::playOnEnable, kSaved | kScript)
      .Field("loop", &ParticleSystem::loop, kSaved | kScript)
      .Field("duration", &ParticleSystem::duration, kSaved | kScript)
      .Field("rate", &ParticleSystem::rate, kSaved | kScript)
      .Field("burst", &ParticleSystem::burst, kSaved | kScript)
      .Field("maxParticles", &ParticleSystem::maxParticles, kSaved | kScript)
      .Field("area", &ParticleSystem::area, kSaved | kScript)
      .Field("direction", &ParticleSystem::direction, kSaved | kScript)
      .Field("speed", &ParticleSystem::speed, kSaved | kScript)
      .Field("lifetime", &ParticleSystem::lifetime, kSaved | kScript)
      .Field("size", &ParticleSystem::size, kSaved | kScript)
      .Field("spin", &ParticleSystem::spin, kSaved | kScript)
      .Field("gravity", &ParticleSystem::gravity, kSaved | kScript)
      .Field("startColor", &ParticleSystem::startColor, kSaved | kScript)
      .Field("endColor", &ParticleSystem::endColor, kSaved | kScript)
      .Field("endScale", &ParticleSystem::endScale, kSaved | kScript)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Property("particleCount", [](const ParticleSystem& self) { return static_cast<int>(self._particles.size()); })
      .Method("Play", &ParticleSystem::Play)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit)
      .Names("count");
}

void ParticleSystem::Play() {
  // Lifts the pause before asking IsPlaying: where that then holds, the system goes on from where
  // it stopped, without a new round or burst.
  if (std::exchange(_paused, false) && IsPlaying()) return;
  if (std::exchange(_emitting, true)) return;
  _roundTime = _owed = 0;
  Emit(burst);
}

void ParticleSystem::Emit(int count) {
  // Negative when maxParticles was lowered below the present number, and then nothing is added.
  // With room for 5, Emit(10) adds 5.
  const int room = std::clamp(maxParticles, 0, kMostParticles) - static_cast<int>(_particles.size());
  for (int i = 0; i < std::min(count, room); ++i) {
    const Vector2 place{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Vector2 heading = Toward(Pick(direction));
    _particles.push_back({.position = place * area,
                          .velocity = heading * Pick(speed),
                          .size = Pick(size),
                          .angle = spin == Vector2(0) ? 0 : Pick({0, 360}),
                          .spin = Pick(spin),
                          .lifetime = Pick(lifetime)});
  }
}

void ParticleSystem::OnEnable() {
  // No two systems are alike, yet every run of the program is.
  static std::seed_seq::result_type systems = 0;
  std::seed_seq seed{++systems};
  _random.seed(seed);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  if (_paused) return;
  const float delta = GameTime::Delta();
  for (Particle& particle : _particles) {
    particle.age += delta;
    // Half of the gravity's gain gives the exact path under constant acceleration, and the
    // velocity must still be the old one. From rest with gravity -10 and a delta of 0.1 it moves
    // -0.05 and reaches -1.
    particle.position += (particle.velocity + gravity * (delta / 2)) * delta;
    particle.velocity += gravity * delta;
    particle.angle += particle.spin * delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
  if (!_emitting) return;

  // The fraction is carried over: a rate of 25 and a delta of 0.1 make 2.5, so 2 are emitted and
  // 0.5 is owed; the next 3.0 gives 3.
  const float due = _owed + rate * delta;
  _owed = Clamp01(due - std::floor(due));
  Emit(Truncate(due));
  _roundTime += delta;
  if (_roundTime < duration) return;
  _roundTime = 0;
  // Without loop the emission ends here, while the living particles go on until their lifetime is
  // over.
  _emitting = loop;
  if (loop) Emit(burst);
}

float ParticleSystem::Pick(Vector2 range) {
  return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer, Renderer>& type) {
  type.Field("sprite", &ParticleSystemRenderer::sprite, kSaved | kScript);
}

void ParticleSystemRenderer::Draw(Painter& painter) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->Particles().empty()) return;

  const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
  _vertices.clear();
  _indices.clear();
  for (const ParticleSystem::Particle& particle : system->Particles()) {
    const float progress = Clamp01(particle.age / particle.lifetime);
    const Color32 color = Color32::From(Lerp(system->startColor, system->endColor, progress));
    // One side of the quad as a vector: with size 2, endScale 0 and half the lifetime gone, its
    // length is 2 * 0.5 = 1.
    const Vector2 right = Toward(particle.angle) * particle.size * Lerp(1.0f, system->endScale, progress);
    const Vector2 up{-right.y, right.x};
    // Comes before the vertices are added, as their count is the index of the first corner: the
    // second quad gets 4, 5, 6, 6, 7, 4. The corners go round clockwise, which Painter takes for
    // the front.
    for (const uint32_t corner : {0, 1, 2, 2, 3, 0})
      _indices.push_back(static_cast<uint32_t>(_vertices.size()) + corner);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      const Vector2 position = particle.position + right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
      _vertices.push_back({.position = {position, 0}, .color = color, .uv = uv.Min() + corner * uv.Size()});
    }
  }
  _mesh.Upload(_vertices, _indices);

  if (!GetMaterial() && !_plainMaterial) _plainMaterial = New<Material>(*Shader::Find(Shader::kGraphic));
  // Positions are local to the component, so the particles move along with its transform.
  painter.Draw(_mesh, {0, static_cast<uint32_t>(_indices.size())}, GetMaterial() ? *GetMaterial() : *_plainMaterial,
               sprite ? sprite->GetTexture() : nullptr, GetTransform().LocalToWorld());
}

}  // namespace parlour
