// Built as a module of its own and loaded on first use: linking FFmpeg would slow every start of the game.
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// Playlist formats are left out: they could make a downloaded file open other files and addresses.
constexpr const char* Containers = "mov,matroska,avi,ogg,mpegts,yuv4mpegpipe";
// A limit on the area, not on the sides: 8192 by 2048 is just as many pixels and still passes.
constexpr std::int64_t MostPixels = 4096 * 4096;

/// Lets a container read a file that is in memory.
class MemoryReader {
public:
    explicit MemoryReader(std::shared_ptr<const std::string> file) : bytes(std::move(file)) {
        constexpr int bufferSize = 32768;
        context = avio_alloc_context(static_cast<unsigned char*>(av_malloc(bufferSize)), bufferSize, 0, this,
                                     Read, nullptr, Seek);
        if (!context || !context->buffer) throw std::bad_alloc();
    }
    // FFmpeg holds the address of this object for its callbacks, so it must not be copied or
    // moved.
    MemoryReader(const MemoryReader&) = delete;
    ~MemoryReader() {
        // Freed through the context, because FFmpeg may have put another buffer in place of the
        // first.
        av_freep(&context->buffer);
        avio_context_free(&context);
    }

    AVIOContext* Context() const { return context; }

private:
    static int Read(void* reader, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<MemoryReader*>(reader);
        // Near the end this copies just what is left. It would throw for a position beyond the
        // end, which Seek does not let in.
        const std::size_t count = self.bytes->copy(reinterpret_cast<char*>(buffer), size, self.position);
        self.position += count;
        // FFmpeg expects an explicit end of file here, not a count of zero.
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static std::int64_t Seek(void* reader, std::int64_t offset, int whence) {
        auto& self = *static_cast<MemoryReader*>(reader);
        // A question about the size, which must leave the position alone.
        if (whence & AVSEEK_SIZE) return std::ssize(*self.bytes);
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(*self.bytes)) return AVERROR(EINVAL);
        self.position = offset;
        return offset;
    }

    std::shared_ptr<const std::string> bytes;
    std::size_t position = 0;
    AVIOContext* context = nullptr;
};

// Open has to succeed before Decode or Rewind, as both use the codec and the stream it sets up.
// Packets go from the container to the codec, whose pictures are converted to RGBA and stamped
// with their time.
class FfmpegDecoder final : public VideoDecoder {
public:
    ~FfmpegDecoder() override {
        // These calls accept null, so a decoder whose Open failed halfway can be destroyed as
        // well.
        sws_freeContext(scaler);
        av_frame_free(&converted);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        // This leaves a custom reader alone; `memory` is destroyed after this body, so it outlives
        // the container.
        avformat_close_input(&container);
    }

    bool Open(const VideoSource& source, const std::atomic<bool>& cancelled) override {
        av_log_set_level(AV_LOG_QUIET);
        return OpenContainer(source, cancelled) && OpenCodec();
    }

    Result Decode(VideoFrame& frame) override {
        for (;;) {
            // A codec may need several packets before it gives a picture. It asks for more with
            // EAGAIN, and the loop feeds it until a picture, the end or an error comes out.
            const int received = avcodec_receive_frame(codec, picture);
            if (received == 0) return Convert(frame) ? Result::Frame : Result::Failed;
            if (received == AVERROR_EOF) return Result::End;
            if (!Check(received == AVERROR(EAGAIN) ? Feed() : received)) return Result::Failed;
        }
    }

    bool Rewind() override {
        if (av_seek_frame(container, stream->index, firstStamp.value_or(0), AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        // Without this the codec would remain at its end and give no more pictures.
        avcodec_flush_buffers(codec);
        // `firstStamp` is kept, so the next round counts from the same zero.
        nextStart = 0;
        return true;
    }

    std::string Failure() const override {
        char message[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(failure, message, sizeof message);
        return message;
    }

private:
    bool Check(int code) {
        // Keeps the code for Failure to put into words. Zero and above count as success, which
        // lets a stream index pass through as well.
        if (code < 0) failure = code;
        return code >= 0;
    }

    bool OpenContainer(const VideoSource& source, const std::atomic<bool>& cancelled) {
        container = avformat_alloc_context();
        // The packet and the frames were allocated by the member initialisers, which cannot report
        // a failure, so they are tested here.
        if (!container || !packet || !picture || !converted) return Check(AVERROR(ENOMEM));
        // FFmpeg polls this while it blocks and gives up on a non-zero answer. It keeps the flag's
        // address, so the flag must outlive the container.
        container->interrupt_callback = {
            [](void* flag) -> int { return *static_cast<std::atomic<bool>*>(flag); },
            const_cast<std::atomic<bool>*>(&cancelled)};

        // With a reader in place, FFmpeg reads from it and does not open the address.
        if (source.bytes) container->pb = memory.emplace(source.bytes).Context();

        const std::string& location = source.location;
        const bool remote = location.starts_with("http://") || location.starts_with("https://");
        // The prefix keeps a path with a colon in it from being taken for a protocol.
        const std::string address = remote ? location : "file:" + location;
        AVDictionary* options = nullptr;
        // https runs over tls and tcp, so those have to be listed too.
        av_dict_set(&options, "protocol_whitelist", remote ? "http,https,tcp,tls" : "file", 0);
        av_dict_set(&options, "format_whitelist", Containers, 0);
        av_dict_set(&options, "tls_verify", "1", 0);
        av_dict_set(&options, "rw_timeout", "30000000", 0);
        // On failure this frees the container and sets the pointer to null.
        const int opened = avformat_open_input(&container, address.c_str(), nullptr, &options);
        // Options that nothing used are handed back in the dictionary, so it still has to be
        // freed.
        av_dict_free(&options);
        return Check(opened) && Check(avformat_find_stream_info(container, nullptr));
    }

    bool OpenCodec() {
        const AVCodec* kind = nullptr;
        const int index = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (!Check(index)) return false;
        stream = container->streams[index];
        codec = avcodec_alloc_context3(kind);
        if (!codec) return Check(AVERROR(ENOMEM));
        codec->max_pixels = MostPixels;
        return Check(avcodec_parameters_to_context(codec, stream->codecpar)) &&
               Check(avcodec_open2(codec, kind, nullptr));
    }

    /// Hands the codec its next packet, or tells it that there are no more.
    int Feed() {
        for (;;) {
            const int read = av_read_frame(container, packet);
            // An empty packet makes the codec give out the pictures it still holds, and then
            // report its end.
            if (read == AVERROR_EOF) return avcodec_send_packet(codec, nullptr);
            if (read < 0) return read;
            const bool video = packet->stream_index == stream->index;
            const int sent = video ? avcodec_send_packet(codec, packet) : 0;
            // The packet is used again for the next read, so its data is released whether or not
            // it was sent.
            av_packet_unref(packet);
            if (video) return sent;
        }
    }

    bool Convert(VideoFrame& frame) {
        frame.width = picture->width;
        frame.height = picture->height;
        // The scaler is reused while size and format stay the same, and rebuilt if they change in
        // mid-video.
        scaler = sws_getCachedContext(scaler, frame.width, frame.height,
                                      static_cast<AVPixelFormat>(picture->format), frame.width, frame.height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Check(AVERROR_INVALIDDATA);

        // The scaler works in whole vectors, and drops the last columns unless its own padded rows take them.
        av_frame_unref(converted);
        if (!Check(sws_scale_frame(scaler, converted, picture))) return false;
        const std::size_t rowSize = std::size_t{4} * frame.width;
        frame.pixels.resize(rowSize * frame.height);
        for (int y = 0; y < frame.height; ++y) {
            // Rows are turned upside down: with a height of 3, the first row written is source row
            // 2. They are copied singly because a source row may be padded beyond `rowSize`.
            const std::uint8_t* row = converted->data[0] + (frame.height - 1 - y) * converted->linesize[0];
            std::copy_n(row, rowSize, frame.pixels.data() + y * rowSize);
        }
        Stamp(frame);
        return true;
    }

    void Stamp(VideoFrame& frame) {
        const AVRational rate = av_guess_frame_rate(container, stream, picture);
        // A rate of 25 gives 0.04 seconds; an unknown one counts as 30 pictures a second.
        frame.duration = rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : 1.0 / 30;
        // A picture without a stamp follows straight after the one before.
        frame.start = nextStart;
        if (const std::int64_t stamp = picture->best_effort_timestamp; stamp != AV_NOPTS_VALUE) {
            if (!firstStamp) firstStamp = stamp;
            // Stamps count in units of the time base: at 1/90000, a stamp 3000 after the first one
            // is a thirtieth of a second.
            frame.start =
                (static_cast<double>(stamp) - static_cast<double>(*firstStamp)) * av_q2d(stream->time_base);
        }
        nextStart = frame.start + frame.duration;
    }

    std::optional<MemoryReader> memory;
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    AVFrame* converted = av_frame_alloc();
    std::optional<std::int64_t> firstStamp;
    double nextStart = 0;
    int failure = 0;
};

}  // namespace
}  // namespace Engine

Engine::VideoDecoder* CreateVideoDecoder() {
    return new Engine::FfmpegDecoder;
}
