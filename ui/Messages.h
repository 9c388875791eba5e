// The program's own texts and the texts its dialogs borrow from the system,
// as the code-page-932 bytes that a Japanese Windows shows. Each is loaded
// through Platform::ProgramText before anything is joined to it.
#ifndef VOSPERIN_UI_MESSAGES_H_
#define VOSPERIN_UI_MESSAGES_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace vosperin {

// Vosperin：起動時オプションが不正です。
inline constexpr std::string_view SBadOption =
    "Vosperin\x81"
    "F\x8BN\x93\xAE\x8E\x9E\x83I\x83v\x83V\x83\x87\x83\x93\x82"
    "\xAA\x95s\x90\xB3\x82\xC5\x82\xB7\x81"
    "B";

// Vosperin：この ﾌｧｲﾙ が見つかりません。 and a CR; the file name follows.
inline constexpr std::string_view SNotFound =
    "Vosperin\x81"
    "F\x82\xB1\x82\xCC \xCC\xA7\xB2\xD9 \x82\xAA\x8C\xA9\x82\xC2"
    "\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81"
    "B\r";

// Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する ﾒﾓﾘ が足りません。
inline constexpr std::string_view SBoxNoMemory =
    "Vosperin\x81"
    "F\xD2\xAF\xBE\xB0\xBC\xDE\xCE\xDE\xAF\xB8\xBD \x82\xF0\x8D"
    "\xEC\x90\xAC\x82\xB7\x82\xE9 \xD2\xD3\xD8 \x82\xAA\x91\xAB\x82\xE8\x82\xDC"
    "\x82\xB9\x82\xF1\x81"
    "B";

// ｴﾗｰ: caption of the error dialog.
inline constexpr std::string_view SErrorCaption = "\xB4\xD7\xB0";

// OK: caption of the error dialog's button.
inline constexpr std::string_view SOkButton = "OK";

// %sがﾓｼﾞｭｰﾙ %s の\n%p で発生しました。\n%s%s\n: the failure report.
inline constexpr std::string_view SFailurePattern =
    "%s\x82\xAA\xD3\xBC\xDE\xAD\xB0\xD9 %s \x82\xCC\n%p \x82\xC5\x94\xAD\x90"
    "\xB6\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
    "B\n%s%s\n";

// ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: caption of the failure report.
inline constexpr std::string_view SFailureCaption =
    "\xB1\xCC\xDF\xD8\xB9\xB0\xBC\xAE\xDD \xB4\xD7\xB0";

// '%s' は整数ではありません
inline constexpr std::string_view SInvalidInteger =
    "'%s' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82"
    "\xB9\x82\xF1";

// Messages of EInOutError by system error code.
// 2: ﾌｧｲﾙが見つかりません
inline constexpr std::string_view SFileNotFound =
    "\xCC\xA7\xB2\xD9\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9"
    "\x82\xF1";
// 3: 不正なﾌｧｲﾙ名です
inline constexpr std::string_view SInvalidFilename =
    "\x95s\x90\xB3\x82\xC8\xCC\xA7\xB2\xD9\x96\xBC\x82\xC5\x82\xB7";
// 4: ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます
inline constexpr std::string_view STooManyOpenFiles =
    "\xB5\xB0\xCC\xDF\xDD\x82\xB5\x82\xBD\xCC\xA7\xB2\xD9\x82\xAA\x91\xBD\x82"
    "\xB7\x82\xAC\x82\xDC\x82\xB7";
// 5: ﾌｧｲﾙへのｱｸｾｽが拒否されました
inline constexpr std::string_view SAccessDenied =
    "\xCC\xA7\xB2\xD9\x82\xD6\x82\xCC\xB1\xB8\xBE\xBD\x82\xAA\x8B\x91\x94\xDB"
    "\x82\xB3\x82\xEA\x82\xDC\x82\xB5\x82\xBD";
// 100: ﾌｧｲﾙの末尾以降を読み込みました
inline constexpr std::string_view SEndOfFile =
    "\xCC\xA7\xB2\xD9\x82\xCC\x96\x96\x94\xF6\x88\xC8\x8D~\x82\xF0\x93\xC7\x82"
    "\xDD\x8D\x9E\x82\xDD\x82\xDC\x82\xB5\x82\xBD";
// 101: ﾃﾞｨｽｸがいっぱいです
inline constexpr std::string_view SDiskFull =
    "\xC3\xDE\xA8\xBD\xB8\x82\xAA\x82\xA2\x82\xC1\x82\xCF\x82\xA2\x82\xC5\x82"
    "\xB7";
// 106: 入力値が数値ではありません
inline constexpr std::string_view SInvalidInput =
    "\x93\xFC\x97\xCD\x92l\x82\xAA\x90\x94\x92l\x82\xC5\x82\xCD\x82\xA0\x82\xE8"
    "\x82\xDC\x82\xB9\x82\xF1";
// Any other code: I/O ｴﾗｰ (%d)
inline constexpr std::string_view SInOutError = "I/O \xB4\xD7\xB0 (%d)";

// Message of EOutOfMemory: ﾒﾓﾘが足りません
inline constexpr std::string_view SOutOfMemory =
    "\xD2\xD3\xD8\x82\xAA\x91\xAB\x82\xE8\x82\xDC\x82\xB9\x82\xF1";

/// Fills the directives of `pattern` ("%s", "%d", "%p") in order with
/// `values`, which are already formatted. Nothing in a value is read as a
/// directive; "%%" stands for one "%".
std::string FillPattern(std::string_view pattern,
                        std::initializer_list<std::string_view> values);

}  // namespace vosperin

#endif  // VOSPERIN_UI_MESSAGES_H_
