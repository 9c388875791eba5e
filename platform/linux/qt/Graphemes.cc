#include "platform/linux/qt/Graphemes.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "encoding/Utf8.h"

namespace vosperin {
namespace {

// The bytes looked at around a cut to find where a character ends, marks
// and all: far more than any character but the most contrived takes.
constexpr std::size_t kGraphemeReach = 64;

}  // namespace

std::size_t GraphemeStart(std::string_view text, std::size_t cut,
                          std::size_t low, std::size_t high) {
  const std::size_t from = Utf8NextCharacterStart(
      text, std::max(low, cut - std::min(cut, kGraphemeReach)), cut);
  const std::size_t to =
      Utf8CharacterStart(text, std::min(high, cut + kGraphemeReach), cut);
  const QString before =
      QString::fromUtf8(text.data() + from, static_cast<qsizetype>(cut - from));
  const QString around =
      before +
      QString::fromUtf8(text.data() + cut, static_cast<qsizetype>(to - cut));
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, around);
  graphemes.setPosition(before.size());
  if (graphemes.isAtBoundary()) return cut;
  const qsizetype start = graphemes.toPreviousBoundary();
  if (start <= 0) return cut;
  return from + static_cast<std::size_t>(before.left(start).toUtf8().size());
}

}  // namespace vosperin
