/*
 * Turns WAV bytes into interleaved float samples, adjusts them in memory and writes them out as a
 * Vorbis stream, which it can also read back. The functions share no state; a Sound carries the
 * samples, rate and channel count from one to the next. Level and FadeEnds change the Sound in
 * place, and Level takes its gain from both Loudness and Peak. Samples lie frame by frame, so a
 * sample's index is its frame times the channel count plus its channel. The readers and the
 * encoder report failure by throwing std::runtime_error.
 */
#include "bake/Audio.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <numbers>
#include <stdexcept>

namespace Brindlemoor::Bake {

float Peak(const Sound& sound) {
    float peak = 0;
    for (float sample : sound.Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Loudness(const Sound& sound) {
    // The window counts samples over all channels: at 44100 Hz in stereo it is 441 * 2 = 882.
    const std::size_t window =
        static_cast<std::size_t>(sound.Rate / 100) * static_cast<std::size_t>(sound.Channels);
    std::vector<double> energies;
    for (std::size_t start = 0; start < sound.Samples.size(); start += window) {
        const std::size_t end = std::min(sound.Samples.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) {
            sum += double(sound.Samples[i]) * sound.Samples[i];
        }
        // Divides by the real length, since the last window may be shorter than the others.
        energies.push_back(sum / double(end - start));
    }
    if (energies.empty()) {
        return 0;
    }
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    std::size_t counted = 0;
    for (double energy : energies) {
        // Energies are squared amplitudes, so 20 dB is a factor of 100 here: if the loudest window
        // has 0.25, windows from 0.0025 up count. In pure silence every window passes and the
        // result is 0.
        if (energy >= loudest * 0.01) {
            sum += energy;
            ++counted;
        }
    }
    return counted ? std::sqrt(sum / double(counted)) : 0;
}

void Level(Sound& sound, double targetRms, double peakLimit) {
    const double loudness = Loudness(sound);
    const float peak = Peak(sound);
    // Silence has no usable gain, and returning here also keeps zero out of the two divisions
    // below.
    if (loudness <= 1e-9 || peak <= 0) {
        return;
    }
    // The smaller gain wins: with target 0.1, loudness 0.05, peak 0.6 and limit 0.9 the choices
    // are 2 and 1.5, so the sound ends at loudness 0.075, short of its target.
    const double gain = std::min(targetRms / loudness, peakLimit / peak);
    for (float& sample : sound.Samples) {
        sample = static_cast<float>(sample * gain);
    }
}

void FadeEnds(Sound& sound, double fadeIn, double fadeOut) {
    const std::size_t frames = sound.Frames();
    // Each fade is cut to the sound's length, so on a short sound the two may overlap, and their
    // gains then multiply. For a length of 4 the gains are 0, 0.146, 0.5 and 0.854, and the next
    // frame inward is left as it was.
    auto fade = [&](std::size_t length, bool atStart) {
        length = std::min(length, frames);
        for (std::size_t i = 0; i < length; ++i) {
            // Reaches exactly zero at the outermost frame.
            const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(length));
            // The closing fade counts back from the last frame, so i = 0 is the outermost frame at
            // either end.
            const std::size_t frame = atStart ? i : frames - 1 - i;
            for (int c = 0; c < sound.Channels; ++c) {
                float& sample = sound.Samples[frame * static_cast<std::size_t>(sound.Channels) +
                                              static_cast<std::size_t>(c)];
                sample = static_cast<float>(sample * gain);
            }
        }
    };
    fade(static_cast<std::size_t>(fadeIn * sound.Rate), true);
    fade(static_cast<std::size_t>(fadeOut * sound.Rate), false);
}

namespace {

// Builds a little-endian value from its highest byte down: 44 AC 00 00 gives 0x0000AC44, which is
// 44100. The caller must make sure that four bytes are there. The unsigned char cast keeps bytes
// above 0x7F from sign-extending.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

} // namespace

// Walks the chunks after the 12-byte RIFF header until it has met a format chunk and then a data
// chunk, stepping over others. Data that comes before the format is stepped over too, since its
// layout is not yet known.
Sound ReadWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("not a WAV file");
    }
    Sound sound;
    int format = 0, bits = 0;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // A chunk that runs past the end stops the search, except for sound data, which is
        // shortened to the bytes present.
        if (body + size > bytes.size() && id != "data") {
            break;
        }
        if (id == "fmt " && size >= 16) {
            format = Read16(bytes, body);
            sound.Channels = Read16(bytes, body + 2);
            sound.Rate = static_cast<int>(Read32(bytes, body + 4));
            bits = Read16(bytes, body + 14);
            // 0xFFFE marks the extensible layout, in which the real format code stands at offset
            // 24.
            if (format == 0xFFFE && size >= 26) {
                format = Read16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const std::size_t length = std::min(size, bytes.size() - body);
            if (format == 1 && bits == 16) {
                sound.Samples.resize(length / 2);
                for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
                    // Maps -32768 to -1 and 32767 to just under 1.
                    sound.Samples[i] = static_cast<std::int16_t>(Read16(bytes, body + 2 * i)) / 32768.0f;
                }
            } else if (format == 3 && bits == 32) {
                sound.Samples.resize(length / 4);
                // Copies the bytes unchanged, which relies on a little-endian host with 32-bit
                // IEEE floats.
                std::memcpy(sound.Samples.data(), bytes.data() + body, sound.Samples.size() * 4);
            } else {
                throw std::runtime_error("unsupported WAV sample format");
            }
            if (sound.Channels < 1) {
                throw std::runtime_error("WAV file without channels");
            }
            return sound;
        }
        // Chunks are padded to an even length that the size leaves out: 5 bytes of content move
        // the position on by 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("WAV file without sound data");
}

// Passes the samples through libvorbis for analysis and libogg for paging. The loop runs until the
// page marked as end of stream is written, not just until the samples run out, because the encoder
// still holds blocks back at that point.
std::string EncodeOgg(const Sound& sound, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.Channels, sound.Rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the bytes the same from bake to bake.
    ogg_stream_init(&stream, 0x4272696e);

    std::string out;
    ogg_page page;
    ogg_packet packet;
    // A page only points at memory that libogg owns, so its bytes are copied out before the next
    // call on the stream.
    auto writePage = [&] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    {
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        // Flushing forces out pages that are not full, so that the audio starts on a fresh page,
        // as Vorbis in Ogg requires.
        while (ogg_stream_flush(&stream, &page) != 0) {
            writePage();
        }
    }
    const std::size_t frames = sound.Frames();
    const std::size_t chunk = 4096;
    bool ended = false;
    for (std::size_t start = 0; !ended;) {
        const std::size_t count = std::min(chunk, frames - start);
        if (count == 0) {
            // Writing zero frames tells the encoder that the input has ended: 5000 frames go in as
            // 4096, 904 and then 0. An empty sound comes here on the first pass.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                for (int c = 0; c < sound.Channels; ++c) {
                    buffer[c][i] = sound.Samples[(start + i) * static_cast<std::size_t>(sound.Channels) +
                                                 static_cast<std::size_t>(c)];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            start += count;
        }
        // A chunk may complete several blocks or none, so whatever is ready is drained before more
        // samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage();
                    if (ogg_page_eos(&page)) {
                        ended = true;
                    }
                }
            }
        }
    }
    // Cleared in reverse order of setup: the block uses the dsp state, which in turn refers to
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {

// A read position in a borrowed string, which must outlive it; At never passes the string's size.
struct Reader {
    const std::string* Bytes;
    std::size_t At = 0;
};

// Follows the contract of fread: it copies what is left, up to the amount asked for, and returns
// whole items. At the end of the string it returns 0, which vorbisfile takes as the end of the
// stream.
std::size_t ReadCallback(void* target, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<Reader*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = std::min(wanted, reader->Bytes->size() - reader->At);
    std::memcpy(target, reader->Bytes->data() + reader->At, available);
    reader->At += available;
    return size ? available / size : 0;
}

} // namespace

Sound DecodeOgg(const std::string& bytes) {
    Reader reader{&bytes};
    OggVorbis_File file;
    // Without a seek callback the stream is read strictly front to back, and without a close
    // callback the bytes stay the caller's to release.
    ov_callbacks callbacks{ReadCallback, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&file, -1);
    Sound sound;
    sound.Channels = info->channels;
    sound.Rate = static_cast<int>(info->rate);
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        // pcm is set to the library's own buffers, one per channel, so the frames are interleaved
        // into Samples before the next read.
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames <= 0) {
            break;
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < sound.Channels; ++c) {
                sound.Samples.push_back(pcm[c][i]);
            }
        }
    }
    ov_clear(&file);
    return sound;
}

} // namespace Brindlemoor::Bake
