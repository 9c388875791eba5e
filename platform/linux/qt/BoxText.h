// How the desktop boxes turn the texts they are given into what Qt shows:
// line breaks the way the Windows box reads them, and the error dialog's
// "&" accelerator marks as markup.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_BOXTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_BOXTEXT_H_

#include <QFontMetrics>
#include <QString>

namespace vosperin {

/// `text` with every line break as one "\n": CR, LF, CR LF and LF CR each
/// break a line once, so "\r\r" is two breaks and "\r\n\r\n" is two.
/// Rewritten in place when `text` is not shared: pass a temporary.
QString WithLineBreaks(QString text);

/// WithLineBreaks for a text that comes in pieces, rewriting `piece` in
/// place. `pending` carries a break across pieces: 0 before the first
/// piece, afterwards the CR or LF that ended the last piece and may still
/// pair with the first character of the next, so that a CR LF pair split
/// between two pieces breaks the line once.
void RewriteLineBreaks(QString& piece, char16_t& pending);

/// Rich text that shows `text` as a label with "&" as accelerator mark
/// shows it: a single "&" is not shown and underlines the character after
/// it, "&&" shows as one "&"; everything else shows as it stands (markup
/// characters escaped, spaces kept, line breaks as by WithLineBreaks).
QString AcceleratorMarkup(const QString& text);

/// Width in pixels of the longest of `lines` ("\n"-separated), unwrapped,
/// plus one pixel so that a label of that width does not wrap it.
int WidestLine(const QFontMetrics& metrics, const QString& lines);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_BOXTEXT_H_
