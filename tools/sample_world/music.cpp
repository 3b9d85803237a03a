// The sample world's music: short melodies played on a synthesised harp, encoded as OGG Vorbis.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

#include "options_assets.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

struct Note {
    int midi;  // 0 is a rest
    double beats;
};

// Plays the notes as plucked strings over a bass that changes with every bar of four beats. The
// strings ringing past the end come round to the start, so the piece loops without a seam.
Samples Harp(const std::vector<Note>& melody, const std::vector<int>& bass, double beat) {
    double beats = 0;
    for (const Note& n : melody) beats += n.beats;
    const double length = beats * beat;
    Samples s = Silence(length + 2.0);
    double t = 0;
    for (const Note& n : melody) {
        if (n.midi > 0) AddTone(s, t, n.beats * beat + 1.2, MidiToHz(n.midi), 0.5, {0.004, 3.0}, {0.45, 0.2, 0.08});
        t += n.beats * beat;
    }
    for (size_t bar = 0; bar * 4 < beats; ++bar)
        AddTone(s, bar * 4 * beat, 4 * beat + 1.0, MidiToHz(bass[bar % bass.size()]), 0.35, {0.02, 1.2}, {0.3});
    const size_t loop = size_t(std::lround(length * kSampleRate));
    for (size_t i = loop; i < s.size(); ++i) s[i - loop] += s[i];
    s.resize(loop);
    Normalise(s, 0.8);
    return s;
}

// Owns the encoder's state so that every path releases it.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool analysis = false, has_block = false, has_stream = false;

    VorbisEncoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoder() {
        if (has_stream) ogg_stream_clear(&stream);
        if (has_block) vorbis_block_clear(&block);
        if (analysis) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

void AppendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// The samples as an OGG Vorbis file (mono, kSampleRate, variable bit rate). The stream's serial
// number is fixed, so the same samples always give the same bytes.
std::string EncodeOgg(const Samples& samples, const char* title) {
    VorbisEncoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, kSampleRate, 0.3f) != 0)
        throw SampleError("the Vorbis encoder refused its settings");
    vorbis_comment_add_tag(&e.comment, "TITLE", title);
    if (vorbis_analysis_init(&e.dsp, &e.info) != 0) throw SampleError("the Vorbis encoder could not start");
    e.analysis = true;
    vorbis_block_init(&e.dsp, &e.block);
    e.has_block = true;
    ogg_stream_init(&e.stream, 0x51554E44);
    e.has_stream = true;

    std::string out;
    ogg_packet header, comment, codebooks;
    if (vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comment, &codebooks) != 0)
        throw SampleError("the Vorbis encoder could not write its headers");
    for (ogg_packet* p : {&header, &comment, &codebooks})
        if (ogg_stream_packetin(&e.stream, p) != 0) throw SampleError("the Ogg stream refused a header");
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);

    auto drain = [&] {
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                if (ogg_stream_packetin(&e.stream, &packet) != 0) throw SampleError("the Ogg stream refused a packet");
                while (ogg_stream_pageout(&e.stream, &page) != 0) AppendPage(out, page);
            }
        }
    };
    constexpr size_t kChunk = 1024;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, int(n));
        std::copy(samples.begin() + long(at), samples.begin() + long(at + n), buffer[0]);
        vorbis_analysis_wrote(&e.dsp, int(n));
        drain();
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    drain();
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);
    return out;
}

// "quendrith_title_bs.ogg": the title music, a calm phrase in A minor over A, F, C and E.
Samples TitleTheme() {
    const std::vector<Note> melody = {
        {69, 1}, {72, 1}, {76, 1.5}, {74, 0.5}, {72, 1}, {71, 1}, {69, 2},
        {65, 1}, {69, 1}, {72, 1.5}, {71, 0.5}, {67, 1}, {68, 1}, {69, 2},
    };
    return Harp(melody, {45, 41, 48, 40}, 0.3);
}

}  // namespace

// The samples as an OGG Vorbis file, for the music made elsewhere (newgame_assets.h).
std::string EncodeMusicOgg(const Samples& samples, const char* title) {
    return EncodeOgg(samples, title);
}

std::string EncodeHarpOgg(const std::vector<std::pair<int, double>>& melody, const std::vector<int>& bass, double beat,
                          const char* title) {
    std::vector<Note> notes;
    for (const auto& [midi, beats] : melody) notes.push_back({midi, beats});
    return EncodeOgg(Harp(notes, bass, beat), title);
}

void MakeMusic(const std::string& music_dir) {
    WriteWholeFile(music_dir + "quendrith_title_bs.ogg", EncodeOgg(TitleTheme(), "Quendrith title"));
}

}  // namespace sample
