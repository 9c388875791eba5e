// Character sets, by their Windows code page numbers on every platform: the
// set a file's reading settled, which the reader hands on beside the text,
// and the sets the layers decide on and convert from.
#ifndef VOSPERIN_PLATFORM_CODEPAGES_H_
#define VOSPERIN_PLATFORM_CODEPAGES_H_

namespace vosperin {

/// A character set, by its Windows code page number on every platform.
using CodePageId = unsigned;
constexpr CodePageId kUndecided = 0;
constexpr CodePageId kCodePageShiftJis = 932;
constexpr CodePageId kCodePageGbk = 936;
constexpr CodePageId kCodePageUhc = 949;
constexpr CodePageId kCodePageBig5 = 950;
constexpr CodePageId kCodePageUtf16Le = 1200;
constexpr CodePageId kCodePageUtf16Be = 1201;
constexpr CodePageId kCodePageWestern = 1252;
constexpr CodePageId kCodePageUtf32Le = 12000;
constexpr CodePageId kCodePageUtf32Be = 12001;
constexpr CodePageId kCodePageEucJp = 20932;
constexpr CodePageId kCodePageEucJpWindows = 51932;
constexpr CodePageId kCodePageUtf8 = 65001;
/// UTF-16 and UTF-32 named without a byte order: each file's text shows its
/// order as it is read. Numbers no Windows code page has and no name or
/// number the user gives reads as; a text's reading never settles on them.
constexpr CodePageId kCodePageUtf16AnyOrder = 0xFFFF0010;
/// The encoding of the user's bytes (the arguments): the ANSI code page,
/// or the locale's on Linux. A text given on the command line is in it.
constexpr CodePageId kCodePageOfArguments = 0xFFFF0001;
constexpr CodePageId kCodePageUtf32AnyOrder = 0xFFFF0020;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_CODEPAGES_H_
