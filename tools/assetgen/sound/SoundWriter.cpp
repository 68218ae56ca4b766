/*
 * Turns one sound description into a finished file: it runs the synthesiser, checks and clamps the
 * samples, encodes them in memory and then writes the bytes in one go. The music flag picks the
 * encoder, Vorbis for music and MP3 for the rest. Both encoders take mono floats, append to a byte
 * vector and release their library state before they return. The set-up lock for LAME is the one
 * piece of state shared between calls, so nothing reaches the disk until encoding has succeeded.
 */
#include "sound/SoundWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

namespace assetgen {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kMp3Kbps = 96;
constexpr int kMp3Quality = 2;  // LAME's 0 (best) .. 9 (fastest)
// On the Vorbis scale that runs from -0.1 to 1.0, so this is a quality target and the bit rate
// follows the music.
constexpr float kVorbisQuality = 0.3f;

// LAME fills shared tables on first use; one set-up at a time keeps that safe.
std::mutex& lameSetUp() {
	// Made on the first call and shared by every later one, which gives all encodeMp3 calls the
	// same lock.
	static std::mutex m;
	return m;
}

// Works in a fixed order: set up under the lock, encode, flush, then patch the info frame over the
// first bytes. The handle is closed on each way out, and error is filled when the result is false.
bool encodeMp3(const std::vector<float>& pcm, Bytes& out, std::string& error) {
	lame_t gf = nullptr;
	{
		// Held through lame_init_params, where the settings take effect. The scope ends before
		// encoding starts, so several sounds can still be encoded side by side.
		std::lock_guard<std::mutex> lock(lameSetUp());
		gf = lame_init();
		if (gf) {
			lame_set_num_channels(gf, 1);
			lame_set_mode(gf, MONO);
			lame_set_in_samplerate(gf, AssetSet::kSampleRate);
			// Equal input and output rates keep LAME from picking a lower rate and resampling.
			lame_set_out_samplerate(gf, AssetSet::kSampleRate);
			lame_set_VBR(gf, vbr_off);
			lame_set_brate(gf, kMp3Kbps);
			lame_set_quality(gf, kMp3Quality);
			// Without an automatic ID3 tag the output begins with the info frame, and the copy to
			// out.begin() below depends on that.
			lame_set_write_id3tag_automatic(gf, 0);
			// The info frame carries the encoder delay and padding, so
			// decoders that read it trim the silence LAME adds.
			lame_set_bWriteVbrTag(gf, 1);
		}
		if (!gf || lame_init_params(gf) < 0) {
			if (gf) lame_close(gf);
			error = "LAME refused its settings";
			return false;
		}
	}
	const int n = static_cast<int>(pcm.size());
	// LAME's documented worst case is 1.25 times the samples plus 7200 bytes; two extra frames of
	// 1152 leave room for the flush. One second, 44100 samples, reserves 44100 + 11025 + 7200 +
	// 2304 = 64629 bytes.
	out.assign(static_cast<size_t>(n + n / 4 + 7200 + 2 * 1152), 0);
	int used = lame_encode_buffer_ieee_float(gf, pcm.data(), pcm.data(), n, out.data(), static_cast<int>(out.size()));
	if (used >= 0) {
		// Flushing pushes out the samples LAME still buffers, written straight after the bytes so
		// far. A negative tail replaces the count, so the single check below catches both
		// failures.
		const int tail = lame_encode_flush(gf, out.data() + used, static_cast<int>(out.size()) - used);
		used = tail < 0 ? tail : used + tail;
	}
	if (used < 0) {
		lame_close(gf);
		error = "LAME failed (" + std::to_string(used) + ")";
		return false;
	}
	out.resize(static_cast<size_t>(used));
	// The first frame was a placeholder for the info frame.
	unsigned char tag[2880];
	// The frame is complete only after the flush, since it describes the whole stream, and it must
	// be fetched before the handle is closed.
	const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
	if (tagSize > 0 && tagSize <= out.size()) std::copy(tag, tag + tagSize, out.begin());
	lame_close(gf);
	return true;
}

// A stream serial from the file name: fixed, and different per file.
int serialFor(const std::string& path) {
	// FNV-1a: each byte is xored in, then multiplied, with unsigned wrap-around. Unlike std::hash,
	// it gives the same value on every platform, which keeps the encoded bytes repeatable.
	uint32_t h = 2166136261u;
	for (unsigned char c : path)
		h = (h ^ c) * 16777619u;
	// Dropping the top bit keeps the serial non-negative as an int.
	return static_cast<int>(h & 0x7fffffff);
}

// Copies at once because the page points into memory owned by the Ogg stream, which later calls on
// that stream may reuse.
void appendPage(const ogg_page& page, Bytes& out) {
	out.insert(out.end(), page.header, page.header + page.header_len);
	out.insert(out.end(), page.body, page.body + page.body_len);
}

bool encodeVorbis(const std::vector<float>& pcm, int serial, Bytes& out, std::string& error) {
	vorbis_info vi;
	vorbis_info_init(&vi);
	// Nothing but vi exists at this point, so a refusal has just that to clear.
	if (vorbis_encode_init_vbr(&vi, 1, AssetSet::kSampleRate, kVorbisQuality) != 0) {
		vorbis_info_clear(&vi);
		error = "vorbis refused its settings";
		return false;
	}
	vorbis_comment vc;
	vorbis_comment_init(&vc);
	vorbis_dsp_state vd;
	vorbis_block vb;
	vorbis_analysis_init(&vd, &vi);
	vorbis_block_init(&vd, &vb);
	ogg_stream_state os;
	ogg_stream_init(&os, serial);

	// A Vorbis stream must open with these three packets in this order; a decoder can't start
	// without them.
	ogg_packet header, comments, codebooks;
	vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
	ogg_stream_packetin(&os, &header);
	ogg_stream_packetin(&os, &comments);
	ogg_stream_packetin(&os, &codebooks);
	ogg_page page;
	// Audio starts on a fresh page, as the format asks.
	while (ogg_stream_flush(&os, &page) != 0)
		appendPage(page, out);

	constexpr size_t kChunk = 4096;
	// Empties the encoder from the inside out: finished blocks become packets, packets go into the
	// stream, and full pages go to the output. It runs after every write so little piles up inside
	// the library.
	auto drain = [&] {
		ogg_packet packet;
		while (vorbis_analysis_blockout(&vd, &vb) == 1) {
			// No packet is taken here because the bitrate manager receives the block and hands the
			// packets out itself.
			vorbis_analysis(&vb, nullptr);
			vorbis_bitrate_addblock(&vb);
			while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
				ogg_stream_packetin(&os, &packet);
				while (ogg_stream_pageout(&os, &page) != 0)
					appendPage(page, out);
			}
		}
	};
	for (size_t at = 0; at < pcm.size(); at += kChunk) {
		// The last chunk is whatever remains: 10000 samples go in as 4096, 4096 and 1808.
		const size_t n = std::min(kChunk, pcm.size() - at);
		float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
		std::copy(pcm.begin() + static_cast<long>(at), pcm.begin() + static_cast<long>(at + n), buffer[0]);
		vorbis_analysis_wrote(&vd, static_cast<int>(n));
		drain();
	}
	// Zero samples means end of input. The encoder then releases its last blocks and marks the
	// final packet, so one more drain is needed, and the flush after it writes out the page that
	// isn't full yet.
	vorbis_analysis_wrote(&vd, 0);
	drain();
	while (ogg_stream_flush(&os, &page) != 0)
		appendPage(page, out);

	// Taken down in reverse order of set-up; vi goes last because the encoder state refers to it.
	ogg_stream_clear(&os);
	vorbis_block_clear(&vb);
	vorbis_dsp_clear(&vd);
	vorbis_comment_clear(&vc);
	vorbis_info_clear(&vi);
	return true;
}

}  // namespace

// Any failure before the file is opened leaves an existing file untouched. The error text carries
// the sound's path, or the full output path when writing fails.
bool writeSound(const std::string& outDir, const SoundSpec& sound, std::string& error) {
	// A missing synth function counts as an empty result, so both end in the same "no samples"
	// error.
	std::vector<float> pcm = sound.synth ? sound.synth() : std::vector<float>{};
	if (pcm.empty()) {
		error = sound.path + ": no samples";
		return false;
	}
	for (float& v : pcm) {
		// Must come before the clamp, because NaN fails both comparisons in std::clamp and would
		// pass through to the encoder.
		if (!std::isfinite(v)) {
			error = sound.path + ": the synthesiser produced a non-finite sample";
			return false;
		}
		v = std::clamp(v, -1.0f, 1.0f);
	}
	Bytes bytes;
	const bool encoded =
	    sound.music ? encodeVorbis(pcm, serialFor(sound.path), bytes, error) : encodeMp3(pcm, bytes, error);
	if (!encoded) {
		error = sound.path + ": " + error;
		return false;
	}
	const std::filesystem::path path = std::filesystem::path(outDir) / sound.path;
	std::error_code ec;
	// The error code isn't looked at here: if the folder is missing, the open fails and the stream
	// check below reports it.
	std::filesystem::create_directories(path.parent_path(), ec);
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
	if (!out) {
		error = "cannot write " + path.string();
		return false;
	}
	return true;
}

}  // namespace assetgen
