#include "platform/linux/FileEncoding.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/CharacterSets.h"
#include "platform/linux/Iconv.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/box/RecordingBackend.h"
#include "text/TextFile.h"
#include "ui/MessageBox.h"

namespace vosperin {
namespace {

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

std::string Utf32(std::u32string_view text, bool big_endian) {
  std::string bytes;
  for (char32_t unit : text)
    for (int i = 0; i < 4; ++i)
      bytes += static_cast<char>(unit >> (big_endian ? 24 - 8 * i : 8 * i));
  return bytes;
}

const std::string kLe = "\xFF\xFE";
const std::string kBe = "\xFE\xFF";
// 日本語のテキスト in each encoding.
const std::string kShiftJis =
    "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67";
const std::string kEucJp =
    "\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xA5\xC6\xA5\xAD\xA5\xB9\xA5\xC8";
const std::string kJapanese = "日本語のテキスト";

// The text the Linux layer's box is given, in UTF-8, for a file of `bytes`
// read as the program reads it, in `locale`, with `named` the character set
// the user named (VOSPERIN_ENCODING; null for none).
std::string ShownText(const std::string& bytes, CodePageId locale,
                      const char* named) {
  char folder[] = "/tmp/vosperin-test-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    ADD_FAILURE() << "no scratch folder";
    return {};
  }
  const std::string name = std::string(folder) + "/file.txt";
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  std::vector<RecordedBox> shown;
  {
    LinuxPlatform platform({"vosperin"}, locale,
                           std::make_unique<RecordingBackend>(&shown));
    platform.NameTextEncoding(named != nullptr ? named : "");
    ShowTextBox({"caption", ReadTextFile(name, platform)}, platform);
  }
  unlink(name.c_str());
  rmdir(folder);
  EXPECT_EQ(shown.size(), 1u);
  return shown.empty() ? std::string() : shown[0].text;
}

// Each file goes through the reader and the Linux layer's box, as the
// program shows it: the text the box is given, in UTF-8.
TEST(FileEncodingTest, EachFileIsShownAsItsAuthorWroteIt) {
  const std::string a62(62, 'a'), a61(61, 'a'), x127(127, 'x');
  const struct {
    const char* what;
    std::string file;
    CodePageId locale;
    const char* named;  // VOSPERIN_ENCODING, or null.
    std::string shown;
  } cases[] = {
      {"ASCII as it is", "plain\r\ntext", kCodePageUtf8, nullptr,
       "plain\r\ntext\r\n"},
      {"UTF-8", "日本語\r\n２行目", kCodePageUtf8, nullptr,
       "日本語\r\n２行目\r\n"},
      {"UTF-8 with its mark, not shown", "\xEF\xBB\xBF日本語", kCodePageUtf8,
       nullptr, "日本語\r\n"},
      {"UTF-8 in a Shift_JIS locale", "日本語", kCodePageShiftJis, nullptr,
       "日本語\r\n"},
      {"Shift_JIS in a UTF-8 locale", kShiftJis + "\r\nA", kCodePageUtf8,
       nullptr, kJapanese + "\r\nA\r\n"},
      {"Shift_JIS in a Shift_JIS locale", kShiftJis, kCodePageShiftJis, nullptr,
       kJapanese + "\r\n"},
      {"EUC-JP in a UTF-8 locale", kEucJp, kCodePageUtf8, nullptr,
       kJapanese + "\r\n"},
      {"EUC-JP in a Shift_JIS locale", kEucJp + "\r\n", kCodePageShiftJis,
       nullptr, kJapanese + "\r\n"},
      {"UTF-16LE with its mark", kLe + Utf16Le(u"日本\r\n語\rZ"), kCodePageUtf8,
       nullptr, "日本\r\n語\r\nZ\r\n"},
      {"UTF-16BE with its mark", kBe + Utf16(u"日本\r\n語", true),
       kCodePageUtf8, nullptr, "日本\r\n語\r\n"},
      {"UTF-16 in a Shift_JIS locale", kLe + Utf16Le(u"日本語"),
       kCodePageShiftJis, nullptr, "日本語\r\n"},
      // The mark, 62 units, then CR in bytes 126-127 and LF in 128-129:
      // one line end across the first 128-byte block.
      {"UTF-16 CR LF across a block",
       kLe + Utf16Le(u"" + std::u16string(62, u'a') + u"\r\nb"), kCodePageUtf8,
       nullptr, a62 + "\r\nb\r\n"},
      // A surrogate pair in bytes 126-129, and the CR LF of the text handed
      // to the reader in its bytes 127 and 128.
      {"UTF-16 pair and CR LF across blocks",
       kLe + Utf16Le(std::u16string(62, u'a') + u"\U0001F600" +
                     std::u16string(61, u'a') + u"\r\nb"),
       kCodePageUtf8, nullptr, a62 + "\U0001F600" + a61 + "\r\nb\r\n"},
      // 語 in bytes 127-129, its line end in 130-131.
      {"UTF-8 character across a block", x127 + "語\r\nb", kCodePageUtf8,
       nullptr, x127 + "語\r\nb\r\n"},
      {"Shift_JIS character across a block", x127 + kShiftJis + "\r\nb",
       kCodePageUtf8, nullptr, x127 + kJapanese + "\r\nb\r\n"},
      // A regular file is read from the system 64 KB at a time: CR as the
      // last byte of the first such read, LF as the first of the second.
      {"CR LF across a read-ahead", std::string(65535, 'x') + "\r\nb",
       kCodePageUtf8, nullptr, std::string(65535, 'x') + "\r\nb\r\n"},
      // The mark and 32766 units, then a surrogate pair in bytes 65534-65537.
      {"UTF-16 pair across a read-ahead",
       kLe + Utf16Le(std::u16string(32766, u'a') + u"\U0001F600\r\nb"),
       kCodePageUtf8, nullptr, std::string(32766, 'a') + "\U0001F600\r\nb\r\n"},
      {"Ctrl-Z in UTF-16 ends the text",
       kLe + Utf16Le(u"A\r\nB\x1A"
                     u"C"),
       kCodePageUtf8, nullptr, "A\r\nB\r\n"},
      {"NUL in UTF-16 cuts the text", kLe + Utf16Le(std::u16string(u"A\0B", 3)),
       kCodePageUtf8, nullptr, "A"},
      {"odd length UTF-16", kLe + Utf16Le(u"AB") + "C", kCodePageUtf8, nullptr,
       "AB\uFFFD\r\n"},
      {"unpaired surrogates",
       kLe + Utf16Le(u"\xD800"
                     u"A\xDC00"),
       kCodePageUtf8, nullptr, "\uFFFDA\uFFFD\r\n"},
      {"only a mark", kLe, kCodePageUtf8, nullptr, ""},
      // Without a mark, the NUL bytes of Latin text give UTF-16 away.
      {"UTF-16LE without a mark", Utf16Le(u"Hello\r\nwörld"), kCodePageUtf8,
       nullptr, "Hello\r\nwörld\r\n"},
      {"UTF-16BE without a mark", Utf16(u"Hi 日本", true), kCodePageUtf8,
       nullptr, "Hi 日本\r\n"},
      // In other scripts, by the whole reading: the bytes hold controls no
      // byte text holds, and one order reads as text in one script.
      {"Russian UTF-16LE without a mark", Utf16Le(u"Привет, мир"),
       kCodePageUtf8, nullptr, "Привет, мир\r\n"},
      {"Russian UTF-16BE without a mark", Utf16(u"Привет", true), kCodePageUtf8,
       nullptr, "Привет\r\n"},
      {"Greek UTF-16LE without a mark", Utf16Le(u"Καλημέρα"), kCodePageUtf8,
       nullptr, "Καλημέρα\r\n"},
      // ί as the polytonic block writes it.
      {"Greek UTF-16LE without a mark, U+1F77", Utf16Le(u"κεφαλα\u1F77ων"),
       kCodePageUtf8, nullptr, "κεφαλα\u1F77ων\r\n"},
      {"Arabic UTF-16BE without a mark", Utf16(u"الاتّصال", true), kCodePageUtf8,
       nullptr, "الاتّصال\r\n"},
      {"Thai UTF-16LE without a mark", Utf16Le(u"ภาษาไทย"), kCodePageUtf8,
       nullptr, "ภาษาไทย\r\n"},
      {"Japanese UTF-16LE without a mark",
       Utf16Le(u"ファイルを保存しました。次へ進みます。"), kCodePageUtf8,
       nullptr, "ファイルを保存しました。次へ進みます。\r\n"},
      {"Japanese UTF-16BE without a mark, Shift_JIS locale",
       Utf16(u"設定を開いて、保存してください。", true), kCodePageShiftJis,
       nullptr, "設定を開いて、保存してください。\r\n"},
      {"Korean UTF-16LE without a mark", Utf16Le(u"파일을 저장합니다"),
       kCodePageUtf8, nullptr, "파일을 저장합니다\r\n"},
      // A word of kana, ideographs or Hangul may hold no control at all:
      // it is UTF-16 where one order reads as kana and common ideographs
      // or syllables alone, and its bytes are neither ASCII nor UTF-8.
      {"Japanese UTF-16LE word without a mark", Utf16Le(u"あるいはピリオド"),
       kCodePageShiftJis, nullptr, "あるいはピリオド\r\n"},
      {"Chinese UTF-16BE word without a mark", Utf16(u"如果没有指定", true),
       kCodePageUtf8, nullptr, "如果没有指定\r\n"},
      {"Korean UTF-16BE word without a mark", Utf16(u"디렉터리의", true),
       kCodePageUtf8, nullptr, "디렉터리의\r\n"},
      {"UTF-16LE kana that are ASCII stay ASCII", Utf16Le(u"です"),
       kCodePageUtf8, nullptr, "g0Y0\r\n"},
      // 83 58 83 5E read little-endian is 境広, two common ideographs.
      {"a Shift_JIS katakana word stays Shift_JIS", "\x83\x58\x83\x5E",
       kCodePageShiftJis, nullptr, "スタ\r\n"},
      // D0 B2 D1 8B read big-endian is two Hangul syllables.
      {"a UTF-8 word that pairs up into Hangul stays UTF-8", "вы",
       kCodePageUtf8, nullptr, "вы\r\n"},
      // Read little-endian, Greek big-endian is Hangul, but rare Hangul.
      {"Greek UTF-16BE word without a mark", Utf16(u"επιλογών", true),
       kCodePageUtf8, nullptr, "επιλογών\r\n"},
      // A byte text with a stray control or two stays a byte text.
      {"ASCII with two controls", "Hello\x01 there\x02", kCodePageUtf8, nullptr,
       "Hello\x01 there\x02\r\n"},
      {"Shift_JIS with a control", kShiftJis + "\x01\x02", kCodePageUtf8,
       nullptr, "日本語のテキスト\x01\x02\r\n"},
      {"UTF-32LE with its mark", Utf32(U"\uFEFF日本\r\nA\U0001F600", false),
       kCodePageUtf8, nullptr, "日本\r\nA\U0001F600\r\n"},
      {"UTF-32BE with its mark, a cut last unit",
       Utf32(U"\uFEFFAb", true) + std::string(1, '\0'), kCodePageUtf8, nullptr,
       "Ab\uFFFD\r\n"},
      // A damaged UTF-8 file is still UTF-8.
      {"UTF-8 cut in its last character", "日本語の" + std::string("\xE8\xAA"),
       kCodePageUtf8, nullptr, "日本語の\uFFFD\uFFFD\r\n"},
      {"UTF-8 with stray bytes",
       "Grüße aus München!\x80 Wir haben die Dateien geprüft, alles ist in "
       "Ordnung. テストは完了しました。\xFF Vielen Dank.",
       kCodePageShiftJis, nullptr,
       "Grüße aus München!\uFFFD Wir haben die Dateien geprüft, alles ist in "
       "Ordnung. テストは完了しました。\uFFFD Vielen Dank.\r\n"},
      // こんにちは: ん is A4 F3, a lead byte of Shift_JIS's user-defined rows.
      {"EUC-JP with ん", "\xA4\xB3\xA4\xF3\xA4\xCB\xA4\xC1\xA4\xCF",
       kCodePageUtf8, nullptr, "こんにちは\r\n"},
      // 0x80 and 0xFF start no character anywhere.
      {"valid in none, UTF-8 locale", "a\x80\xFFz", kCodePageUtf8, nullptr,
       "a\uFFFD\uFFFDz\r\n"},
      {"valid in none, Shift_JIS locale", kShiftJis.substr(0, 4) + "\x80",
       kCodePageShiftJis, nullptr, "日本\uFFFD\r\n"},
      // A4 A2 is ､｢ in Shift_JIS and あ in EUC-JP: kana are likelier than
      // half-width katakana.
      {"valid in Shift_JIS and EUC-JP", "\xA4\xA2", kCodePageUtf8, nullptr,
       "あ\r\n"},
      // C3 A9 is é in UTF-8 and ﾃｩ in Shift_JIS: UTF-8 comes first.
      {"valid in UTF-8 and Shift_JIS", "\xC3\xA9", kCodePageShiftJis, nullptr,
       "é\r\n"},
      {"named EUC-JP", "\xA4\xA2", kCodePageUtf8, "euc-jp", "あ\r\n"},
      {"named UTF-16BE, no mark", Utf16(u"日本", true), kCodePageUtf8,
       "UTF-16BE", "日本\r\n"},
      {"named Shift_JIS: a UTF-8 mark is text", "\xEF\xBB\xBF", kCodePageUtf8,
       "SJIS", "\uFFFDｻｿ\r\n"},
      {"unknown name: detected", "\xA4\xA2", kCodePageUtf8, "NO-SUCH-SET",
       "あ\r\n"},
      // Any set iconv knows, by any of its names.
      {"named KOI8-R", "\xD0\xD2\xC9\xD7\xC5\xD4", kCodePageUtf8, "KOI8-R",
       "привет\r\n"},
      {"named windows-1252", "caf\xE9 \x80", kCodePageUtf8, "windows-1252",
       "café €\r\n"},
      {"named ISO-8859-1", "caf\xE9", kCodePageUtf8, "iso-8859-1", "café\r\n"},
      {"named by number", "\xEF\xF0\xE8", kCodePageUtf8, "1251", "при\r\n"},
      {"named by an iconv name only", "\xE9", kCodePageUtf8, "LATIN-9",
       "é\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownText(c.file, c.locale, c.named), c.shown) << c.what;
}

// Every name iconv has for UTF-16 or UTF-32, "//IGNORE" or "//TRANSLIT"
// after it or not, reads the text whole, in the name's byte order; named
// without an order, in the order the text shows. No unit above U+10FFFF
// is a character.
TEST(FileEncodingTest, EachNameOfUtf16AndUtf32ReadsTheTextWhole) {
  const std::u16string text16 = u"A日\U0001F600\r\nz";
  const std::u32string text32 = U"A日\U0001F600\r\nz";
  const std::string shown = "A日\U0001F600\r\nz\r\n";
  const struct {
    const char* name;
    std::string file;
    std::string shown;
  } cases[] = {
      {"UTF16LE", Utf16(text16, false), shown},
      {"UTF-16LE//IGNORE", Utf16(text16, false), shown},
      {"UNICODELITTLE", Utf16(text16, false), shown},
      {"UNICODEBIG", Utf16(text16, true), shown},
      {"UCS-2BE", Utf16(text16, true), shown},
      {"UCS-4", Utf32(text32, true), shown},
      {"UCS-4LE", Utf32(text32, false), shown},
      {"UCS-4BE", Utf32(text32, true), shown},
      {"WCHAR_T", Utf32(text32, false), shown},
      {"UTF32LE", Utf32(text32, false), shown},
      {"UTF32BE", Utf32(text32, true), shown},
      {"UTF-32BE//TRANSLIT", Utf32(text32, true), shown},
      // No order named: the mark's, else the NUL bytes', else
      // little-endian; for UTF-32 the order in which the units are
      // characters.
      {"UTF-16", kBe + Utf16(text16, true), shown},
      {"utf-16", kLe + Utf16(text16, false), shown},
      {"UTF-16", Utf16(u"Hello", true), "Hello\r\n"},
      {"UTF-16", Utf16(u"日本語", false), "日本語\r\n"},
      {"UTF-32", Utf32(U"\uFEFF" + text32, true), shown},
      {"UTF-32", Utf32(text32, true), shown},
      {"UTF-32", Utf32(text32, false), shown},
      // What UCS-4 can hold and Unicode cannot: one U+FFFD a unit.
      {"UCS-4", Utf32(U"a\x7FFFFFFF\x110000z", true), "a\uFFFD\uFFFDz\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownText(c.file, kCodePageUtf8, c.name), c.shown) << c.name;
}

// The code page decided for `text` in the locale named `locale`, such as
// "de_DE.UTF-8": its character set and its language's legacy code page.
CodePageId DecidedIn(std::string_view text, std::string_view locale) {
  const CodePageId code_page =
      CodePageOfCharset(locale.substr(locale.find('.') + 1));
  return DecideFileEncoding(text, kUndecided, code_page,
                            LanguageCodePage(locale));
}

// `utf8` in the iconv character set `charset`.
std::string Encoded(const std::string& utf8, const char* charset) {
  IconvConverter converter(charset, "UTF-8");
  EXPECT_TRUE(converter.Opened()) << charset;
  return converter.Convert(utf8, [&](std::string_view rest) {
    ADD_FAILURE() << charset << " lacks a character of " << utf8;
    return IconvConverter::Replacement{{}, rest.size()};
  });
}

// Texts of each language, a word, a line and a page, saved in UTF-8 and in
// the language's legacy sets, each shown exactly as written in every locale
// a user of that language has, and on a Windows of that language.
//
// The hard rows: a two-byte text can be read either way.
// - テスト and other kana in EUC-JP are valid Shift_JIS too, as half-width
//   katakana; a reading that mixes half-width katakana, or gives nothing
//   but them, costs more than kana, so EUC-JP wins.
// - Hangul in code page 949 is valid EUC-JP, as first-level kanji; both
//   readings cost nothing, and the tie goes to the locale's language.
// - "Grüße" or "año" in code page 1252 is valid EUC-JP or Shift_JIS in
//   part; the accented letters read as rare or user-defined kanji, or as no
//   character at all, so 1252 wins.
// - Short UTF-8 words read as a single-byte set give a capital and a sign
//   where a letter was ("Ã©"): a small cost, yet more than UTF-8's none.
TEST(FileEncodingTest, EachLanguageInEachOfItsSetsIsShownAsWritten) {
  const struct {
    const char* language;
    std::vector<std::string> texts;  // A word, a line, a page.
    std::vector<const char*> charsets;
    std::vector<const char*> locales;
  } corpus[] = {
      {"Japanese",
       {"テスト", "ひらがなとカタカナ", "日本語のテキストです。",
        "これは日本語で書かれたページです。\r\n"
        "Windows の設定を開いて、ファイルを保存してください。\r\n"
        "今日は２０２６年１２月１５日、天気は晴れです。\r\n"
        "メモ帳で作ったテキストファイルを表示します。\r\n"
        "さようなら、またね。"},
       {"UTF-8", "CP932", "EUC-JP"},
       {"ja_JP.UTF-8", "ja_JP.SJIS"}},
      {"German",
       {"Grüße", "Grüße aus München, 20 € für die Straße.",
        "Sehr geehrte Damen und Herren,\r\n"
        "vielen Dank für Ihre Nachricht vom 3. März. Die Bestellung über "
        "20 € wird „so schnell wie möglich“ geliefert.\r\n"
        "Mit freundlichen Grüßen aus Köln\r\nJürgen Müller"},
       {"UTF-8", "CP1252"},
       {"de_DE.UTF-8", "de_CH.UTF-8", "en_US.UTF-8"}},
      {"French",
       {"très", "Très bien, à bientôt ; l’été est là « déjà ».",
        "Bonjour à tous,\r\n"
        "J’espère que vous allez bien. Le café coûte 2,50 € à la cafétéria."
        "\r\nNous nous réunirons jeudi prochain à 14 h dans la salle de "
        "réunion.\r\nCordialement,\r\nFrançoise Lefèvre"},
       {"UTF-8", "CP1252"},
       {"fr_FR.UTF-8", "fr_CA.UTF-8", "en_US.UTF-8"}},
      {"Spanish",
       {"año", "¿Dónde está la estación? ¡Mañana!",
        "Estimado señor Núñez:\r\n"
        "Le escribo para confirmar la reunión del miércoles. Según lo "
        "acordado, el precio es de 30 €.\r\n"
        "Atentamente,\r\nMaría José Gómez"},
       {"UTF-8", "CP1252"},
       {"es_ES.UTF-8", "es_MX.UTF-8", "en_US.UTF-8"}},
      // š is F0 in code page 1257, ð in 1252.
      {"Estonian",
       {"vakaši", "Õhtul sõime jäätist ja šokolaadi, öösel sadas lund.",
        "Lugupeetud kolleegid!\r\n"
        "Koosolek toimub kolmapäeval, 17. detsembril kell 10.00 "
        "nõupidamisruumis. Palun andke teada, kas osalete.\r\n"
        "Lugupidamisega\r\nJüri Šmidt"},
       {"UTF-8", "CP1257"},
       {"et_EE.UTF-8"}},
      {"Russian",
       {"Привет", "Съешь же ещё этих мягких французских булок, да выпей чаю.",
        "Уважаемые коллеги!\r\n"
        "Сообщаем, что собрание состоится в среду, 17 декабря, в 10:00.\r\n"
        "Просим подтвердить участие «до пятницы».\r\n"
        "С уважением,\r\nИван Петрович"},
       {"UTF-8", "CP1251"},
       {"ru_RU.UTF-8", "uk_UA.UTF-8"}},
      // The sets of Unix beside Windows' own, which have no « »: read as
      // 1251, a set that swaps the cases gives words of capitals, one that
      // moves the letters gives signs among them.
      {"Russian in the sets of Unix",
       {"Привет", "привет", "Съешь же ещё этих мягких французских булок.",
        "Уважаемые коллеги!\r\n"
        "Сообщаем, что собрание состоится в среду, 17 декабря, в 10:00.\r\n"
        "С уважением,\r\nИван Петрович"},
       {"KOI8-R", "ISO-8859-5"},
       {"ru_RU.UTF-8", "uk_UA.UTF-8"}},
      {"Ukrainian",
       {"Привіт", "Їжак ґелґоче, а в Києві є їжа.",
        "Шановні колеги!\r\n"
        "Повідомляємо, що збори відбудуться в середу о 10:00.\r\n"
        "З повагою,\r\nІван Петренко"},
       {"UTF-8", "CP1251", "KOI8-U"},
       {"uk_UA.UTF-8"}},
      {"Polish",
       {"Domyślne", "Zażółć gęślą jaźń, proszę.",
        "Szanowni Państwo,\r\n"
        "uprzejmie informujemy, że spotkanie odbędzie się w środę.\r\n"
        "Z poważaniem,\r\nŁukasz Wiśniewski"},
       {"UTF-8", "CP1250"},
       {"pl_PL.UTF-8"}},
      {"Greek",
       {"Καλημέρα", "Γειά σου Κόσμε! Η Ελλάδα είναι όμορφη.",
        "Αγαπητοί φίλοι,\r\n"
        "Σας ευχαριστούμε για το μήνυμά σας. Η συνάντηση θα γίνει την "
        "Τετάρτη στις 10:00.\r\nΜε εκτίμηση,\r\nΓιώργος Παπαδόπουλος"},
       {"UTF-8", "CP1253"},
       {"el_GR.UTF-8"}},
      {"Arabic",
       {"الاتّصال", "الوكيل لا يستجيب، حاول مرة أخرى.",
        "السادة الكرام،\r\n"
        "نشكركم على رسالتكم المؤرخة في 15 ديسمبر. سيُعقد الاجتماع يوم "
        "الأربعاء في تمام الساعة العاشرة.\r\n"
        "مع خالص التحية،\r\nأحمد محمود"},
       {"UTF-8", "CP1256"},
       {"ar_SA.UTF-8", "ar_EG.UTF-8"}},
      {"Arabic in ISO-8859-6",
       {"مرور", "ضغط TIFF لا يشير إلى مرمّز صحيح."},
       {"ISO-8859-6"},
       {"ar_SA.UTF-8", "ar_EG.UTF-8"}},
      {"Thai",
       {"ภาษาไทย", "สวัสดีครับ ยินดีที่ได้รู้จัก",
        "เรียนทุกท่าน\r\n"
        "การประชุมจะจัดขึ้นในวันพุธที่ ๑๗ ธันวาคม เวลา ๑๐.๐๐ น.\r\n"
        "ขอบคุณครับ\r\nสมชาย ใจดี"},
       {"UTF-8", "CP874"},
       {"th_TH.UTF-8"}},
      {"Simplified Chinese",
       {"中文", "我们今天去公园散步，天气很好。",
        "各位同事：\r\n"
        "下周三上午十点在会议室召开全体会议，请准时参加。\r\n"
        "如有问题，请与我联系。\r\n谢谢！\r\n王明"},
       {"UTF-8", "GBK"},
       {"zh_CN.UTF-8"}},
      {"Traditional Chinese",
       {"中文", "我們今天去公園散步，天氣很好。",
        "各位同事：\r\n"
        "下週三上午十點在會議室召開全體會議，請準時參加。\r\n"
        "如有問題，請與我聯繫。\r\n謝謝！\r\n王明"},
       {"UTF-8", "BIG5"},
       {"zh_TW.UTF-8"}},
      {"Korean",
       {"한국어", "안녕하세요, 만나서 반갑습니다.",
        "안녕하세요 여러분,\r\n"
        "다음 주 수요일 오전 10시에 회의실에서 회의가 있습니다.\r\n"
        "참석 여부를 알려 주세요.\r\n감사합니다.\r\n김민수"},
       {"UTF-8", "CP949"},
       {"ko_KR.UTF-8"}},
  };
  for (const auto& language : corpus) {
    for (const std::string& text : language.texts) {
      for (const char* charset : language.charsets) {
        const std::string file = Encoded(text, charset);
        for (const char* locale : language.locales) {
          const CodePageId decided = DecidedIn(file, locale);
          EXPECT_EQ(CodePageToUtf8(file, decided), text)
              << language.language << " in " << charset << ", " << locale
              << ", decided " << decided;
          // Windows decides alike, its ANSI code page the language's.
          const CodePageId ansi = LanguageCodePage(locale);
          const CodePageId on_windows =
              DecideEncoding(file, kUndecided, ansi, ansi, IconvCheck());
          EXPECT_EQ(CodePageToUtf8(file, on_windows), text)
              << language.language << " in " << charset << ", code page "
              << ansi << ", decided " << on_windows;
        }
      }
    }
  }
}

// What a character is to the decision, from its general category and its
// script as ICU has them: a control is no text; a spacing accent that
// Unicode counts as a letter (ˆ ˇ) is a sign; the invisible format
// characters go with punctuation, as they stand between letters. The
// pilcrow ¶ is a sign: no text writes it inside a word.
CharKind KindByCategory(char32_t c) {
  if (c == 0xB6) return CharKind::kSymbol;
  UErrorCode error = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &error);
  const auto category = static_cast<UCharCategory>(u_charType(c));
  switch (category) {
    case U_CONTROL_CHAR:
      return CharKind::kInvalid;
    case U_NON_SPACING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_ENCLOSING_MARK:
      return CharKind::kMark;
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER: {
      if (category == U_MODIFIER_LETTER && script == USCRIPT_COMMON)
        return CharKind::kSymbol;
      const bool upper = u_isupper(static_cast<UChar32>(c));
      if (script == USCRIPT_GREEK)
        return upper ? CharKind::kGreekUpper : CharKind::kGreekLower;
      if (script == USCRIPT_CYRILLIC)
        return upper ? CharKind::kCyrillicUpper : CharKind::kCyrillicLower;
      if (script == USCRIPT_LATIN || script == USCRIPT_COMMON)
        return upper ? CharKind::kLatinUpper : CharKind::kLatinLower;
      return CharKind::kOtherLetter;
    }
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_SPACE_SEPARATOR:
    case U_CURRENCY_SYMBOL:
    case U_FORMAT_CHAR:
      return CharKind::kPunctuation;
    default:
      return CharKind::kSymbol;
  }
}

// Every set is a candidate in every locale: in one that names no language
// a text in a legacy set is shown as written too, and the sets of one
// script are told apart by the pairs of letters their languages have
// (ISO-8859-2 from 1250, KOI8-R from 1251), in that locale and in the
// language's own.
TEST(FileEncodingTest,
     ALegacySetIsShownAsWrittenWhereTheLocaleNamesNoLanguage) {
  const struct {
    std::string text;
    std::vector<const char*> charsets;
    const char* locale;  // The language's own.
  } cases[] = {
      {"paramètres", {"CP1252", "ISO-8859-1"}, "fr_FR.UTF-8"},
      {"Très bien, à bientôt ; l’été est là.", {"CP1252"}, "fr_FR.UTF-8"},
      {"Grüße aus München, 20 € für die Straße.", {"CP1252"}, "de_DE.UTF-8"},
      // œ is ½ in 1252, a sign between letters.
      {"Le cœur a ses raisons.", {"ISO-8859-15"}, "fr_FR.UTF-8"},
      {"¿Dónde está la estación? ¡Mañana!",
       {"CP1252", "ISO-8859-1"},
       "es_ES.UTF-8"},
      // Nor is a letter alone as a word, in text otherwise ASCII.
      {"Vero se o expr1 o expr2 è vera.",
       {"CP1252", "ISO-8859-1"},
       "it_IT.UTF-8"},
      {"È necessario specificare un termine.", {"CP1252"}, "it_IT.UTF-8"},
      // A letter at the start of an ASCII word is no stray byte.
      {"überspringen", {"CP1252", "ISO-8859-1"}, "de_DE.UTF-8"},
      {"-m Nur Modifikationszeit ändern", {"CP1252"}, "de_DE.UTF-8"},
      {"Átlagos", {"CP1250", "ISO-8859-2"}, "hu_HU.UTF-8"},
      {"Zażółć gęślą jaźń, proszę.", {"CP1250", "ISO-8859-2"}, "pl_PL.UTF-8"},
      // ś in ISO-8859-2 is ¶ in 1250, a sign inside a word.
      {"wejściem", {"ISO-8859-2"}, "pl_PL.UTF-8"},
      {"Wyświetla informacje o wersji.", {"ISO-8859-2"}, "pl_PL.UTF-8"},
      {"Příliš žluťoučký kůň úpěl ďábelské ódy.",
       {"CP1250", "ISO-8859-2"},
       "cs_CZ.UTF-8"},
      {"Съешь же ещё этих мягких французских булок, да выпей чаю.",
       {"CP1251", "KOI8-R", "ISO-8859-5"},
       "ru_RU.UTF-8"},
      {"Γειά σου Κόσμε! Η Ελλάδα είναι όμορφη.", {"CP1253"}, "el_GR.UTF-8"},
      {"Ağaç işleri için güzel şeyler yapıldı.", {"CP1254"}, "tr_TR.UTF-8"},
      {"שלום עולם, מה שלומך היום?", {"CP1255"}, "he_IL.UTF-8"},
      {"الوكيل لا يستجيب، حاول مرة أخرى.", {"CP1256"}, "ar_EG.UTF-8"},
      // Words whose bytes pair up into ideographs or Hangul of a double-byte
      // set (幸勺旁 in GBK, 햐필圃햐 in UHC), but seldom into common ones.
      {"привет", {"KOI8-R"}, "ru_RU.UTF-8"},
      {"الاتّصال", {"CP1256"}, "ar_EG.UTF-8"},
      {"Ačiū, labai gražus žiedas.", {"CP1257"}, "lt_LT.UTF-8"},
      {"สวัสดีครับ ยินดีที่ได้รู้จัก", {"CP874"}, "th_TH.UTF-8"},
      // Hangul is kanji in EUC-JP too, at no cost either way.
      {"안녕하세요, 만나서 반갑습니다.", {"CP949"}, "ko_KR.UTF-8"},
  };
  for (const auto& c : cases)
    for (const char* charset : c.charsets) {
      const std::string file = Encoded(c.text, charset);
      for (const char* locale : {"C.UTF-8", c.locale})
        EXPECT_EQ(CodePageToUtf8(file, DecidedIn(file, locale)), c.text)
            << charset << ", " << locale;
    }
}

// What settles a tie, in the language's own locale. Where a word reads as
// well in a set of Unix beside the language's code page as in a set every
// text is tried in (Arabic in ISO-8859-6 is kanji in EUC-JP, Russian in
// KOI8-R is valid Shift_JIS), the language's set wins. Of two single-byte
// sets that read it at the same cost, the one whose languages write its
// letters side by side more often (ž in ISO-8859-2 is ľ in 1250, which
// Croatian never writes and Slovak seldom before n).
TEST(FileEncodingTest, WhatSettlesATie) {
  const struct {
    const char* text;
    const char* charset;
    const char* locale;
  } cases[] = {
      {"تقبل", "ISO-8859-6", "ar_EG.UTF-8"},
      {"الجيبوتي", "ISO-8859-6", "ar_EG.UTF-8"},
      {"موسع", "ISO-8859-6", "ar_EG.UTF-8"},
      {"мандат", "KOI8-R", "ru_RU.UTF-8"},
      {"predložak", "ISO-8859-2", "hr_HR.UTF-8"},
      {"pružaju", "ISO-8859-2", "hr_HR.UTF-8"},
      {"možno", "ISO-8859-2", "sk_SK.UTF-8"},
  };
  for (const auto& c : cases) {
    const std::string file = Encoded(c.text, c.charset);
    EXPECT_EQ(CodePageToUtf8(file, DecidedIn(file, c.locale)), c.text)
        << c.charset << ", " << c.locale;
  }
}

// In a text that is otherwise ASCII or UTF-8, a stray byte or a cut last
// character is one U+FFFD in every locale: never the character after it,
// never the reading of the whole text. The texts as the reader hands them
// on, the last line ended.
TEST(FileEncodingTest, AStrayByteOrACutCharacterDamagesItselfAlone) {
  const std::vector<const char*> western = {"C.UTF-8", "de_DE.UTF-8",
                                            "en_US.UTF-8", "fr_FR.UTF-8"};
  const struct {
    const char* what;
    std::string text;
    std::vector<const char*> locales;
    std::string shown;
  } cases[] = {
      {"UTF-8 cut in its last character",
       "Grüße aus München! Bitte beachten. \xC3\r\n", western,
       "Grüße aus München! Bitte beachten. \uFFFD\r\n"},
      {"UTF-8 with a stray byte", "Grüße aus München!\x93 Bitte beachten.\r\n",
       western, "Grüße aus München!\uFFFD Bitte beachten.\r\n"},
      {"French UTF-8 with a stray byte", "Très bien, à bientôt\xA0!\r\n",
       western, "Très bien, à bientôt\uFFFD!\r\n"},
      // A byte alone as a word is a letter in ASCII text, but a stray byte
      // where the text holds UTF-8, before it or after it.
      {"UTF-8 with a stray byte alone as a word", "Grüße \xE8 aus\r\n", western,
       "Grüße \uFFFD aus\r\n"},
      {"a stray byte alone as a word before UTF-8", "\xE8 Grüße aus\r\n",
       western, "\uFFFD Grüße aus\r\n"},
      // A byte that reads as a letter beside "(" is no word of one letter.
      {"UTF-8 of every fault",
       "\xC3\x28 \xED\xA0\x80 \xC0\xAF \xC3\xA9\r\n",
       {"C.UTF-8"},
       "\uFFFD( \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD é\r\n"},
      // 82 62 is Ｃ in Shift_JIS: a byte alone before a letter does not
      // take the letter.
      {"a stray byte in ASCII",
       "The quick \x82"
       "brown fox\r\n",
       {"C.UTF-8"},
       "The quick \uFFFDbrown fox\r\n"},
      // Where the language's code page is 1252, the byte is its ‚.
      {"a 1252 byte in ASCII",
       "The quick \x82"
       "brown fox\r\n",
       {"de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
       "The quick ‚brown fox\r\n"},
      {"1252 quotes in English",
       "It\x92s \x93"
       "fine\x94.\r\n",
       {"en_US.UTF-8", "de_DE.UTF-8"},
       "It’s “fine”.\r\n"},
      // A Japanese user's sets read as they always have: the byte pair is
      // Ｃ, and Shift_JIS text is Shift_JIS.
      {"a Shift_JIS pair in ASCII, Japanese",
       "The quick \x82"
       "brown fox\r\n",
       {"ja_JP.UTF-8", "ja_JP.SJIS"},
       "The quick Ｃrown fox\r\n"},
      {"Shift_JIS, Japanese",
       kShiftJis + "\r\nA\r\n",
       {"ja_JP.UTF-8", "ja_JP.SJIS"},
       kJapanese + "\r\nA\r\n"},
      // テスト: every second byte an ASCII letter, kana beside kana.
      {"Shift_JIS kana with letters for second bytes",
       "\x83\x65\x83\x58\x83\x67 OK\r\n", western, "テスト OK\r\n"},
  };
  for (const auto& c : cases)
    for (const char* locale : c.locales)
      EXPECT_EQ(CodePageToUtf8(c.text, DecidedIn(c.text, locale)), c.shown)
          << c.what << ", " << locale;
}

// Each single-byte code page's table in the registry says of each byte
// above ASCII what iconv reads it as: a byte iconv cannot convert is no
// character; a table one byte short or long gives every byte after the
// slip its neighbour's kind, and fails here.
TEST(FileEncodingTest, EachSingleByteTableSaysWhatIconvReadsEachByteAs) {
  std::size_t tables = 0;
  for (const CharacterSet& set : CharacterSets()) {
    if (set.reading != ByteReading::kSingleByte) continue;
    ++tables;
    const std::string charset = NameOfCodePage(set.id);
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
      IconvConverter converter("UTF-32LE", charset.c_str());
      ASSERT_TRUE(converter.Opened()) << charset;
      bool converted = true;
      const std::string unit = converter.Convert(
          std::string(1, static_cast<char>(byte)), [&](std::string_view rest) {
            converted = false;
            return IconvConverter::Replacement{{}, rest.size()};
          });
      char32_t c = 0;
      for (std::size_t i = 0; i < unit.size() && i < 4; ++i)
        c |= static_cast<char32_t>(static_cast<unsigned char>(unit[i]))
             << (8 * i);
      const CharKind expected = converted && unit.size() == 4
                                    ? KindByCategory(c)
                                    : CharKind::kInvalid;
      EXPECT_EQ(static_cast<int>(KindOfClass(set.classes[byte - 0x80])),
                static_cast<int>(expected))
          << charset << " byte 0x" << std::hex << byte << ", U+" << c;
    }
  }
  EXPECT_GT(tables, 0u);
}

TEST(FileEncodingTest, StandardErrorGetsTheLocalesCharacterSet) {
  const struct {
    std::string text;
    CodePageId code_page;
    CodePageId locale;
    std::string written;
  } cases[] = {
      {"日本語のテキスト", kCodePageUtf8, kCodePageShiftJis, kShiftJis},
      {"日本語のテキスト", kCodePageUtf8, kCodePageUtf8, "日本語のテキスト"},
      {kShiftJis, kCodePageShiftJis, kCodePageUtf8, "日本語のテキスト"},
      {"\xcf\xf0\xe8\xe2\xe5\xf2", 1251, kCodePageUtf8, "Привет"},
      // Shift_JIS has no é, no emoji and no U+FFFD: each is one "?".
      {"café \U0001F600\uFFFD.", kCodePageUtf8, kCodePageShiftJis, "caf? ??."},
      {"a\xff", kCodePageUtf8, kCodePageShiftJis, "a?"},
      // In a Shift_JIS locale its own text goes as it is, bad bytes too.
      {"\x82\xa0\xff", kCodePageShiftJis, kCodePageShiftJis, "\x82\xa0\xff"},
  };
  for (const auto& c : cases) {
    std::string written;
    WriteInLocale(c.text, c.code_page, c.locale,
                  [&](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, c.written) << testing::PrintToString(c.text);
  }
}

// A user's value echoed in a warning: one spelling for every echo, as a
// title spells it. Controls are spelled, never let act; what the locale can
// write goes as it is; a byte the locale does not define is U+FFFD, and
// what its set lacks "?".
TEST(FileEncodingTest, AWarningEchoesAValueByOneRule) {
  const struct {
    std::string line;
    CodePageId locale;
    std::string written;
  } cases[] = {
      {"v=\x1b]0;x\a\x7f", kCodePageUtf8, "v=^[]0;x^G^?\n"},
      {"v=\xc2\x9b"
       "2J",
       kCodePageUtf8, "v=M-^[2J\n"},  // C1 CSI
      {"v=\xd9\xa3 \xc3\xa9", kCodePageUtf8, "v=\xd9\xa3 \xc3\xa9\n"},
      {"v=\xff.", kCodePageUtf8, "v=\uFFFD.\n"},
      {"v=\x1b"
       "a\x82\xa0\xb1",
       kCodePageShiftJis, "v=^[a\x82\xa0\xb1\n"},
      {"v=\xa0\x82", kCodePageShiftJis, "v=??\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WarningInLocale(c.line, c.locale), c.written)
        << testing::PrintToString(c.line);
}

// A large text in another set goes out converted a piece at a time: no
// piece is anywhere near the whole.
TEST(FileEncodingTest, StandardErrorGetsALargeTextInPieces) {
  const std::string line = "\xcf\xf0\xe8\xe2\xe5\xf2\r\n";  // CP1251
  std::string text;
  while (text.size() < (8u << 20)) text += line;
  for (const CodePageId locale : {kCodePageUtf8, kCodePageShiftJis}) {
    std::size_t total = 0, largest = 0, lines = 0;
    WriteInLocale(text, 1251, locale, [&](std::string_view piece) {
      total += piece.size();
      largest = std::max(largest, piece.size());
      for (const char byte : piece) lines += byte == '\n';
    });
    EXPECT_EQ(lines, text.size() / line.size());
    EXPECT_GT(total, text.size());  // Each Cyrillic letter takes two bytes.
    EXPECT_LE(largest, text.size() / 4);
  }
}

// A text that already is UTF-8 is shown where it lies: a file of 100 MB
// is then held once. Any other is converted, once, and shown from the
// copy; so is UTF-8 with a byte that is not.
TEST(FileEncodingTest, ValidUtf8IsHandedOverWhereItLies) {
  const struct {
    std::string text;
    CodePageId code_page;
    std::string shown;
    bool copied;
  } cases[] = {
      {"日本語のテキスト\r\n", kCodePageUtf8, "日本語のテキスト\r\n", false},
      {"", kCodePageUtf8, "", false},
      {"a\xff"
       "b",
       kCodePageUtf8, "a\uFFFDb", true},
      {kShiftJis, kCodePageShiftJis, "日本語のテキスト", true},
  };
  for (const auto& c : cases) {
    std::string converted;
    const std::string_view shown = Utf8View(c.text, c.code_page, converted);
    EXPECT_EQ(shown, c.shown) << c.text;
    EXPECT_EQ(shown.data() != c.text.data(), c.copied) << c.text;
  }
}

std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST(FileEncodingTest, BadBytesBecomeReplacementCharactersAndNothingIsLost) {
  const struct {
    std::string bytes;
    CodePageId code_page;
    std::string shown;
  } cases[] = {
      {"abc", kCodePageUtf8, "abc"},
      {"caf\xC3\xA9", kCodePageUtf8, "café"},
      {"a\xFF"
       "b",
       kCodePageUtf8,
       "a\xEF\xBF\xBD"
       "b"},
      {"a\xC3", kCodePageUtf8, "a\xEF\xBF\xBD"},  // Cut short.
      {"\xED\xA0\x80", kCodePageUtf8, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xAF", kCodePageUtf8, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // Overlong.
      {"\x82\xA0\xB1", kCodePageShiftJis, "あｱ"},
      {"\x83\x5C", kCodePageShiftJis, "ソ"},
      {"a\\b", kCodePageShiftJis, "a\\b"},
      {"a\x82", kCodePageShiftJis, "a\xEF\xBF\xBD"},  // Lead byte last.
      {"\xA0z", kCodePageShiftJis, "\xEF\xBF\xBDz"},
      {"\x82\x20x", kCodePageShiftJis, "\xEF\xBF\xBD x"},
      // Code pages 1255 and 1258 hold a letter back for a mark that may
      // follow it: the last one is not lost. שלום, Việt.
      {"\xF9\xEC\xE5\xED", 1255, "שלום"},
      {"Vi\xEA\xF2t", 1258, "Việt"},
      // Longer than the converter writes at a time: nothing is lost or
      // doubled where one piece ends and the next begins.
      {Repeated("\x82\xA0", 1 << 20) + "\xA0", kCodePageShiftJis,
       Repeated("あ", 1 << 20) + "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodePageToUtf8(c.bytes, c.code_page), c.shown)
        << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace vosperin
