/*
 * Feeds FFmpeg from a block of memory and hands out the decoded frames of one track. The
 * constructor opens the container, picks the track and seeks; Next then alternates between asking
 * the codec for a frame and sending it another packet. Times are shifted so that the file starts
 * at 0, whatever its own clock says.
 */
#include "platform/media/video/ffmpeg/track_reader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace parlour {
namespace {

constexpr int kInputBufferSize = 1 << 15;
// Limits the area, not the sides: 8192 by 2048 is just as large.
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;
// In the library's microseconds this is 1e15, which fits in int64_t. A double beyond that range
// could not be converted.
constexpr double kMaxSeconds = 1e9;
/// Playlists and the like are left out: they would open whatever files and addresses they name.
constexpr const char* kContainers = "mov,matroska,ogg,avi,flv,mpegts";

}  // namespace

int CheckVideoCall(int result) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(std::string("cannot read the video: ") +
                           av_make_error_string(reason, sizeof reason, result));
}

TrackReader::TrackReader(std::string_view file, AVMediaType kind, double fromSeconds) : _file(file) {
  OpenFile();
  OpenCodec(kind);
  if (!_stream || fromSeconds <= 0) return;
  // Seeking goes by the file's own clock. If that starts at 1.4 s, asking for 10 s seeks to 11.4
  // s.
  const double time = std::min(fromSeconds * AV_TIME_BASE + StartOfFile(), kMaxSeconds * AV_TIME_BASE);
  // A file that cannot be sought in is decoded from its start.
  av_seek_frame(_container.get(), _stream->index, av_rescale_q(time, {1, AV_TIME_BASE}, _stream->time_base),
                AVSEEK_FLAG_BACKWARD);
}

// An unknown duration is a negative number, which becomes 0 here.
double TrackReader::FileSeconds() const { return std::max<double>(_container->duration, 0) / AV_TIME_BASE; }

double TrackReader::FrameRate() const {
  const AVRational rate = av_guess_frame_rate(_container.get(), _stream, nullptr);
  return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}

const AVFrame* TrackReader::Next() {
  if (!_stream) return nullptr;
  // A codec may need several packets before its first frame. Once draining, a failure means that
  // it has no more to give, and later calls return null as well.
  while (avcodec_receive_frame(_codec.get(), _frame.get()) < 0) {
    if (_draining) return nullptr;
    SendPacket();
  }
  if (const int64_t stamp = _frame->best_effort_timestamp; stamp != AV_NOPTS_VALUE) {
    _time = stamp * av_q2d(_stream->time_base) - static_cast<double>(StartOfFile()) / AV_TIME_BASE;
  } else if (const double rate = FrameRate(); rate > 0) {
    // A frame without a stamp is placed one frame after the last: 0.04 s later at 25 a second.
    _time += 1 / rate;
  }
  return _frame.get();
}

int TrackReader::Read(void* self, uint8_t* target, int count) {
  auto& reader = *static_cast<TrackReader*>(self);
  const size_t copied = reader._file.copy(reinterpret_cast<char*>(target), count, reader._position);
  reader._position += copied;
  // The library expects an error code at the end, not a count of 0.
  return copied > 0 ? static_cast<int>(copied) : AVERROR_EOF;
}

int64_t TrackReader::Seek(void* self, int64_t offset, int whence) {
  auto& reader = *static_cast<TrackReader*>(self);
  if (whence == AVSEEK_SIZE) return std::ssize(reader._file);
  // Keeps the position within the file, as `copy` in Read throws for one past its end. The library
  // turns relative seeks into absolute ones itself.
  if (whence != SEEK_SET || offset < 0 || offset > std::ssize(reader._file)) return AVERROR(EINVAL);
  return reader._position = offset;
}

void TrackReader::FreeInput(AVIOContext** input) {
  // Freeing the context leaves its buffer behind. The library may have replaced the first buffer,
  // so the current one is freed.
  av_free((*input)->buffer);
  avio_context_free(input);
}

void TrackReader::OpenFile() {
  auto* buffer = static_cast<uint8_t*>(av_malloc(kInputBufferSize));
  // The context keeps `this`, so a reader must stay at its address.
  _input.reset(avio_alloc_context(buffer, kInputBufferSize, 0, this, &Read, nullptr, &Seek));
  AVFormatContext* container = avformat_alloc_context();
  container->pb = _input.get();
  container->format_whitelist = av_strdup(kContainers);
  // On failure this frees the container itself, so `_container` takes it over only afterwards.
  CheckVideoCall(avformat_open_input(&container, "", nullptr, nullptr));
  _container.reset(container);
  CheckVideoCall(avformat_find_stream_info(container, nullptr));
}

void TrackReader::OpenCodec(AVMediaType kind) {
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(_container.get(), kind, -1, -1, &codec, 0);
  // A missing track is no error: `_stream` stays null, and Exists reports it.
  if (index < 0) return;
  _stream = _container->streams[index];
  for (unsigned i = 0; i < _container->nb_streams; ++i) {
    if (_container->streams[i] != _stream) _container->streams[i]->discard = AVDISCARD_ALL;
  }
  _codec.reset(avcodec_alloc_context3(codec));
  CheckVideoCall(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
  _codec->pkt_timebase = _stream->time_base;
  _codec->max_pixels = kMaxPixels;
  CheckVideoCall(avcodec_open2(_codec.get(), codec, nullptr));
}

void TrackReader::SendPacket() {
  _draining = av_read_frame(_container.get(), _packet.get()) < 0;
  if (_draining || _packet->stream_index == _stream->index) {
    // A null packet makes the codec release the frames that it still holds. The result is not
    // checked, so a packet that it rejects does not stop the reading.
    avcodec_send_packet(_codec.get(), _draining ? nullptr : _packet.get());
  }
  av_packet_unref(_packet.get());
}

}  // namespace parlour
