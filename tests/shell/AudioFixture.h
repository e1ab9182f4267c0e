#pragma once
// A hosted game with a small asset folder of silent clips of known lengths, named as the sound table
// and the music paths name them, a built sound table, both volumes full and an empty running scene. Clips
// left out of the folder stand for missing assets.

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "shell/audio/AudioMixer.h"
#include "shell/audio/SoundManager.h"
#include "simulation/state/GameOptions.h"
#include "support/harness/HarnessTest.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Brindlemoor::Testing {

// A silent mono 16-bit WAV of the given length.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t Rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * Rate);
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    std::string bytes = "RIFF";
    put(bytes, 36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2);
    put(bytes, 1, 2);
    put(bytes, Rate, 4);
    put(bytes, Rate * 2, 4);
    put(bytes, 2, 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, samples * 2, 4);
    bytes.append(samples * 2, '\0');
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class AudioTest : public HarnessTest {
protected:
    // Seconds of each clip in the folder.
    static constexpr double FanfareSeconds = 0.5;
    static constexpr double EffectSeconds = 0.5;
    static constexpr double ThemeSeconds = 2.0;

    AudioTest()
        : Folder(std::filesystem::temp_directory_path() /
                 ("brindlemoor-audio-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Folder);
        const std::pair<const char*, double> clips[] = {
            {"Sounds/UI/Fanfares/achievement", FanfareSeconds},
            {"Sounds/UI/Fanfares/epic_boss", FanfareSeconds},
            {"Sounds/UI/Fanfares/quest_item", FanfareSeconds},
            {"Sounds/UI/Fanfares/level_up", FanfareSeconds},
            {"Sounds/UI/Fanfares/craft_broken", FanfareSeconds},
            {"Sounds/UI/Fanfares/craft_high", FanfareSeconds},
            {"Sounds/UI/Fanfares/craft_epic", FanfareSeconds},
            {"Sounds/UI/Fanfares/craft_legendary", FanfareSeconds},
            {"Sounds/UI/Fanfares/victory_fanfare", FanfareSeconds},
            {"Sounds/UI/Fanfares/defeat_fanfare", FanfareSeconds},
            // "Sounds/UI/Fanfares/pick_up" is missing on purpose.
            {"Sounds/UI/cancel_0", EffectSeconds},
            {"Sounds/UI/cancel_1", EffectSeconds},
            {"Sounds/UI/cancel_2", EffectSeconds},
            {"Sounds/Heroes/Mouse/attack_voice_mouse_0", EffectSeconds},
            {"Sounds/Heroes/Mouse/attack_voice_mouse_1", EffectSeconds},
            {"Sounds/Heroes/Mouse/attack_voice_mouse_2", EffectSeconds},
            {"Sounds/Heroes/Mouse/attack_voice_mouse_3", EffectSeconds},
            {"Sounds/Heroes/Mouse/attack_impact_mouse_0", EffectSeconds},
            {"Sounds/Heroes/Mouse/attack_impact_mouse_1", EffectSeconds},
            {"Sounds/Heroes/Mouse/skill5_impact", EffectSeconds},
            {"Music/title_theme", ThemeSeconds},
            {"Music/epic_boss_theme", ThemeSeconds},
            {"Music/quest_victory_theme", ThemeSeconds},
            {"Music/LocationThemes/Forest", ThemeSeconds},
        };
        for (const auto& [path, seconds] : clips) {
            WriteSilentWav(Folder / (std::string(path) + ".wav"), seconds);
        }
        for (const char* confirm :
             {"woo_0", "woo_1", "woo_2", "woo_3", "woo_4", "woo_5", "ok_0", "ok_1", "ok_2"}) {
            WriteSilentWav(Folder / "Sounds/UI" / (std::string(confirm) + ".wav"), EffectSeconds);
        }
    }
    ~AudioTest() override {
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }

    HarnessSettings Settings() const override { return {.AssetDirectory = Folder}; }

    void SetUp() override {
        HarnessTest::SetUp();
        // Timing follows the clock and the clips' lengths alone; no device is needed for it.
        Engine::Audio::Instance().UseDevice(false);
        Audio::ApplySoundOptions({});
        Managers::SoundManager::Instance().Initialize();
        Engine::Runtime::Instance().RegisterScene("AudioTestScene", [](Engine::Scene&) {});
        Engine::Runtime::Instance().LoadSceneNow("AudioTestScene");
    }
    void TearDown() override {
        Engine::Runtime::Instance().Reset();
        Engine::Audio::Instance().UseDevice(true);
        HarnessTest::TearDown();
    }

    Engine::Node& Root() { return Engine::Runtime::Instance().Current()->Root(); }

    // Frames enough to cover that many seconds.
    void StepFor(double seconds) { Game().Step(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    std::filesystem::path Folder;
};

} // namespace Brindlemoor::Testing
