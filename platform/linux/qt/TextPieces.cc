#include "platform/linux/qt/TextPieces.h"

#include "platform/linux/qt/BoxText.h"

namespace vosperin {
namespace {

// The second to fourth bytes of a UTF-8 sequence are 10xxxxxx.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A UTF-8 sequence has at most three bytes after its first.
constexpr int kMaxContinuation = 3;

}  // namespace

std::size_t PieceEnd(std::string_view text, std::size_t start,
                     std::size_t size) {
  if (text.size() - start <= size) return text.size();
  const std::size_t end = start + size;
  for (std::size_t i = end; i > start; --i) {
    if (text[i - 1] == '\n' || text[i - 1] == '\r') return i;
  }
  std::size_t back = end;
  for (int i = 0;
       i < kMaxContinuation && back > start && IsContinuation(text[back]);
       ++i) {
    --back;
  }
  if (back > start) return back;
  std::size_t forward = end;
  for (int i = 0; i < kMaxContinuation && forward < text.size() &&
                  IsContinuation(text[forward]);
       ++i) {
    ++forward;
  }
  return forward;
}

QString TextPieces::Next(std::size_t size) {
  const std::size_t end = PieceEnd(*text_, next_, size);
  QString piece = QString::fromUtf8(text_->data() + next_,
                                    static_cast<qsizetype>(end - next_));
  next_ = end;
  RewriteLineBreaks(piece, pending_);
  return piece;
}

}  // namespace vosperin
