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
QString WithLineBreaks(const QString& text);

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
