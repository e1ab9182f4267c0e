#pragma once
// Sparks, dust and smoke: small sprites that are emitted at the node, fly, fall, grow or shrink and
// fade over their life. The randomness of particles is their own and never touches the game's random
// source, so that effects do not change a seeded run.
//
//     auto& dust = node.Add<ParticleSystem>();
//     dust.EmissionRate = 0;          // bursts only
//     dust.Speed = 2; dust.Gravity = {0, -4};
//     dust.Emit(12);

#include "engine/render/DrawList.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Brindlemoor::Engine {

class ParticleSystem : public Drawable {
public:
    Sprite Image;            // none: a solid square
    float EmissionRate = 10; // particles a second while playing
    float Lifetime = 1;
    float LifetimeSpread = 0; // up to this much shorter or longer
    float Speed = 1;
    float SpeedSpread = 0;
    float Direction = 90; // degrees counter-clockwise from +x
    float Spread = 360;   // the cone around Direction, degrees
    Vec2 Gravity;
    float StartSize = 0.2F; // world units across
    float EndSize = 0;
    float Spin = 0; // degrees a second
    Color StartColor = Color::White();
    Color EndColor = Color::White().WithAlpha(0);
    bool Looping = true;
    float Duration = 1; // how long a system that does not loop emits
    bool PlayOnEnable = true;
    // Emitted particles stay where they were emitted when the node moves.
    bool WorldSpace = true;
    bool UseUnscaledTime = false;
    std::size_t MaxParticles = 256;
    int SortingOrder = 0;
    bool Lit = true;
    DrawSpace Space = DrawSpace::World;
    BlendMode Blend = BlendMode::Normal;

    void Play();
    // Stops emitting; with `clear`, removes the particles in flight too.
    void Stop(bool clear = false);
    void Emit(int count);
    [[nodiscard]] bool IsPlaying() const { return Playing; }
    [[nodiscard]] bool IsAlive() const { return Playing || !Particles.empty(); }
    [[nodiscard]] std::size_t Count() const { return Particles.size(); }
    // Advances the particles (the frame hook calls it with the frame's time).
    void Simulate(float seconds);

    void Draw(DrawList& list) override;

protected:
    void OnEnabled() override;
    void OnFrame(const FrameTime& time) override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Age = 0;
        float Life = 1;
        float Rotation = 0;
    };
    float Random(float low, float high);

    std::vector<Particle> Particles;
    bool Playing = false;
    float Played = 0;
    float Owed = 0; // fractions of a particle carried between frames
    std::minstd_rand Generator{NextSeed()};
    static std::uint32_t NextSeed();
};

} // namespace Brindlemoor::Engine
