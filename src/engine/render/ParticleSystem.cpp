/*
 * Emits particles, moves them and draws each as a sprite or a square. OnFrame drives Simulate,
 * which advances the particles in flight and then, while playing, calls Emit for those now due.
 * Emit also works on its own when the system is stopped, and Simulate still moves and removes what
 * it made.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brindlemoor::Engine {

std::uint32_t ParticleSystem::NextSeed() {
    // Each system takes the next number, so systems created one after another do not share a
    // sequence.
    static std::uint32_t seed = 1;
    return seed++;
}

float ParticleSystem::Random(float low, float high) {
    // The distribution needs low <= high; a negative spread would reverse them, and then low is
    // used for both.
    return std::uniform_real_distribution<float>(low, std::max(low, high))(Generator);
}

void ParticleSystem::Play() {
    Playing = true;
    Played = 0;
}

void ParticleSystem::Stop(bool clear) {
    Playing = false;
    Owed = 0;
    if (clear) {
        Particles.clear();
    }
}

void ParticleSystem::OnEnabled() {
    if (PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnFrame(const FrameTime& time) {
    Simulate(UseUnscaledTime ? time.UnscaledDelta : time.Delta);
}

void ParticleSystem::Emit(int count) {
    const Affine place = GetNode().WorldTransform();
    for (int i = 0; i < count && Particles.size() < MaxParticles; ++i) {
        const float angle = (Direction + Random(-Spread / 2, Spread / 2)) * std::numbers::pi_v<float> / 180;
        const float speed = std::max(0.0F, Speed + Random(-SpeedSpread, SpeedSpread));
        Particle particle;
        particle.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // World-space particles take the node's transform once, here; the others stay local and
        // get it in Draw on each frame.
        if (WorldSpace) {
            particle.Position = place.Apply({});
            particle.Velocity = place.ApplyVector(particle.Velocity);
        }
        // The minimum keeps Life above zero for the division in Draw.
        particle.Life = std::max(0.01F, Lifetime + Random(-LifetimeSpread, LifetimeSpread));
        particle.Rotation = Spin != 0 ? Random(0, 360) : 0;
        Particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    // Existing particles move before new ones are emitted, so a new one starts at age zero and
    // first moves in the next step.
    for (Particle& particle : Particles) {
        particle.Age += seconds;
        particle.Velocity += Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += Spin * seconds;
    }
    std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (!Playing) {
        return;
    }
    // At 10 a second and steps of 0.016 s, 0.16 is owed each time; the seventh step reaches 1.12,
    // emits one and carries 0.12.
    Owed += EmissionRate * seconds;
    const int due = static_cast<int>(Owed);
    Owed -= static_cast<float>(due);
    Emit(due);
    Played += seconds;
    if (!Looping && Played >= Duration) {
        Playing = false;
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (Particles.empty()) {
        return;
    }
    const Affine node = WorldSpace ? Affine{} : GetNode().WorldTransform();
    const DrawState state{.Space = Space, .SortingOrder = SortingOrder, .Lit = Lit, .Blend = Blend};
    for (const Particle& particle : Particles) {
        const float t = Clamp01(particle.Age / particle.Life);
        const float size = Lerp(StartSize, EndSize, t);
        if (size <= 0) {
            continue;
        }
        const Color tint{Lerp(StartColor.R, EndColor.R, t), Lerp(StartColor.G, EndColor.G, t),
                         Lerp(StartColor.B, EndColor.B, t), Lerp(StartColor.A, EndColor.A, t)};
        const Affine place = node * Affine::Compose(particle.Position, particle.Rotation, {size, size});
        if (Image.IsValid()) {
            const Vec2 natural = Image.Size();
            const float longest = std::max(natural.X, natural.Y);
            // Scales the longer side to 1, so the particle's size measures it: a 2 by 1 sprite at
            // size 0.2 is drawn 0.2 by 0.1.
            list.AddSprite(Image, place * Affine::Compose({}, 0, {1 / longest, 1 / longest}), tint, state);
        } else {
            list.AddRect({-0.5F, -0.5F, 1, 1}, place, tint, state);
        }
    }
}

} // namespace Brindlemoor::Engine
