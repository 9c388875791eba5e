// The buttons' captions in the user's language. A Japanese locale keeps the
// captions of the Japanese Windows message box; any other language takes
// Qt's own translations of its standard buttons (qtbase_<language>.qm, the
// catalogs the Qt box would load), read here without Qt so that the
// terminal box needs no toolkit. English where no catalog is installed.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_BUTTONTRANSLATIONS_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_BUTTONTRANSLATIONS_H_

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/linux/box/BoxModel.h"

namespace vosperin {

/// The folder Qt's own translations are installed in.
std::string QtTranslationsFolder();

/// The captions for `locale` (such as "de_DE.UTF-8") from the Qt catalogs
/// in `folder`: qtbase_de_DE.qm, else qtbase_de.qm; English for what they
/// do not translate.
ButtonCaptions ButtonCaptionsFor(std::string_view locale,
                                 const std::string& folder);

/// A message of a Qt catalog: its context and its source text.
using QtMessageKey = std::pair<std::string, std::string>;

/// The translated messages of `contexts` in a Qt catalog (.qm), each to its
/// first translation in UTF-8. Empty when the file cannot be read or is no
/// catalog; a damaged catalog gives what was read before the damage.
std::map<QtMessageKey, std::string> ReadQtCatalog(
    const std::string& path, std::initializer_list<std::string_view> contexts);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_BUTTONTRANSLATIONS_H_
