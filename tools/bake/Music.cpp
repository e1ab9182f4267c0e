// Music: ABC scores through abc2midi and fluidsynth, cut to a loop of the score's length with the
// ringing tail folded onto the start, levelled and encoded.

#include "bake/Audio.h"
#include "bake/Modules.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

// Turns each score into one Ogg file by running two outside programs and then reworking the
// samples. Plan makes a job per score and ties it to the sound font it finds; Bake checks the
// score, converts it to MIDI, measures the musical length there, renders a WAV and cuts or folds
// it at that length before levelling and encoding. The length has to come from the MIDI file,
// because the rendered sound rings on past the last note. Files between the steps live in the
// job's scratch folder.
extern char** environ;

namespace Brindlemoor::Bake {

namespace fs = std::filesystem;

namespace {

// Both targets go to Level for looped and single tracks alike. Changing either changes every track
// for the same inputs, so Version() has to rise with it.
constexpr double MusicRms = 0.12;   // about -18 dBFS
constexpr double MusicPeak = 0.891; // -1 dBFS

// Searches the folders of PATH from left to right and takes the first hit. An empty entry means
// the current folder, and an unset PATH falls back to /usr/bin and /bin.
std::optional<fs::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The first existing path wins. Plan and Bake both ask here, so the font recorded as an input and
// the font rendered with follow the same order.
std::optional<fs::path> FindSoundFont() {
    for (const char* candidate :
         {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/soundfonts/FluidR3Mono_GM.sf3",
          "/usr/local/share/sounds/sf3/FluidR3Mono_GM.sf3"}) {
        if (fs::exists(candidate)) {
            return fs::path(candidate);
        }
    }
    return std::nullopt;
}

struct Ran {
    // The exit code, or -1 when the program did not start or was ended by a signal.
    int Status = -1;
    std::string Output;
};

// Runs a program with its arguments as given (no shell), its output and errors into one text.
Ran Run(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& scratch) {
    // Each run in the same scratch folder empties and refills this log, so its text is read back
    // before Run returns.
    const fs::path log = scratch / "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they are added: output is opened first, then errors are pointed
    // at the same open file, which keeps both streams in one log without overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // A program that tries to read input gets end of file at once instead of waiting for a
    // terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv holds pointers into `words`, so `words` must not grow or change after this loop. The
    // list has to end with a null pointer.
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    Ran ran;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ran.Output = "cannot start " + program.string();
        return ran;
    }
    int status = 0;
    // A signal can interrupt the wait before the child ends; only then is it tried again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ran.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.Output = ReadFile(log, log.string());
    return ran;
}

// The musical length of a standard MIDI file in seconds: the end of its longest track, through the
// tempo map.
double MidiSeconds(const std::string& bytes) {
    // Reads four bytes, highest first. The cast to an unsigned byte comes first because char may
    // be signed, and a byte above 0x7F would otherwise spread its sign over the higher bits.
    auto u32 = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
               (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
        throw std::runtime_error("abc2midi wrote no MIDI file");
    }
    const int division = (std::uint8_t(bytes[12]) << 8) | std::uint8_t(bytes[13]);
    // The division is ticks per quarter note. A set top bit means time counted in film frames,
    // which the sums below do not handle, and zero would divide by zero.
    if (division & 0x8000 || division == 0) {
        throw std::runtime_error("unexpected MIDI time division");
    }
    // 500000 microseconds a quarter, or 120 quarters a minute, is the MIDI default until a tempo
    // event says otherwise. An event at tick 0 replaces this entry.
    std::map<std::uint64_t, double> tempos{{0, 500000.0}}; // tick -> microseconds a quarter
    std::uint64_t lastTick = 0;
    std::size_t at = 8 + u32(4);
    while (at + 8 <= bytes.size()) {
        const std::size_t size = u32(at + 4);
        const bool track = bytes.compare(at, 4, "MTrk") == 0;
        std::size_t p = at + 8;
        const std::size_t end = std::min(bytes.size(), p + size);
        // The next chunk's place is fixed from the size before any event is read, so it does not
        // depend on where the event loop stops. Chunks other than tracks are skipped.
        at = p + size;
        if (!track) {
            continue;
        }
        std::uint64_t tick = 0;
        std::uint8_t running = 0;
        // Reads a variable-length number: seven bits a byte, with the high bit set while more
        // follow. The bytes 0x81 0x48 give 1 * 128 + 72 = 200.
        auto variable = [&] {
            std::uint64_t value = 0;
            while (p < end) {
                const std::uint8_t byte = std::uint8_t(bytes[p++]);
                value = (value << 7) | (byte & 0x7F);
                if (!(byte & 0x80)) {
                    break;
                }
            }
            return value;
        };
        while (p < end) {
            tick += variable();
            if (p >= end) {
                break;
            }
            std::uint8_t status = std::uint8_t(bytes[p]);
            if (status == 0xFF) {
                const std::uint8_t type = std::uint8_t(bytes[p + 1]);
                p += 2;
                const std::uint64_t length = variable();
                // Type 0x51 sets the tempo in three bytes: 07 A1 20 is 500000. Tempos from all
                // tracks share one map, as a change in one track governs the others too.
                if (type == 0x51 && length == 3 && p + 3 <= end) {
                    tempos[tick] = double((std::uint8_t(bytes[p]) << 16) | (std::uint8_t(bytes[p + 1]) << 8) |
                                          std::uint8_t(bytes[p + 2]));
                }
                p += length;
            } else if (status == 0xF0 || status == 0xF7) {
                ++p;
                p += variable();
            } else {
                // With the high bit clear, this byte is already data and the previous status still
                // holds, so `p` stays on it. Program change (0xC0) and channel pressure (0xD0)
                // carry one data byte, the other channel messages two.
                if (status & 0x80) {
                    running = status;
                    ++p;
                }
                const std::uint8_t kind = running & 0xF0;
                p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
            lastTick = std::max(lastTick, tick);
        }
    }
    // abc2midi ends each track a few ticks after the music (past a closing rest, too): the musical
    // length is the end rounded to the nearest thirty-second note.
    const std::uint64_t grid = std::max(1, division / 8);
    lastTick = (lastTick + grid / 2) / grid * grid;
    double seconds = 0;
    std::uint64_t tick = 0;
    double tempo = 500000.0;
    // The map is in tick order, so each stretch is counted at the tempo in force before the next
    // change. At 480 ticks a quarter, 960 ticks at 500000 and 960 more at 1000000 give 1 + 2 = 3
    // seconds. The return line adds the last stretch.
    for (const auto& [at, value] : tempos) {
        if (at >= lastTick) {
            break;
        }
        seconds += double(at - tick) * tempo / 1e6 / division;
        tick = at;
        tempo = value;
    }
    return seconds + double(lastTick - tick) * tempo / 1e6 / division;
}

class MusicModule final : public Module {
public:
    std::string_view Name() const override { return "music"; }
    int Version() const override { return 2; }
    bool Claims(std::string_view relative) const override {
        return relative.starts_with("music/") && relative.ends_with(".abc");
    }
    // A track takes a second or two; a picture or a sound list a few milliseconds.
    double Cost(const Job&) const override { return 200; }
    std::vector<Job> Plan(PlanContext&, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        // A missing font is no fault while planning; Bake reports it. When a font turns up, both
        // the inputs and the recipe differ, so the job bakes anew.
        const auto font = FindSoundFont();
        for (const auto& source : claimed) {
            Job job{source, {source}, {"Music/" + StemBelow("music/", source) + ".ogg"}, "no sound font"};
            if (font) {
                job.Inputs.push_back(*font);
                job.Recipe = "sound font " + font->string();
            }
            jobs.push_back(std::move(job));
        }
        return jobs;
    }

    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(job.Key);
        const fs::path score = fs::absolute(context.SourceDir() / job.Key);
        const std::string text = ReadFile(score, display);
        int tunes = 0;
        bool once = false;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("X:")) {
                ++tunes;
            }
            // A remark line with this text marks a piece that plays once and ends, instead of
            // looping. The '%' must be the line's first character.
            if (line.starts_with("%") && line.find("bake: once") != std::string::npos) {
                once = true;
            }
        }
        if (tunes != 1) {
            throw BakeError(display, 0,
                            "a score holds exactly one tune (one X: line), not " + std::to_string(tunes));
        }
        const auto font = FindSoundFont();
        if (!font) {
            throw BakeError(
                display, 0,
                "the sound font FluidR3Mono_GM.sf3 is missing (apt-get install fluidr3mono-gm-soundfont)");
        }
        const auto abc2midi = FindProgram("abc2midi");
        const auto fluidsynth = FindProgram("fluidsynth");
        if (!abc2midi || !fluidsynth) {
            throw BakeError(display, 0,
                            std::string(abc2midi ? "fluidsynth" : "abc2midi") +
                                " is not installed (apt-get install abcmidi fluidsynth)");
        }
        const fs::path scratch = context.ScratchDir();
        const fs::path midi = scratch / "score.mid";
        const Ran converted = Run(*abc2midi, {score.string(), "-o", midi.string()}, scratch);
        // abc2midi exits 0 even on errors, so anything it warns of fails the bake.
        std::istringstream report(converted.Output);
        for (std::string line; std::getline(report, line);) {
            if (!line.starts_with("Warning") && !line.starts_with("Error")) {
                continue;
            }
            // "Error in line-char 7-20 : Previous voice has incomplete chord"
            int at = 0;
            if (const auto place = line.find("line-char "); place != std::string::npos) {
                at = std::atoi(line.c_str() + place + 10);
            }
            const auto colon = line.find(':');
            const std::string kind = line.substr(0, line.find(' '));
            // The example above becomes "abc2midi: Error: Previous voice has incomplete chord". A
            // line without a colon is quoted whole.
            std::string reason = colon == std::string::npos ? line : line.substr(colon + 1);
            reason.erase(0, reason.find_first_not_of(' '));
            throw BakeError(display, at, "abc2midi: " + kind + ": " + reason);
        }
        // Checked after the report, so that a message naming a line of the score wins over this
        // general one.
        if (converted.Status != 0 || !fs::exists(midi)) {
            throw BakeError(display, 0, "abc2midi failed: " + converted.Output);
        }
        const double seconds = MidiSeconds(ReadFile(midi, midi.string()));
        // This also stops an empty score, whose loop of zero samples would make the remainder
        // below divide by zero.
        if (seconds < 0.5) {
            throw BakeError(display, 0, "the score is shorter than half a second");
        }

        const fs::path wav = scratch / "score.wav";
        const Ran rendered =
            Run(*fluidsynth,
                {"-ni", "-q", "-o", "synth.dynamic-sample-loading=1", "-g", "0.5", "-r", "44100", "-T", "wav",
                 "-O", "s16", "-F", wav.string(), font->string(), midi.string()},
                scratch);
        if (rendered.Status != 0 || !fs::exists(wav)) {
            throw BakeError(display, 0, "fluidsynth failed: " + rendered.Output);
        }
        Sound sound = ReadWav(ReadFile(wav, wav.string()));
        const std::size_t channels = static_cast<std::size_t>(sound.Channels);
        // Counted in frames at the WAV's own rate: 12.5 seconds at 44100 make 551250.
        const std::size_t loop = static_cast<std::size_t>(std::llround(seconds * sound.Rate));
        if (once) {
            // Keep the ringing tail as the ending, without the silence after it.
            std::size_t frames = sound.Frames();
            // Walks back from the end while every channel of the last frame is all but silent. It
            // stops at the musical length, so a closing rest in the score is kept.
            while (frames > loop) {
                bool silent = true;
                for (std::size_t c = 0; c < channels; ++c) {
                    silent = silent && std::abs(sound.Samples[(frames - 1) * channels + c]) < 1e-4f;
                }
                if (!silent) {
                    break;
                }
                --frames;
            }
            sound.Samples.resize(frames * channels);
            Level(sound, MusicRms, MusicPeak);
            // Only a piece that plays once is faded; in a loop the fade would be heard at every
            // repeat.
            FadeEnds(sound, 0.003, 0.05);
        } else {
            // What rings on past the loop's end sounds again at its start, as it will when it loops.
            std::vector<float> looped(loop * channels, 0.0f);
            for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
                // The buffer holds whole frames, so wrapping keeps each sample in its channel:
                // with 100 stereo frames, sample 205 lands on 5, again the right side. A sound
                // shorter than the loop leaves silence at its end.
                looped[i % looped.size()] += sound.Samples[i];
            }
            sound.Samples = std::move(looped);
            // Levelled after the fold, since adding the tail to the start can raise the peak.
            Level(sound, MusicRms, MusicPeak);
        }
        // Plan gives each job exactly one output, so the front is all there is to write.
        context.Write(job.Outputs.front(), EncodeOgg(sound, 0.5f));
    }
};

} // namespace

std::unique_ptr<Module> MakeMusicModule() {
    return std::make_unique<MusicModule>();
}

} // namespace Brindlemoor::Bake
