#include "platform/linux/FileEncoding.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/StartupPass.h"
#include "platform/linux/LinuxPlatform.h"
#include "text/TextFile.h"
#include "ui/MessageBox.h"

namespace vosperin {
namespace {

// A box backend that keeps the texts it was asked to show.
class RecordingBackend : public BoxBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>* shown) : shown_(shown) {}
  void SetApplicationTitle(const std::string&) override {}
  std::int32_t ShowMessageBox(const std::string& text, const std::string&,
                              std::uint32_t, std::uint32_t) override {
    shown_->push_back(text);
    return 1;
  }
  void ShowErrorForm(const std::string&, const std::string&,
                     const std::string&) override {}
  void ShowFailureBox(const std::string&, const std::string&) override {}

 private:
  std::vector<std::string>* shown_;
};

std::string Utf16(std::u16string_view text, bool big_endian) {
  std::string bytes;
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}
std::string Utf16Le(std::u16string_view text) { return Utf16(text, false); }

const std::string kLe = "\xFF\xFE";
const std::string kBe = "\xFE\xFF";
// 日本語のテキスト in each encoding.
const std::string kShiftJis =
    "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67";
const std::string kEucJp =
    "\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xA5\xC6\xA5\xAD\xA5\xB9\xA5\xC8";
const std::string kJapanese = "日本語のテキスト";

// Each file goes through the reader and the Linux layer's box, as the
// program shows it: the text the box is given, in UTF-8.
TEST(FileEncodingTest, EachFileIsShownAsItsAuthorWroteIt) {
  const std::string a62(62, 'a'), a61(61, 'a'), x127(127, 'x');
  const struct {
    const char* what;
    std::string file;
    CodePage locale;
    const char* named;  // VOSPERIN_ENCODING, or null.
    std::string shown;
  } cases[] = {
      {"ASCII as it is", "plain\r\ntext", CodePage::kUtf8, nullptr,
       "plain\r\ntext\r\n"},
      {"UTF-8", "日本語\r\n２行目", CodePage::kUtf8, nullptr,
       "日本語\r\n２行目\r\n"},
      {"UTF-8 with its mark, not shown", "\xEF\xBB\xBF日本語", CodePage::kUtf8,
       nullptr, "日本語\r\n"},
      {"UTF-8 in a Shift_JIS locale", "日本語", CodePage::kShiftJis, nullptr,
       "日本語\r\n"},
      {"Shift_JIS in a UTF-8 locale", kShiftJis + "\r\nA", CodePage::kUtf8,
       nullptr, kJapanese + "\r\nA\r\n"},
      {"Shift_JIS in a Shift_JIS locale", kShiftJis, CodePage::kShiftJis,
       nullptr, kJapanese + "\r\n"},
      {"EUC-JP in a UTF-8 locale", kEucJp, CodePage::kUtf8, nullptr,
       kJapanese + "\r\n"},
      {"EUC-JP in a Shift_JIS locale", kEucJp + "\r\n", CodePage::kShiftJis,
       nullptr, kJapanese + "\r\n"},
      {"UTF-16LE with its mark", kLe + Utf16Le(u"日本\r\n語\rZ"),
       CodePage::kUtf8, nullptr, "日本\r\n語\r\nZ\r\n"},
      {"UTF-16BE with its mark", kBe + Utf16(u"日本\r\n語", true),
       CodePage::kUtf8, nullptr, "日本\r\n語\r\n"},
      {"UTF-16 in a Shift_JIS locale", kLe + Utf16Le(u"日本語"),
       CodePage::kShiftJis, nullptr, "日本語\r\n"},
      // The mark, 62 units, then CR in bytes 126-127 and LF in 128-129:
      // one line end across the first 128-byte block.
      {"UTF-16 CR LF across a block",
       kLe + Utf16Le(u"" + std::u16string(62, u'a') + u"\r\nb"),
       CodePage::kUtf8, nullptr, a62 + "\r\nb\r\n"},
      // A surrogate pair in bytes 126-129, and the CR LF of the text handed
      // to the reader in its bytes 127 and 128.
      {"UTF-16 pair and CR LF across blocks",
       kLe + Utf16Le(std::u16string(62, u'a') + u"\U0001F600" +
                     std::u16string(61, u'a') + u"\r\nb"),
       CodePage::kUtf8, nullptr, a62 + "\U0001F600" + a61 + "\r\nb\r\n"},
      // 語 in bytes 127-129, its line end in 130-131.
      {"UTF-8 character across a block", x127 + "語\r\nb", CodePage::kUtf8,
       nullptr, x127 + "語\r\nb\r\n"},
      {"Shift_JIS character across a block", x127 + kShiftJis + "\r\nb",
       CodePage::kUtf8, nullptr, x127 + kJapanese + "\r\nb\r\n"},
      // A regular file is read from the system 64 KB at a time: CR as the
      // last byte of the first such read, LF as the first of the second.
      {"CR LF across a read-ahead", std::string(65535, 'x') + "\r\nb",
       CodePage::kUtf8, nullptr, std::string(65535, 'x') + "\r\nb\r\n"},
      // The mark and 32766 units, then a surrogate pair in bytes 65534-65537.
      {"UTF-16 pair across a read-ahead",
       kLe + Utf16Le(std::u16string(32766, u'a') + u"\U0001F600\r\nb"),
       CodePage::kUtf8, nullptr,
       std::string(32766, 'a') + "\U0001F600\r\nb\r\n"},
      {"Ctrl-Z in UTF-16 ends the text",
       kLe + Utf16Le(u"A\r\nB\x1A"
                     u"C"),
       CodePage::kUtf8, nullptr, "A\r\nB\r\n"},
      {"NUL in UTF-16 cuts the text", kLe + Utf16Le(std::u16string(u"A\0B", 3)),
       CodePage::kUtf8, nullptr, "A"},
      {"odd length UTF-16", kLe + Utf16Le(u"AB") + "C", CodePage::kUtf8,
       nullptr, "AB\uFFFD\r\n"},
      {"unpaired surrogates",
       kLe + Utf16Le(u"\xD800"
                     u"A\xDC00"),
       CodePage::kUtf8, nullptr, "\uFFFDA\uFFFD\r\n"},
      {"only a mark", kLe, CodePage::kUtf8, nullptr, ""},
      // 0x80 and 0xFF start no character anywhere.
      {"valid in none, UTF-8 locale", "a\x80\xFFz", CodePage::kUtf8, nullptr,
       "a\uFFFD\uFFFDz\r\n"},
      {"valid in none, Shift_JIS locale", kShiftJis.substr(0, 4) + "\x80",
       CodePage::kShiftJis, nullptr, "日本\uFFFD\r\n"},
      // A4 A2 is ､｢ in Shift_JIS and あ in EUC-JP: Shift_JIS comes first.
      {"valid in Shift_JIS and EUC-JP", "\xA4\xA2", CodePage::kUtf8, nullptr,
       "､｢\r\n"},
      // C3 A9 is é in UTF-8 and ﾃｩ in Shift_JIS: UTF-8 comes first.
      {"valid in UTF-8 and Shift_JIS", "\xC3\xA9", CodePage::kShiftJis, nullptr,
       "é\r\n"},
      {"named EUC-JP", "\xA4\xA2", CodePage::kUtf8, "euc-jp", "あ\r\n"},
      {"named UTF-16BE, no mark", Utf16(u"日本", true), CodePage::kUtf8,
       "UTF-16BE", "日本\r\n"},
      {"named Shift_JIS: a UTF-8 mark is text", "\xEF\xBB\xBF", CodePage::kUtf8,
       "SJIS", "\uFFFDｻｿ\r\n"},
      {"unknown name: detected", "\xA4\xA2", CodePage::kUtf8, "KOI8-R",
       "､｢\r\n"},
  };
  char folder[] = "/tmp/vosperin-test-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string name = std::string(folder) + "/file.txt";
  for (const auto& c : cases) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << c.file;
    if (c.named != nullptr)
      setenv(kEncodingVariable, c.named, 1);
    else
      unsetenv(kEncodingVariable);
    std::vector<std::string> shown;
    LinuxPlatform platform({"vosperin"}, c.locale,
                           std::make_unique<RecordingBackend>(&shown));
    ShowTextBox(ReadTextFile(name, platform), "caption", 0, 0, platform);
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_EQ(shown[0], c.shown) << c.what;
  }
  unsetenv(kEncodingVariable);
  unlink(name.c_str());
  rmdir(folder);
}

TEST(FileEncodingTest, StandardErrorGetsTheLocalesCharacterSet) {
  const struct {
    std::string utf8;
    CodePage locale;
    std::string written;
  } cases[] = {
      {"日本語のテキスト", CodePage::kShiftJis, kShiftJis},
      {"日本語のテキスト", CodePage::kUtf8, "日本語のテキスト"},
      // Shift_JIS has no é, no emoji and no U+FFFD: each is one "?".
      {"café \U0001F600\uFFFD.", CodePage::kShiftJis, "caf? ??."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8ToLocale(c.utf8, c.locale), c.written) << c.utf8;
}

}  // namespace
}  // namespace vosperin
