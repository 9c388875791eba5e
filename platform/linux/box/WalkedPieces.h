// What the tests of a text's pieces share: the pieces walked every way.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_WALKEDPIECES_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_WALKEDPIECES_H_

#include <gtest/gtest.h>

#include <vector>

#include "platform/linux/box/TextPieces.h"

namespace vosperin {

// The pieces walked forward from the first to the last. Walked back from
// the last they are the same, and each byte finds the piece that holds it,
// with or without its line (a line break's bytes count for the line before
// them).
inline std::vector<TextPiece> WalkedPieces(const TextPieces& pieces) {
  std::vector<TextPiece> walked;
  TextPiece piece = pieces.First();
  do walked.push_back(piece);
  while (pieces.Next(piece));
  EXPECT_EQ(walked.back(), pieces.Last());

  std::vector<TextPiece> back;
  piece = pieces.Last();
  do back.insert(back.begin(), piece);
  while (pieces.Previous(piece));
  EXPECT_EQ(back, walked);

  std::size_t at = 0;
  for (std::size_t offset = 0; offset < pieces.WholeText().size(); ++offset) {
    while (at + 1 < walked.size() && walked[at + 1].begin <= offset) ++at;
    const TextPiece& holder = walked[at];
    const TextPiece found = pieces.PieceAt(offset);
    const TextPiece on_line = pieces.PieceOn(holder.line, offset);
    if (found != holder || on_line != holder) {
      // The first byte that finds another piece, not every one after it.
      ADD_FAILURE() << "byte " << offset << " is in bytes " << holder.begin
                    << " to " << holder.end << ", found in " << found.begin
                    << " to " << found.end << ", on its line in "
                    << on_line.begin << " to " << on_line.end;
      break;
    }
  }
  EXPECT_EQ(pieces.PieceAt(pieces.WholeText().size()), pieces.Last());
  return walked;
}

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_WALKEDPIECES_H_
