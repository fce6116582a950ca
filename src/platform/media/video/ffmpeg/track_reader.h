#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string_view>

namespace parlour {

template <class T, void (*release)(T**)>
struct Releaser {
  void operator()(T* object) const { release(&object); }
};

/// Holds what the library frees through a pointer to its pointer.
template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

/// Throws for one of the library's error codes, and returns any other.
int CheckVideoCall(int result);

/// Decodes one track of a file in memory.
class TrackReader {
 public:
  /// Starts at the key frame before `fromSeconds`.
  TrackReader(std::string_view file, AVMediaType kind, double fromSeconds);
  TrackReader(const TrackReader&) = delete;

  /// False when the file has no such track that can be decoded.
  bool Exists() const { return _stream; }
  const AVCodecParameters& Parameters() const { return *_stream->codecpar; }
  double FileSeconds() const;
  double FrameRate() const;

  /// Good until the next call; null at the end. Damaged packets are passed over.
  const AVFrame* Next();
  /// Of that frame, in seconds from the start of the file.
  double Time() const { return _time; }

 private:
  static int Read(void* self, uint8_t* target, int count);
  static int64_t Seek(void* self, int64_t offset, int whence);
  static void FreeInput(AVIOContext** input);

  void OpenFile();
  void OpenCodec(AVMediaType kind);
  int64_t StartOfFile() const { return _container->start_time == AV_NOPTS_VALUE ? 0 : _container->start_time; }
  void SendPacket();

  std::string_view _file;
  int64_t _position = 0;
  Owned<AVIOContext, FreeInput> _input;
  Owned<AVFormatContext, avformat_close_input> _container;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  Owned<AVPacket, av_packet_free> _packet{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  AVStream* _stream = nullptr;
  bool _draining = false;
  double _time = 0;
};

}  // namespace parlour
