#include "platform/linux/box/ButtonTranslations.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "encoding/Utf16.h"

namespace vosperin {
namespace {

// The build gives the folder Qt's own translations are installed in (the
// one QLibraryInfo reports).
#ifndef VOSPERIN_QT_TRANSLATIONS
#define VOSPERIN_QT_TRANSLATIONS "/usr/share/qt6/translations"
#endif

// The layout of a .qm file: a magic number, then sections of a tag byte
// and a 32-bit big-endian length; the messages section holds records of
// tagged fields, each record closed by kEnd.
constexpr unsigned char kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF,
                                      0x9C, 0x95, 0xCD, 0x21, 0x1C, 0xBF,
                                      0x60, 0xA1, 0xBD, 0xDD};
constexpr unsigned char kMessagesSection = 0x69;
enum FieldTag : unsigned char {
  kEnd = 1,
  kSourceText16 = 2,
  kTranslation = 3,
  kContext16 = 4,
  kObsolete1 = 5,  // Four bytes, no length.
  kSourceText = 6,
  kContext = 7,
  kComment = 8,
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return position_ >= bytes_.size(); }
  bool Byte(unsigned char* value) {
    if (AtEnd()) return false;
    *value = static_cast<unsigned char>(bytes_[position_++]);
    return true;
  }
  bool Word(std::uint32_t* value) {
    if (bytes_.size() - position_ < 4) return false;
    *value = 0;
    for (int i = 0; i < 4; ++i)
      *value = *value << 8 | static_cast<unsigned char>(bytes_[position_++]);
    return true;
  }
  bool Bytes(std::uint32_t size, std::string_view* value) {
    if (bytes_.size() - position_ < size) return false;
    *value = bytes_.substr(position_, size);
    position_ += size;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// The language and territory of a locale name: "de_DE.UTF-8@euro" gives
// "de_DE".
std::string_view LanguageAndTerritory(std::string_view locale) {
  return locale.substr(0, locale.find_first_of(".@"));
}

}  // namespace

std::map<QtMessageKey, std::string> ReadQtCatalog(
    const std::string& path, std::initializer_list<std::string_view> contexts) {
  std::map<QtMessageKey, std::string> messages;
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)),
                          std::istreambuf_iterator<char>());
  if (bytes.size() < sizeof kMagic ||
      bytes.compare(0, sizeof kMagic, reinterpret_cast<const char*>(kMagic),
                    sizeof kMagic) != 0)
    return messages;

  Reader sections(std::string_view(bytes).substr(sizeof kMagic));
  std::string_view section;
  for (;;) {
    unsigned char tag;
    std::uint32_t size;
    if (!sections.Byte(&tag) || !sections.Word(&size) ||
        !sections.Bytes(size, &section))
      return messages;
    if (tag == kMessagesSection) break;
  }

  Reader fields(section);
  std::string_view record_context, source, translation;
  bool translated = false;
  unsigned char tag;
  while (fields.Byte(&tag)) {
    std::uint32_t size = 0;
    std::string_view value;
    switch (tag) {
      case kEnd:
        // Translations are UTF-16, big-endian.
        for (std::string_view wanted : contexts)
          if (record_context == wanted && translated)
            messages.emplace(
                QtMessageKey(std::string(record_context), std::string(source)),
                Utf8FromUtf16(translation, ByteOrder::kBigEndian));
        record_context = source = translation = std::string_view();
        translated = false;
        break;
      case kObsolete1:
        if (!fields.Word(&size)) return messages;
        break;
      case kTranslation:
        if (!fields.Word(&size)) return messages;
        // A null translation has the length 0xFFFFFFFF and no bytes.
        if (size == 0xFFFFFFFFu) break;
        if (!fields.Bytes(size, &value)) return messages;
        // Plural forms follow the first; the first is the one used.
        if (!translated) translation = value;
        translated = true;
        break;
      case kSourceText16:
      case kContext16:
      case kSourceText:
      case kContext:
      case kComment:
        if (!fields.Word(&size) || !fields.Bytes(size, &value)) return messages;
        if (tag == kSourceText) source = value;
        if (tag == kContext) record_context = value;
        break;
      default:
        return messages;  // Not a field this reader knows: stop here.
    }
  }
  return messages;
}

ButtonCaptions ButtonCaptionsFor(std::string_view locale,
                                 const std::string& folder) {
  ButtonCaptions captions = CaptionsIn(ButtonLanguage::kEnglish);
  const std::string_view language_territory = LanguageAndTerritory(locale);
  if (language_territory.empty() || language_territory == "C" ||
      language_territory == "POSIX")
    return captions;

  // As Qt looks a catalog up: language and territory, then language alone.
  const std::string full(language_territory);
  std::map<QtMessageKey, std::string> messages;
  for (const std::string& name : {full, full.substr(0, full.find('_'))}) {
    messages = ReadQtCatalog(folder + "/qtbase_" + name + ".qm",
                             {"QPlatformTheme", "QWizard"});
    if (!messages.empty()) break;
  }
  for (const ButtonWording& row : kButtonWordings) {
    const auto found = messages.find({row.qt_context, row.qt_source});
    if (found != messages.end() && !found->second.empty())
      captions[row.id] = found->second;
  }
  return captions;
}

std::string QtTranslationsFolder() { return VOSPERIN_QT_TRANSLATIONS; }

}  // namespace vosperin
