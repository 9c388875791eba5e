#include "platform/linux/StandardError.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "encoding/TextRules.h"
#include "platform/linux/FileEncoding.h"
#include "platform/linux/box/BoxModel.h"

namespace vosperin {
namespace {

class StandardErrorBackend : public BoxBackend {
 public:
  explicit StandardErrorBackend(CodePageId locale) : locale_(locale) {}

  void SetApplicationTitle(const std::string&) override {}
  // A box with nothing to ask but OK has done its job once its text is
  // written. A question cannot be answered.
  std::int32_t ShowMessageBox(const BoxRequest& box) override {
    WriteRequestToStandardError(box, locale_);
    const std::vector<BoxButton>& buttons = box.model.buttons;
    if (buttons.size() == 1 && buttons[0].id == kIdOk) return kIdOk;
    return kNobodyToAsk;
  }
  std::int32_t RefuseMessageBox(const BoxRequest& box) override {
    WriteRequestToStandardError(box, locale_);
    return 0;
  }
  // Nothing waits for an answer.
  std::int32_t ShowErrorForm(const BoxRequest& form) override {
    WriteRequestToStandardError(form, locale_);
    return kIdOk;
  }
  std::int32_t ShowFailureBox(const BoxRequest& report) override {
    WriteRequestToStandardError(report, locale_);
    return kIdOk;
  }
  bool DrawsUtf8() const override { return false; }

 private:
  CodePageId locale_;
};

class AlsoToStandardErrorBackend : public BoxBackend {
 public:
  AlsoToStandardErrorBackend(std::unique_ptr<BoxBackend> shown,
                             CodePageId locale)
      : shown_(std::move(shown)), locale_(locale) {}

  void SetApplicationTitle(const std::string& title) override {
    shown_->SetApplicationTitle(title);
  }
  std::int32_t ShowMessageBox(const BoxRequest& box) override {
    return shown_->ShowMessageBox(box);
  }
  std::int32_t RefuseMessageBox(const BoxRequest& box) override {
    return shown_->RefuseMessageBox(box);
  }
  std::int32_t ShowErrorForm(const BoxRequest& form) override {
    WriteRequestToStandardError(form, locale_);
    return shown_->ShowErrorForm(form);
  }
  std::int32_t ShowFailureBox(const BoxRequest& report) override {
    WriteRequestToStandardError(report, locale_);
    return shown_->ShowFailureBox(report);
  }
  void SetLostBoxStatuses(std::function<int(std::int32_t)> after_box,
                          int after_failure) override {
    shown_->SetLostBoxStatuses(std::move(after_box), after_failure);
  }
  bool DrawsUtf8() const override { return shown_->DrawsUtf8(); }

 private:
  std::unique_ptr<BoxBackend> shown_;
  CodePageId locale_;
};

}  // namespace

void WriteForStandardError(std::string_view text, bool to_terminal,
                           CodePageId code_page, const TextSink& write) {
  if (!to_terminal) {
    // To a stream only the line ends change: the spans between CRs go as
    // they are.
    std::size_t from = 0;
    for (std::size_t cr; (cr = text.find('\r', from)) != text.npos;
         from = cr + 1) {
      write(text.substr(from, cr - from));
      if (cr + 1 == text.size() || text[cr + 1] != '\n') write("\n");
    }
    write(text.substr(from));
    return;
  }
  // A file's bytes must not drive the terminal: "^[" for ESC, between the
  // line ends and tabs, which stay.
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsLineBreak(static_cast<unsigned char>(text[i])) &&
        text[i] != '\t')
      continue;
    write(SpelledControls(text.substr(from, i - from),
                          code_page == kCodePageUtf8));
    from = i + 1;
    if (i == text.size()) break;
    if (text[i] != '\r') {
      write(text.substr(i, 1));
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      // Lines end at CR, CR LF or LF on the screen; one LF each on a stream.
      write("\n");
    }
  }
}

StandardErrorWriter::StandardErrorWriter(bool to_terminal, CodePageId code_page,
                                         TextSink write)
    : to_terminal_(to_terminal),
      code_page_(code_page),
      write_(std::move(write)) {}

void StandardErrorWriter::operator()(std::string_view piece) {
  if (piece.empty()) return;
  if (after_cr_ && piece.front() == '\n') piece.remove_prefix(1);
  after_cr_ = !piece.empty() && piece.back() == '\r';
  WriteForStandardError(piece, to_terminal_, code_page_, write_);
}

std::string TextForStandardError(std::string_view text, bool to_terminal,
                                 CodePageId code_page) {
  std::string out;
  out.reserve(text.size() + 1);
  WriteForStandardError(text, to_terminal, code_page,
                        [&](std::string_view piece) { out += piece; });
  if (out.empty() || out.back() != '\n') out += '\n';
  return out;
}

void WriteRequestToStandardError(const BoxRequest& request, CodePageId locale) {
  // Written a piece at a time, so that a large text is not copied whole
  // again on its way out. Standard error has no buffer of its own: the
  // small pieces (a line, a character put in place of a bad byte) are
  // gathered here, not written one call each.
  const bool to_terminal = isatty(STDERR_FILENO) == 1;
  constexpr std::size_t kGathered = 64 * 1024;
  std::string gathered;
  gathered.reserve(kGathered);
  const auto flush = [&gathered] {
    std::fwrite(gathered.data(), 1, gathered.size(), stderr);
    gathered.clear();
  };
  char last = 0;
  const TextSink write = [&](std::string_view piece) {
    if (piece.empty()) return;
    last = piece.back();
    if (gathered.size() + piece.size() > kGathered) flush();
    if (piece.size() >= kGathered)
      std::fwrite(piece.data(), 1, piece.size(), stderr);
    else
      gathered += piece;
  };
  // A text in another character set is converted a piece at a time too.
  StandardErrorWriter caption_out(to_terminal, locale, write);
  WriteInLocale(request.source_caption, locale, locale, std::ref(caption_out));
  write(": ");
  StandardErrorWriter text_out(to_terminal, locale, write);
  WriteInLocale(request.source_text, request.source_code_page, locale,
                std::ref(text_out));
  if (last != '\n') write("\n");
  flush();
  std::fflush(stderr);
}

std::unique_ptr<BoxBackend> MakeStandardErrorBackend(CodePageId locale) {
  return std::make_unique<StandardErrorBackend>(locale);
}

std::unique_ptr<BoxBackend> AlsoToStandardError(
    std::unique_ptr<BoxBackend> shown, CodePageId locale) {
  return std::make_unique<AlsoToStandardErrorBackend>(std::move(shown), locale);
}

}  // namespace vosperin
